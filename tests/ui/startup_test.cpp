/*
 * Tests program start-up through the window registry: the splash window and its progress count,
 * the language window on a first start, the captions chosen by the language file, fatal failures
 * during and at the end of the count, and the lock the program takes on its folder. Each test
 * writes the program's data into a TestProgram and calls start. It then watches the registry,
 * through a Journal of loaded and unloaded window names or through the programEnded signal. Splash
 * ticks are driven by calling Timer1_Timer directly, except where a test waits on the real timer.
 */
#include "dictionary/liresonge.h"
#include "shell/copyright.h"
#include "shell/languagewindow.h"
#include "support/printto.h"
#include "support/testprogram.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace songe {
namespace {

using test::TestProgram;

// Names of the windows in the order the registry saw them come and go.
struct Journal {
    // Connecting with the registry as context ties the lambdas to its lifetime; each load adds
    // +name and each unload -name to events.
    explicit Journal(WindowRegistry& windows)
    {
        QObject::connect(&windows, &WindowRegistry::loaded, &windows, [this](const QString& n) { events << "+" + n; });
        QObject::connect(&windows, &WindowRegistry::unloaded, &windows, [this](const QString& n) { events << "-" + n; });
    }
    QStringList events;
};

void tick(Copyright* splash, int times)
{
    // Calls the timer slot directly, so the count advances without waiting on the real timer.
    for (int i = 0; i < times; ++i)
        splash->Timer1_Timer();
}

QString caption(QWidget* window, const char* label)
{
    return window->findChild<QLabel*>(QLatin1String(label))->text();
}

TEST(StartUp, FirstStartAsksTheLanguageThenCountsToTheMainWindow)
{
    TestProgram t;
    t.writeData();
    Journal journal(t.program.windows);
    start(t.program);

    // Without Langue.dat the splash makes way for the language window, while Fond stays loaded.
    EXPECT_EQ(journal.events, (QStringList{"+Copyright", "+Fond", "+Language", "-Copyright"}));
    EXPECT_EQ(t.program.Appelant, 33);
    QWidget* fond = t.window("Fond");
    ASSERT_NE(fond, nullptr);
    auto* language = t.window<LanguageWindow>("Language");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->findChild<QComboBox*>("Combo1")->currentText(), QStringLiteral("Français"));

