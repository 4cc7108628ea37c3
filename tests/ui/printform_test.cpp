/*
 * Tests the print form, which reads Texte.txt, lists its lines in List1 and prints them during
 * Form_Load, logging what went to the paper in Texte2.txt. A BorrowedPrinter wraps a
 * RecordingPrinter for each form, so the test keeps the recorder after the form has released its
 * printer. Each test builds the source file in a fresh WorkDir and constructs the form with a
 * printer factory and a language. It then calls Form_Load and checks the outcome status and
 * message, the list, the printer's calls and the log bytes. The last test checks QtPrinter alone,
 * built with no printer behind it.
 */
#include "printing/imprimer.h"
#include "printing/printjob.h"
#include "printing/qtprinter.h"
#include "support/recordingprinter.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <QDir>
#include <QFile>
#include <QListWidget>

#include <gtest/gtest.h>

namespace songe {
namespace {

using test::fileBytes;
using test::WorkDir;
using test::writeBytes;

// Hands the form a printer that outlives its load, so that the test can read what it recorded.
class BorrowedPrinter final : public Printer {
public:
    // Keeps a reference only; the RecordingPrinter must outlive every BorrowedPrinter made from
    // it.
    explicit BorrowedPrinter(RecordingPrinter& p) : p_(p) {}
    // Each override forwards to the recorder unchanged, results included.
    bool available() const override { return p_.available(); }
    Expected<void> setForeColor(int r, int g, int b) override { return p_.setForeColor(r, g, b); }
    Expected<void> setBold(bool on) override { return p_.setBold(on); }
    Expected<void> setItalic(bool on) override { return p_.setItalic(on); }
    Expected<void> setFontName(const QString& name) override { return p_.setFontName(name); }
    Expected<void> setFontSize(double points) override { return p_.setFontSize(points); }
    Expected<void> setCurrentX(double twips) override { return p_.setCurrentX(twips); }
    Expected<void> setCurrentY(double twips) override { return p_.setCurrentY(twips); }
    Expected<double> currentY() override { return p_.currentY(); }
    Expected<void> printLine(const QString& text) override { return p_.printLine(text); }
    Expected<double> textWidth(const QString& text) override { return p_.textWidth(text); }
    Expected<void> newPage() override { return p_.newPage(); }
    Expected<void> endDoc() override { return p_.endDoc(); }
    Expected<double> pageWidth() override { return p_.pageWidth(); }

private:
    RecordingPrinter& p_;
};

ImprimeR::PrinterFactory lend(RecordingPrinter& printer)
{
    // The lambda captures printer by reference, so each call of the factory yields a new wrapper
    // over the same recorder, and deleting a wrapper leaves the recorder alone.
    return [&printer] { return std::make_unique<BorrowedPrinter>(printer); };
}

TEST(PrintForm, ListsTheSourceLinesAndPrintsThemWhileLoading)
{
    WorkDir dir;
    writeBytes(QStringLiteral("Texte.txt"), "Le Chat\r\nR\xEAver d'un chat.\r\n\r\n");
    ASSERT_TRUE(startPrintLog().ok());
    RecordingPrinter printer;
    ImprimeR form(lend(printer), QStringLiteral("Français"));
    // The constructor alone issues no printer call; all printing happens in Form_Load.
    EXPECT_EQ(printer.calls.size(), 0);  // nothing before the load

    form.Form_Load();
    EXPECT_EQ(form.objectName(), QStringLiteral("ImprimeR"));
    EXPECT_TRUE(form.windowTitle().isEmpty());
    // At 15 twips per pixel, 12000 / 15 = 800 and 8955 / 15 = 597.
    EXPECT_EQ(form.size(), QSize(800, 597));  // 12000 × 8955 twips
    EXPECT_EQ(form.List1->geometry(), QRect(0, 0, 800, 586));
    EXPECT_EQ(form.List1->palette().color(QPalette::Base), QColor(255, 255, 128));
    EXPECT_EQ(form.List1->palette().color(QPalette::Text), QColor(0, 0, 255));
    const QFont font = form.List1->font();
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12.23);

