/*
 * Checks how readPrintSource finds the print source in a fresh working directory. The name
 * Texte.txt is matched in any case, and the exact spelling wins over other casings. A file that
 * only begins with the name is ignored, an empty directory fails, and a symbolic link under either
 * casing is refused with a message that names it.
 */
#include "printing/printjob.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace songe {
namespace {

using test::WorkDir;
using test::writeBytes;

TEST(PrintSource, TheSourceNameIsMatchedRegardlessOfCase)
{
    // Each case lists the files to create, in order, and the lines that must be read. In the third
    // case Texte.txt beats TEXTE.TXT, and in the fourth texte.txt.bak does not count as a match.
    const struct {
        std::vector<std::pair<const char*, QByteArray>> files;
        QStringList read;
    } cases[] = {
        // The name written comes first: a lower-case file may be left from another system.
        {{{"texte.txt", "stale"}, {"Texte.txt", "written"}}, {"written"}},
        {{{"texte.txt", "only"}}, {"only"}},
        {{{"Texte.txt", "written"}, {"TEXTE.TXT", "other"}}, {"written"}},
        {{{"TEXTE.TXT", "other"}, {"texte.txt.bak", "backup"}}, {"other"}},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that each case gets a WorkDir of its own.
        WorkDir dir;
        for (const auto& [name, content] : c.files)
            writeBytes(QString::fromLatin1(name), content);
        const Expected<QStringList> read = readPrintSource();
        ASSERT_TRUE(read.ok()) << read.error().toStdString();
        EXPECT_EQ(*read, c.read);
    }
    // With no file of that name at all, reading must fail.
    WorkDir empty;
    EXPECT_FALSE(readPrintSource().ok());
}

TEST(PrintSource, ThePrintSourceIsNeverReadThroughALink)
{
    // Both the written spelling and the lower-case one are tried, so the refusal cannot depend on
    // which casing the lookup finds first.
    for (const char* name : {"Texte.txt", "texte.txt"}) {
        WorkDir dir;
        writeBytes(QStringLiteral("private.txt"), "secret\r\n");
        ASSERT_TRUE(QFile::link(QStringLiteral("private.txt"), QString::fromLatin1(name)));
        const Expected<QStringList> read = readPrintSource();
        ASSERT_FALSE(read.ok()) << name;
        EXPECT_EQ(read.error(), QStringLiteral("Cannot read %1: it is a symbolic link, which is not followed").arg(name));
    }
}

}  // namespace
}  // namespace songe
