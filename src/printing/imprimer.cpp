/*
 * ImprimeR builds its list in the constructor and prints in Form_Load. Form_Load reads the print
 * source lines into List1, takes them back from the list and runs a PrintJob on the printer the
 * factory makes, or on the absent printer. It records one PrintOutcome, chosen in order: NoSource,
 * then NoPrinter, then NotSent, else Printed. Callers read outcome() after Form_Load; before it
 * the status is NotRun.
 */
#include "printing/imprimer.h"

#include "printing/printjob.h"
#include "shell/language.h"
#include "shell/twips.h"

#include <QListWidget>
#include <QPalette>

namespace songe {

ImprimeR::ImprimeR(PrinterFactory printer, const QString& langue, QWidget* parent)
    : QWidget(parent), makePrinter_(std::move(printer)), langue_(langue)
{
    setObjectName(QStringLiteral("ImprimeR"));
    setWindowTitle(QString());

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    // 12000 by 8788 twips, converted to pixels.
    List1->setGeometry(twips::toPixels(0), twips::toPixels(0), twips::toPixels(12000), twips::toPixels(8788));
    QPalette palette = List1->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 128));
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    List1->setPalette(palette);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setItalic(true);
    font.setPointSizeF(12.23);
    List1->setFont(font);
}

void ImprimeR::Form_Load()
{
    // Not fitted to the screen like the other windows.
    resize(twips::toPixels(12000), twips::toPixels(8955));

    List1->clear();
    const Expected<QStringList> lines = readPrintSource();
    if (!lines) {
        // A blank page would look like success.
        outcome_ = {PrintOutcome::Status::NoSource,
                    inLanguage(langue_, QStringLiteral("Rien n'a été imprimé. %1"), QStringLiteral("Nothing was printed. %1"))
                        .arg(lines.failure().text(languageOf(langue_))),
                    lines.error()};
        // It returns before any printer is made, so nothing is printed and the log is untouched.
        return;
    }
    List1->addItems(*lines);

    // An empty factory, or one that returns null, falls back to the absent printer, so the job
    // always has a printer.
    std::unique_ptr<Printer> printer = makePrinter_ ? makePrinter_() : nullptr;
    if (!printer)
        printer = makeAbsentPrinter();
    QStringList entries;
    // The entries are read back from the list, so the lines printed are the lines shown.
    for (int i = 0; i < List1->count(); ++i)
        entries.append(List1->item(i)->text());
    PrintJob job(*printer);
    const Expected<void> ended = job.run(entries);

    // This is checked before the job's result: without a printer every step fails, and the user is
    // told of the missing printer rather than of a send failure.
    if (!printer->available()) {
        outcome_ = {PrintOutcome::Status::NoPrinter,
                    inLanguage(langue_, QStringLiteral("Aucune imprimante par défaut : rien n'a été imprimé."),
                               QStringLiteral("No default printer: nothing was printed.")),
                    ended ? QString() : ended.error()};
    } else if (!ended) {
        // Nothing reached the paper: the log must not say otherwise.
        (void)startPrintLog();
        outcome_ = {PrintOutcome::Status::NotSent,
                    inLanguage(langue_, QStringLiteral("L'impression n'a pas pu être envoyée à l'imprimante."),
                               QStringLiteral("The print job could not be sent to the printer.")) +
                        u'\n' + ended.failure().text(languageOf(langue_)),
                    ended.error()};
    } else {
        // The detail keeps the log failure, if any, even though the job was accepted.
        outcome_ = {PrintOutcome::Status::Printed, incomplete(job), job.logFailure ? job.logFailure->message : QString()};
    }
}

// Joins by newline up to two sentences, one on lines cut and one on a short log. For example, 3
// lines cut and no log failure give only "3 line(s) of the text could not be printed whole.", and
// neither gives an empty string.
QString ImprimeR::incomplete(const PrintJob& job) const
{
    QStringList parts;
    if (job.linesCut > 0) {
        parts.append(inLanguage(langue_, QStringLiteral("%1 ligne(s) du texte n'ont pas pu être imprimées en entier."),
                                QStringLiteral("%1 line(s) of the text could not be printed whole."))
                         .arg(job.linesCut));
    }
    if (job.logFailure) {
        parts.append(inLanguage(langue_, QStringLiteral("Texte2.txt ne garde que %1 des %2 lignes de l'impression. %3"),
                                QStringLiteral("Texte2.txt holds only %1 of the %2 lines of the print. %3"))
                         .arg(job.logged)
                         .arg(job.segments)
                         .arg(job.logFailure->text(languageOf(langue_))));
    }
    return parts.join(u'\n');
}

}  // namespace songe