    QStringList listed;
    for (int i = 0; i < form.List1->count(); ++i)
        listed.append(form.List1->item(i)->text());
    // The empty line before the final CRLF gives a third, empty entry.
    EXPECT_EQ(listed, (QStringList{"Le Chat", "Rêver d'un chat.", ""}));
    // Two blank lines go out before the text, so the printer sees five lines for three source
    // lines.
    EXPECT_EQ(printer.printedTexts(), (QStringList{"", "", "Le Chat", "Rêver d'un chat.", ""}));
    EXPECT_EQ(printer.documents, 1);
    EXPECT_EQ(form.outcome().status, PrintOutcome::Status::Printed);
    EXPECT_TRUE(form.outcome().message.isEmpty());
    // The log mirrors the printed lines: the two leading blank lines, then the first line after 39
    // spaces and every further line after 10, each ending in CRLF, with ê written as one byte.
    EXPECT_EQ(fileBytes(QStringLiteral("Texte2.txt")),
              QByteArray("\r\n\r\n") + QByteArray(39, ' ') + "Le Chat\r\n" + QByteArray(10, ' ') + "R\xEAver d'un chat.\r\n" +
                  QByteArray(10, ' ') + "\r\n");
}

TEST(PrintForm, TellsInTheLanguageWhyNothingWasPrinted)
{
    // The cases are no printer present, a factory that returns no printer at all, and a printer
    // that refuses EndDoc. Only the exact, capitalised Français gives French messages, so français
    // falls back to English.
    const struct {
        const char* what;
        bool present;
        bool endFails;
        bool factoryGivesNothing;
        QString langue;
        PrintOutcome::Status status;
        QString message;
    } cases[] = {
        {"no printer, French", false, false, false, QStringLiteral("Français"), PrintOutcome::Status::NoPrinter,
         QStringLiteral("Aucune imprimante par défaut : rien n'a été imprimé.")},
        {"no printer, English", false, false, false, QStringLiteral("English"), PrintOutcome::Status::NoPrinter,
         QStringLiteral("No default printer: nothing was printed.")},
        {"no printer object", true, false, true, QStringLiteral("English"), PrintOutcome::Status::NoPrinter,
         QStringLiteral("No default printer: nothing was printed.")},
        {"not sent, French", true, true, false, QStringLiteral("Français"), PrintOutcome::Status::NotSent,
         QStringLiteral("L'impression n'a pas pu être envoyée à l'imprimante.\nThe printer refused: EndDoc")},
        {"not sent, lower-case language", true, true, false, QStringLiteral("français"), PrintOutcome::Status::NotSent,
         QStringLiteral("The print job could not be sent to the printer.\nThe printer refused: EndDoc")},
    };
    for (const auto& c : cases) {
        WorkDir dir;
        writeBytes(QStringLiteral("texte.txt"), "Titre\r\nUne ligne.\r\n");
        ASSERT_TRUE(startPrintLog().ok());
        RecordingPrinter printer;
        printer.present = c.present;
        // failWhen receives each call as the recorder names it; here only EndDoc fails.
        if (c.endFails)
            printer.failWhen = [](const QString& call) { return call == QStringLiteral("EndDoc"); };
        ImprimeR::PrinterFactory factory = c.factoryGivesNothing ? ImprimeR::PrinterFactory([] { return std::unique_ptr<Printer>(); })
                                                                 : lend(printer);
        ImprimeR form(factory, c.langue);
        form.Form_Load();

        EXPECT_EQ(form.outcome().status, c.status) << c.what;
        EXPECT_EQ(form.outcome().message, c.message) << c.what;
        // The two source lines are listed even when nothing can be printed.
        EXPECT_EQ(form.List1->count(), 2) << c.what;
        const QByteArray log = fileBytes(QStringLiteral("Texte2.txt"));
        // Nothing reached the paper: the log holds no line either.
        EXPECT_EQ(log, QByteArray("\r\n\r\n")) << c.what;
        // With no printer nothing is printed at all; when only EndDoc fails, the two blank lines
        // and the two text lines have all been sent.
        if (c.status == PrintOutcome::Status::NoPrinter)
            EXPECT_TRUE(printer.lines.empty()) << c.what;
        else
            EXPECT_EQ(printer.printedTexts().size(), 4) << c.what;
    }
}

TEST(PrintForm, ATextThatCannotBeReadPrintsNothingAndSaysWhy)
{
    // The deleted case creates nothing, since each WorkDir starts without Texte.txt. The link
    // points at a readable file, so only the fact that Texte.txt is a symbolic link stops the
    // read. The folder case makes Texte.txt a directory. French messages put a no-break space
    // before the colon.
    const struct {
        const char* what;
        void (*make)();
        QString french;
        QString english;
    } cases[] = {
        {"deleted", [] {}, QStringLiteral("Rien n'a été imprimé. Impossible de lire Texte.txt\u00A0: No such file or directory"),
         QStringLiteral("Nothing was printed. Cannot read Texte.txt: No such file or directory")},
        {"a link", [] { writeBytes(QStringLiteral("private.txt"), "secret\r\n"); QFile::link(QStringLiteral("private.txt"), QStringLiteral("Texte.txt")); },
         QStringLiteral("Rien n'a été imprimé. Impossible de lire Texte.txt\u00A0: c'est un lien symbolique, qui n'est pas suivi"),
         QStringLiteral("Nothing was printed. Cannot read Texte.txt: it is a symbolic link, which is not followed")},
        {"a folder", [] { QDir().mkdir(QStringLiteral("Texte.txt")); },
         QStringLiteral("Rien n'a été imprimé. Impossible de lire Texte.txt\u00A0: ce n'est pas un fichier ordinaire"),
         QStringLiteral("Nothing was printed. Cannot read Texte.txt: it is not a regular file")},
    };
    for (const auto& c : cases) {
        for (const QString& langue : {QStringLiteral("Français"), QStringLiteral("English")}) {
            WorkDir dir;
            c.make();
            ASSERT_TRUE(startPrintLog().ok());
            RecordingPrinter printer;
            ImprimeR form(lend(printer), langue);
            form.Form_Load();
            EXPECT_EQ(form.outcome().status, PrintOutcome::Status::NoSource) << c.what;
            EXPECT_EQ(form.outcome().message, langue == QStringLiteral("English") ? c.english : c.french) << c.what;
            // A source that cannot be read stops the form before any printer call and before
            // anything is listed.
            EXPECT_TRUE(printer.calls.isEmpty()) << c.what;
            EXPECT_EQ(form.List1->count(), 0) << c.what;
            EXPECT_EQ(fileBytes(QStringLiteral("Texte2.txt")), QByteArray("\r\n\r\n")) << c.what;
        }
    }
}

TEST(PrintForm, SaysWhatCouldNotBeLoggedOrPrinted)
{
    WorkDir dir;
    writeBytes(QStringLiteral("Texte.txt"), "Titre\r\nUne ligne.\r\nDeux.\r\n");
    // A directory named Texte2.txt makes every append to the log fail.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Texte2.txt")));
    RecordingPrinter printer;
    // Printing the third line, Deux., fails, yet the status stays Printed. The message counts one
    // line not printed whole and 0 of the 3 lines logged.
    printer.failWhen = [](const QString& call) { return call == QStringLiteral("Print Deux."); };
    ImprimeR form(lend(printer), QStringLiteral("English"));
    form.Form_Load();
    EXPECT_EQ(form.outcome().status, PrintOutcome::Status::Printed);
    EXPECT_EQ(form.outcome().message, QStringLiteral("1 line(s) of the text could not be printed whole.\n"
                                                     "Texte2.txt holds only 0 of the 3 lines of the print. "
                                                     "Cannot append to Texte2.txt: Is a directory"));
    EXPECT_EQ(printer.printedTexts(), (QStringList{"", "", "Titre", "Une ligne."}));
}

TEST(PrintForm, ASystemWithoutDefaultPrinterRefusesEveryOperation)
{
    // A default-constructed QPrinterInfo is null, as on a system without a default printer.
    QtPrinter none{QPrinterInfo()};
    EXPECT_FALSE(none.available());
    // Every operation, not only printing, reports failure.
    EXPECT_FALSE(none.setFontName(QStringLiteral("Courier New")).ok());
    EXPECT_FALSE(none.pageWidth().ok());
    EXPECT_FALSE(none.textWidth(QStringLiteral("abc")).ok());
    EXPECT_FALSE(none.printLine(QStringLiteral("abc")).ok());
    EXPECT_FALSE(none.currentY().ok());
    EXPECT_FALSE(none.newPage().ok());
    EXPECT_FALSE(none.endDoc().ok());
}

}  // namespace
}  // namespace songe