    QTest::mouseClick(language->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // The literal is split so that \xE7 stays one escape, since a hex escape would otherwise take
    // the following a as a further digit. The file holds the chosen text, one byte per character,
    // ending in CRLF.
    EXPECT_EQ(test::fileBytes("Langue.dat"), QByteArray("Fran\xE7" "ais\r\n"));
    EXPECT_EQ(t.program.Appelant, 0);
    // Choosing the language shows the splash again and leaves the same Fond window in place.
    EXPECT_EQ(t.window("Fond"), fond);  // not loaded again
    auto* splash = t.window<Copyright>("Copyright");
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(t.program.windows.isLoaded("Language"));
    EXPECT_EQ(caption(splash, "LabelNom"), QStringLiteral("SONGE"));

    auto* bar = splash->findChild<QProgressBar*>("ProgressBar1");
    tick(splash, 1);
    // After the language choice the count starts over: 1 after one tick, 98 after 97 more, and the
    // 99th tick brings the main windows.
    EXPECT_EQ(bar->value(), 1);  // the count restarts at 1
    tick(splash, 97);
    EXPECT_EQ(bar->value(), 98);
    EXPECT_FALSE(t.program.windows.isLoaded("Menu"));

    journal.events.clear();
    tick(splash, 1);
    EXPECT_EQ(bar->value(), 99);
    EXPECT_EQ(journal.events, (QStringList{"+Menu", "+LireSonge", "-Copyright", "-Fond"}));
    EXPECT_TRUE(t.program.windows.isLoaded("LireSonge"));
    EXPECT_TRUE(t.messages.isEmpty()) << t.messages.join('\n').toStdString();
}

TEST(StartUp, WithALanguageFileTheSplashCountsAtOnce)
{
    TestProgram t;
    t.writeData();
    test::writeBytes("Langue.dat", "English\r\n");
    Journal journal(t.program.windows);
    start(t.program);
    // With a language file present, no language window is loaded.
    EXPECT_EQ(journal.events, (QStringList{"+Copyright", "+Fond"}));
    auto* splash = t.window<Copyright>("Copyright");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(caption(splash, "LabelNom"), QStringLiteral("DREAM"));
    EXPECT_EQ(caption(splash, "LabelVersion"), QStringLiteral("Version 3.1.0"));
    EXPECT_EQ(caption(splash, "LabelCopyright"), QStringLiteral("Virtual enterprise Orvane  "));
    EXPECT_EQ(caption(splash, "LabelContinu"), QStringLiteral("Loading Of parameters, Exercise patience"));

    // The real timer drives the same count: about ten seconds to the main window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.program.windows.isLoaded("Menu"); }, 15000));
    // Once the real count has loaded Menu, the splash and Fond are gone as well.
    EXPECT_FALSE(t.program.windows.isLoaded("Copyright"));
    EXPECT_FALSE(t.program.windows.isLoaded("Fond"));
}

TEST(StartUp, CaptionsFollowTheLanguageRule)
{
    // Only an exact Français, with a capital F and a lower-case ç, gives French. Other case forms,
    // an empty line and English all give English, and text after a comma does not change a French
    // choice.
    const struct { QByteArray file; bool french; } cases[] = {
        {"Fran\xE7" "ais\r\n", true},
        {"fran\xE7" "ais\r\n", false},
        {"FRAN\xC7" "AIS\r\n", false},
        {"\r\n", false},
        {"English\r\n", false},
        {"Fran\xE7" "ais,more\r\n", true},
    };
    for (const auto& c : cases) {
        TestProgram t;
        t.writeData();
        test::writeBytes("Langue.dat", c.file);
        start(t.program);
        QWidget* splash = t.window("Copyright");
        EXPECT_EQ(caption(splash, "LabelNom"), c.french ? "SONGE" : "DREAM") << c.file.toStdString();
        EXPECT_EQ(caption(splash, "LabelCopyright"),
                  c.french ? QStringLiteral("Entreprise Virtuelle Orvane  ") : QStringLiteral("Virtual enterprise Orvane  "));
        EXPECT_EQ(caption(splash, "LabelContinu"),
                  c.french ? QStringLiteral("Chargement Des paramètres, Patientez")
                           : QStringLiteral("Loading Of parameters, Exercise patience"));

        // Loading Menu also loads the dictionary window, whose captions and dictionary file follow
        // the same rule.
        t.program.windows.load("Menu");
        QWidget* dictionary = t.window("LireSonge");
        ASSERT_NE(dictionary, nullptr);
        EXPECT_EQ(caption(dictionary, "Label1"), c.french ? "INTERPRETATION DES SONGES" : "INTERPRETATION OF DREAMS");
        EXPECT_EQ(caption(dictionary, "Label6"),
                  c.french ? QStringLiteral("Lettre Recherchée") : QStringLiteral("Sought-after letter"));
        EXPECT_EQ(t.program.BaseDico->fileName(), c.french ? "Songe.mdb" : "Songeeng.mdb");
    }
}

TEST(StartUp, TheLanguageWindowStoresATypedTextAsTyped)
{
    TestProgram t;
    t.writeData();
    start(t.program);
    auto* combo = t.window("Language")->findChild<QComboBox*>("Combo1");
    // The combo offers two entries but is editable, and typed text is stored in place of an entry.
    EXPECT_EQ(combo->count(), 2);
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "english please");
    QTest::mouseClick(t.window("Language")->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(test::fileBytes("Langue.dat"), QByteArray("english please\r\n"));
    // english please is not Français, so the splash uses the English name.
    EXPECT_EQ(caption(t.window("Copyright"), "LabelNom"), QStringLiteral("DREAM"));
}

}  // namespace
}  // namespace songe

