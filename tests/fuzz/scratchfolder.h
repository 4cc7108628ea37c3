#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace songe::fuzz {

// The program names its files bare, so a target works in a scratch folder; but only while it
// runs one input: libFuzzer writes its corpus and crash files to paths that may be relative to
// the folder it was started in.
class InScratchFolder {
public:
    explicit InScratchFolder(const QString& folder = path()) : previous_(QDir::currentPath())
    {
        ok_ = !folder.isEmpty() && QDir::setCurrent(folder);
    }
    ~InScratchFolder() { QDir::setCurrent(previous_); }
    InScratchFolder(const InScratchFolder&) = delete;
    InScratchFolder& operator=(const InScratchFolder&) = delete;

    bool ok() const { return ok_; }
    // The target's own scratch folder; empty when it could not be made.
    static QString path() { return folder().isValid() ? folder().path() : QString(); }

private:
    static QTemporaryDir& folder()
    {
        static QTemporaryDir dir;
        return dir;
    }
    QString previous_;
    bool ok_ = false;
};

}  // namespace songe::fuzz
