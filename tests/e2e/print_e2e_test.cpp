// Prints through the print form on the real default printer, a CUPS PDF queue, and reads the
// PDF back.
#include "printing/imprimer.h"
#include "printing/printjob.h"
#include "printing/qtprinter.h"
#include "shell/text.h"
#include "shell/textfile.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace songe {
namespace {

// Added to every failed precondition, so a run without the queues says what is missing.
constexpr char kSetUp[] = "This test prints on CUPS PDF queues that scripts/cups-pdf.sh sets up (test.sh runs it).";
// Liberation Mono at 11 points: 132 twips a character.
constexpr double kCharPoints = 6.6;

// Result of run. ok is true only on a normal exit with status 0, and both output streams are
// decoded as UTF-8.
struct Ran {
    bool ok = false;
    QString out;
    QString error;
};

Ran run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Gives up after 5 s waiting to start or 30 s waiting to finish, returning ok false with the
    // reason in error.
    if (!process.waitForStarted(5000))
        return {false, {}, program + QStringLiteral(" could not start: ") + process.errorString()};
    if (!process.waitForFinished(30000))
        return {false, {}, program + QStringLiteral(" did not finish")};
    Ran result{process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
               QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    return result;
}

// Where cups-pdf writes the PDFs of this user's jobs.
QString pdfFolder()
{
    // The folder defaults to ${HOME}/PDF. The last Out line of cups-pdf.conf wins, and ${HOME} is
    // then replaced with the home path.
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : conf.readAll().split('\n')) {
            const QString text = QString::fromUtf8(line).trimmed();
            if (text.startsWith(QStringLiteral("Out ")))
                out = text.mid(4).trimmed();
        }
    }
    return out.replace(QStringLiteral("${HOME}"), QDir::homePath());
}

QSet<QString> pdfsIn(const QString& folder)
{
    // Only files named Songe*.pdf are counted.
    const QStringList names = QDir(folder).entryList({QStringLiteral("Songe*.pdf")}, QDir::Files);
    return {names.begin(), names.end()};
}

// Polls `done` every 100 ms for up to `ms`.
template <class Done>
bool waitFor(Done done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(100);
    }
    return true;
}

QStringList pages(const QString& text)
{
    QStringList result = text.split(u'\f');
    // A blank piece after the last form feed is dropped, so only printed pages remain.
    if (!result.isEmpty() && result.last().trimmed().isEmpty())
        result.removeLast();
    return result;
}