namespace songe {
namespace {

// Another program's hold on a folder, taken the way any program would.
class ForeignLock {
public:
    // Opens the folder itself, read-only and close-on-exec, then tries for an exclusive lock
    // without waiting.
    explicit ForeignLock(const QString& folder)
        : fd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // flock locks belong to the open file description, so this separate open conflicts even
        // with a lock the program holds in this same process. held_ is false if either the open or
        // the lock fails.
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~ForeignLock()
    {
        // Closing the only descriptor releases the lock.
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

// Each file of the folder with its size and time of change.
QStringList folderState()
{
    QStringList state;
    // Hidden and system entries are included and . and .. left out, so any file created, deleted,
    // resized or rewritten changes the list.
    for (const QFileInfo& f : QDir().entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        state << QStringLiteral("%1 %2 %3").arg(f.fileName()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
    return state;
}

TEST(StartUp, AFatalMessageDuringTheSplashStopsEverythingAndTheProgramEndsOnce)
{
    TestProgram t;
    t.writeData();
    // A language file that exists but cannot be read: an I/O error.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), QStringLiteral("Langue.dat")));
    Journal journal(t.program.windows);
    QSignalSpy ended(&t.program.windows, &WindowRegistry::programEnded);
    // The user takes longer to read the message than the splash takes to count.
    const int countMs = Copyright::kLastTick * 100;
    // The message box is held open 1.5 s longer than the full count, and qWait keeps the event
    // loop, and so the splash timer, running meanwhile.
    t.program.desktop.showMessage = [&](const QString& m) {
        t.messages << m;
        QTest::qWait(countMs + 1500);
    };
    start(t.program);
    // Gives posted events a moment to run after start returns.
    QTest::qWait(200);

    ASSERT_EQ(t.messages.size(), 1) << t.messages.join('\n').toStdString();
    EXPECT_TRUE(t.messages[0].contains("Langue.dat")) << t.messages[0].toStdString();
    // Although the timer ran past its last tick while the message was open, no main window was
    // loaded.
    EXPECT_FALSE(journal.events.contains("+Menu")) << journal.events.join(' ').toStdString();
    EXPECT_FALSE(journal.events.contains("+LireSonge"));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_NE(t.program.windows.exitStatus(), 0);
    EXPECT_FALSE(t.program.windows.isLoaded("Copyright"));
    EXPECT_FALSE(t.program.windows.isLoaded("Fond"));
}

TEST(StartUp, AFatalFailureAtTheLastTickIsToldOnceAndEndsTheProgram)
{
    TestProgram t;
    t.writeData();
    test::writeBytes("Langue.dat", "English\r\n");
    QFile::remove(QStringLiteral("Songeeng.mdb"));
    Journal journal(t.program.windows);
    QSignalSpy ended(&t.program.windows, &WindowRegistry::programEnded);
    t.program.desktop.showMessage = [&](const QString& m) {
        t.messages << m;
        QTest::qWait(1000);
    };
    start(t.program);
    // Allows up to 30 s for the count to reach its last tick and fail on the missing Songeeng.mdb.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() > 0; }, 30000));
    // A further wait gives a second message or a second ending the chance to appear.
    QTest::qWait(500);

    ASSERT_EQ(t.messages.size(), 1) << t.messages.join('\n').toStdString();
    EXPECT_TRUE(t.messages[0].contains("Songeeng.mdb")) << t.messages[0].toStdString();
    // The failure comes after Menu and LireSonge have each loaded once, and all four windows are
    // unloaded at the end.
    EXPECT_EQ(journal.events.count("+Menu"), 1) << journal.events.join(' ').toStdString();
    EXPECT_EQ(journal.events.count("+LireSonge"), 1);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_NE(t.program.windows.exitStatus(), 0);
    for (const char* name : {"Copyright", "Fond", "Menu", "LireSonge"})
        EXPECT_FALSE(t.program.windows.isLoaded(name)) << name;
}

TEST(StartUp, ASecondProgramInTheSameFolderSaysSoAndTouchesNothing)
{
    const struct { QByteArray langue; const char* words; } cases[] = {
        {"Fran\xE7" "ais\r\n", "déjà ouvert"},
        {"English\r\n", "already open"},
    };
    for (const auto& c : cases) {
        TestProgram t;
        t.writeData();
        test::writeBytes("Langue.dat", c.langue);
        // Holding the lock first plays the part of a program already running in the folder.
        ForeignLock first(t.dir.path());
        ASSERT_TRUE(first.held());
        // The snapshot is taken after the lock and the data are in place, so the comparison shows
        // that start itself changes nothing.
        const QStringList before = folderState();
        Journal journal(t.program.windows);
        QSignalSpy ended(&t.program.windows, &WindowRegistry::programEnded);

        start(t.program);
        ASSERT_EQ(t.messages.size(), 1) << c.words;
        EXPECT_TRUE(t.messages[0].contains(QString::fromUtf8(c.words))) << t.messages[0].toStdString();
        // The message names the folder by its current path.
        EXPECT_TRUE(t.messages[0].contains(QDir::currentPath())) << t.messages[0].toStdString();
        EXPECT_TRUE(journal.events.isEmpty()) << journal.events.join(' ').toStdString();
        EXPECT_EQ(ended.count(), 1);
        EXPECT_NE(t.program.windows.exitStatus(), 0);
        EXPECT_EQ(folderState(), before);
    }
}

TEST(StartUp, TheProgramHoldsItsFolderWhileItRuns)
{
    TestProgram t;
    t.writeData();
    test::writeBytes("Langue.dat", "English\r\n");
    start(t.program);
    // The temporary lock is released at the end of the statement, so it cannot disturb the later
    // check.
    EXPECT_FALSE(ForeignLock(t.dir.path()).held());
    t.program.windows.load("Menu");
    t.program.windows.unload("Copyright");
    t.program.windows.unload("Fond");
    // The hold lasts past the unloading of the splash and Fond.
    EXPECT_FALSE(ForeignLock(t.dir.path()).held());
}

}  // namespace
}  // namespace songe
