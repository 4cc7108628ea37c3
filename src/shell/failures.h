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
};

// The failure of `action` on `fileName`, for `reason` (the system's words), in both languages.
Failure failureOf(Action action, const QString& fileName, const QString& reason);

}  // namespace songe