QStringList linesOf(const QString& page)
{
    // Trailing spaces and trailing empty lines are removed, so the comparisons see only printed
    // text.
    QStringList lines = page.split(u'\n');
    for (QString& line : lines)
        line = text::trimTrailingSpaces(line);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(PrintEndToEnd, PrintsTheTextOnTheDefaultPrinterAndLogsIt)
{
    const QString printer = QPrinterInfo::defaultPrinter().printerName();
    ASSERT_FALSE(printer.isEmpty()) << "No default printer. " << kSetUp;
    const Ran device = run(QStringLiteral("lpstat"), {QStringLiteral("-v"), printer});
    // lpstat -v must show a cups-pdf device for the default printer; otherwise the test stops with
    // the setup hint.
    ASSERT_TRUE(device.ok && device.out.contains(QStringLiteral("cups-pdf:")))
        << "The default printer " << printer.toStdString() << " is not a cups-pdf queue ("
        << device.out.toStdString() << device.error.toStdString() << "). " << kSetUp;

    test::WorkDir work;
    // One long paragraph that the form must cut into segments, plus 55 short lines so the text
    // runs past one page.
    const QString paragraph = QStringLiteral(
        "Rêver d'un chat qui dort au soleil annonce une période de calme et de repos bien mérité "
        "après de longs efforts ; le voir chasser une souris promet un succès rapide dans une "
        "affaire qui vous tient à cœur. Un chat noir qui croise votre route invite à la prudence.");
    QStringList source = {QStringLiteral("Le Chat"), paragraph};
    for (int n = 1; n <= 55; ++n)
        source.append(QStringLiteral("Ligne %1 : la nuit porte conseil.").arg(n));
    // Named as the dictionary window names it.
    test::writeBytes(work.file(QStringLiteral("Texte.txt")), textfile::toWindows1252(source.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

    const QString folder = pdfFolder();
    // The PDFs present before printing, so the new one can be found by difference.
    const QSet<QString> before = pdfsIn(folder);
    ASSERT_TRUE(startPrintLog().ok());
    ImprimeR form(&makeDefaultPrinter, QStringLiteral("Français"));
    form.Form_Load();
    // Form_Load reads Texte.txt, prints and logs in one call, and List1 holds one entry for each
    // source line.
    ASSERT_EQ(form.outcome().status, PrintOutcome::Status::Printed) << form.outcome().detail.toStdString();
    EXPECT_EQ(form.List1->count(), source.size());

    // The segments as cut: the first has exactly 75 characters, its cut space kept.
    const QStringList segments = {
        QStringLiteral("Rêver d'un chat qui dort au soleil annonce une période de calme et de repos "),
        QStringLiteral("bien mérité après de longs efforts ; le voir chasser une souris promet un "),
        QStringLiteral("succès rapide dans une affaire qui vous tient à cœur. Un chat noir qui "),
        QStringLiteral("croise votre route invite à la prudence."),
    };
    // Expected log: two empty lines, the title after 39 spaces, then every segment and short line
    // after 10 spaces, each ending in CR LF, all in Windows-1252. source[n + 1] is short line n,
    // because index 0 is the title and index 1 is the paragraph.
    QString log = QStringLiteral("\r\n\r\n") + QString(39, u' ') + QStringLiteral("Le Chat\r\n");
    for (const QString& segment : segments)
        log += QString(10, u' ') + segment + QStringLiteral("\r\n");
    for (int n = 1; n <= 55; ++n)
        log += QString(10, u' ') + source[n + 1] + QStringLiteral("\r\n");
    EXPECT_EQ(test::fileBytes(work.file(QStringLiteral("Texte2.txt"))), textfile::toWindows1252(log));

    // First waits up to 30 s for lpstat -o to list no job on the printer, then up to 10 s for a
    // new PDF.
    ASSERT_TRUE(waitFor([&] {
        const Ran queue = run(QStringLiteral("lpstat"), {QStringLiteral("-o"), printer});
        return queue.ok && queue.out.trimmed().isEmpty();
    }, 30000)) << "The print job is still queued after 30 s";
    QString pdf;
    ASSERT_TRUE(waitFor([&] {
        const QSet<QString> added = pdfsIn(folder) - before;
        if (!added.isEmpty())
            pdf = QDir(folder).filePath(*added.begin());
        return !added.isEmpty();
    }, 10000)) << "No new PDF in " << folder.toStdString();

    // Read as fixed-pitch text, one column a character, so that doubled spaces show.
    const Ran layout = run(QStringLiteral("pdftotext"),
                           {QStringLiteral("-layout"), QStringLiteral("-fixed"), QString::number(kCharPoints), pdf,
                            QStringLiteral("-")});
    ASSERT_TRUE(layout.ok) << layout.error.toStdString();
    const QStringList printed = pages(layout.out);
    ASSERT_EQ(printed.size(), 2) << layout.out.toStdString();
    const QStringList first = linesOf(printed[0]);
    const QStringList second = linesOf(printed[1]);

    // Body lines at 1000 twips, the title 2900 twips (22 characters) further right.
    ASSERT_GE(first.size(), 2);
    // The body indent is measured from the first body line. The title sits 22 columns further
    // right, since 2900 twips divided by 132 twips per character is about 22.
    const qsizetype body = first[1].size() - first[1].trimmed().size();
    const QString indent(body, u' ');
    QStringList expectedFirst = {
        QString(body + 22, u' ') + QStringLiteral("Le Chat"),
        indent + QStringLiteral("Rêver d'un chat qui dort au soleil annonce une période de calme et de repos"),
        indent + QStringLiteral("bien  mérité  après de longs efforts ; le voir chasser une souris promet un"),
        indent + QStringLiteral("succès  rapide  dans  une  affaire  qui vous tient à cœur. Un chat noir qui"),
        indent + QStringLiteral("croise votre route invite à la prudence."),
    };
    QStringList expectedSecond;
    for (int n = 1; n <= 55; ++n)
        (n <= 51 ? expectedFirst : expectedSecond).append(indent + source[n + 1]);
    EXPECT_EQ(first, expectedFirst);
    EXPECT_EQ(second, expectedSecond);

    // Both pages begin at the same height: the 57th segment starts the second page at 300 twips.
    const Ran boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(boxes.ok) << boxes.error.toStdString();
    QList<double> tops;
    // Takes the yMin of the first word on each page from the bounding-box output. Equal tops mean
    // the second page starts at the same height as the first.
    for (const QString& page : boxes.out.split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch word = QRegularExpression(QStringLiteral("<word [^>]*yMin=\"([0-9.]+)\"")).match(page);
        if (word.hasMatch())
            tops.append(word.captured(1).toDouble());
    }
    ASSERT_EQ(tops.size(), 2);
    EXPECT_NEAR(tops[0], tops[1], 0.01);

    QFile::remove(pdf);
}

// Makes `queue` the default printer of this process only, as a user's LPDEST does.
class DefaultQueue {
public:
    // Saves LPDEST and whether it was set, so the destructor can restore it or unset it.
    explicit DefaultQueue(const QByteArray& queue) : previous_(qgetenv("LPDEST")), had_(qEnvironmentVariableIsSet("LPDEST"))
    {
        qputenv("LPDEST", queue);
    }
    ~DefaultQueue()
    {
        if (had_)
            qputenv("LPDEST", previous_);
        else
            qunsetenv("LPDEST");
    }
    // Copying is deleted so that the saved value is restored only once.
    DefaultQueue(const DefaultQueue&) = delete;
    DefaultQueue& operator=(const DefaultQueue&) = delete;

private:
    QByteArray previous_;
    bool had_;
};

TEST(PrintEndToEnd, AQueueThatRefusesTheJobIsReportedAndNothingLogged)
{
    // lpstat -a must report SongeRefuse as not accepting jobs.
    const Ran state = run(QStringLiteral("lpstat"), {QStringLiteral("-a"), QStringLiteral("SongeRefuse")});
    ASSERT_TRUE(state.ok && state.out.contains(QStringLiteral("not accepting")))
        << "No queue SongeRefuse refusing jobs (" << state.out.toStdString() << state.error.toStdString() << "). " << kSetUp;

    const DefaultQueue refusing("SongeRefuse");
    // Checks that LPDEST really changes Qt's default printer before the test relies on it.
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), QStringLiteral("SongeRefuse"));
    test::WorkDir work;
    test::writeBytes(work.file(QStringLiteral("Texte.txt")), "Le Chat\r\nR\xEAver d'un chat.\r\n");
    ASSERT_TRUE(startPrintLog().ok());
    ImprimeR form(&makeDefaultPrinter, QStringLiteral("Français"));
    form.Form_Load();

    // A refused job gives status NotSent and a French message naming the queue. The reason after
    // the colon comes from the print system and is not compared.
    EXPECT_EQ(form.outcome().status, PrintOutcome::Status::NotSent);
    EXPECT_TRUE(form.outcome().message.startsWith(QStringLiteral(
        "L'impression n'a pas pu être envoyée à l'imprimante.\nL'imprimante SongeRefuse a refusé l'impression\u00A0: ")))
        << form.outcome().message.toStdString();
    // Only the two empty lines are in the log, so nothing of the text is logged for a refused job.
    EXPECT_EQ(test::fileBytes(work.file(QStringLiteral("Texte2.txt"))), QByteArray("\r\n\r\n"));
}

}  // namespace
}  // namespace songe
