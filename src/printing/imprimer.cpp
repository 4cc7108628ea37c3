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

    std::unique_ptr<Printer> printer = makePrinter_ ? makePrinter_() : nullptr;
    if (!printer)
        printer = makeAbsentPrinter();

    List1->clear();
    if (Expected<QStringList> lines = readPrintSource())
        List1->addItems(*lines);

    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries.append(List1->item(i)->text());
    PrintJob job(*printer);
    const Expected<void> ended = job.run(entries);

    if (!printer->available()) {
        outcome_ = {PrintOutcome::Status::NoPrinter,
                    inLanguage(langue_, QStringLiteral("Aucune imprimante par défaut : rien n'a été imprimé."),
                               QStringLiteral("No default printer: nothing was printed.")),
                    ended ? QString() : ended.error()};
    } else if (!ended) {
        outcome_ = {PrintOutcome::Status::NotSent,
                    inLanguage(langue_, QStringLiteral("L'impression n'a pas pu être envoyée à l'imprimante."),
                               QStringLiteral("The print job could not be sent to the printer.")),
                    ended.error()};
    } else {
        outcome_ = {PrintOutcome::Status::Printed, QString(), QString()};
    }
}

}  // namespace songe
