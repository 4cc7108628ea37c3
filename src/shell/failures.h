#pragma once

#include "shell/expected.h"

#include <QString>

namespace songe {

// What a failure stopped, for the words of its message.
enum class Action {
    Read,            // reading a file
    Write,           // replacing a file
    Append,          // appending to a file
    OpenDictionary,   // opening a dictionary database
    QueryDictionary,  // preparing a question to an open dictionary
    ReadDictionary,   // reading from an open dictionary
    HelpMissing,      // the help document is not there
    HelpViewer,       // no viewer could show the help document
    FolderInUse,      // another program holds the working folder
    LockFolder,       // the working folder could not be locked
};

// Why the program itself refuses a file, where the system has no words for it.
enum class Refusal {
    SymbolicLink,  // the name is a symbolic link, which is never followed there
    NotRegular,    // a folder, FIFO, device or socket where a text was expected
    TooLarge,      // beyond what a text file of the program can hold
};

// The failure of `action` on `fileName`, for `reason` (the system's words), in both languages;
// some wordings say the reason themselves and leave `reason` out.
Failure failureOf(Action action, const QString& fileName, const QString& reason);
Failure failureOf(Action action, const QString& fileName, Refusal refusal);

}  // namespace songe
