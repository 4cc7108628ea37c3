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
    InScratchFolder() : previous_(QDir::currentPath()) { ok_ = folder().isValid() && QDir::setCurrent(folder().path()); }
    ~InScratchFolder() { QDir::setCurrent(previous_); }
    InScratchFolder(const InScratchFolder&) = delete;
    InScratchFolder& operator=(const InScratchFolder&) = delete;

    bool ok() const { return ok_; }
    static QString path() { return folder().path(); }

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
