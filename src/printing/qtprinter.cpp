/*
 * QtPrinter drives a system printer in twips. The constructor copies the queue's page layout onto
 * a high-resolution QPrinter that writes PDF, and the setters only record colour, font and
 * position. The first printLine or newPage opens a temporary PDF and begins a painter scaled so
 * that one unit is one twip. A failed open is kept and returned by later calls until endDoc
 * reports and clears it. endDoc ends the painter, hands the PDF to CUPS through submit and removes
 * the file; without a default queue, each operation returning an Expected fails with the same "No
 * default printer" failure.
 */
#include "printing/qtprinter.h"

#include "shell/failures.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>

#include <cups/cups.h>

namespace songe {
namespace {

// 1440 twips to the inch and 20 to the point; open scales the painter by resolution / 1440 so that
// its units are twips.
constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;

Failure noPrinter()
{
    return Failure{QStringLiteral("No default printer")};
}

}  // namespace

QtPrinter::QtPrinter(const QPrinterInfo& info)
{
    // A null QPrinterInfo or one without a name leaves printer_ empty, which is what every other
    // method tests.
    if (info.isNull() || info.printerName().isEmpty())
        return;
    queue_ = info.printerName();
    // The sheet and margins the queue reports, on a PDF drawn at the same resolution.
    const QPageLayout layout = QPrinter(info, QPrinter::HighResolution).pageLayout();
    // The job is drawn into a PDF, not sent to the queue directly; submit hands that file over at
    // endDoc.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setPageLayout(layout);
    printer_->setDocName(QStringLiteral("Songe"));
    // Liberation Mono, the metric twin of Courier New, is 0.6 em wide only once hinted to whole
    // units; otherwise Qt measures 131.775 twips a character at 11 points instead of 132.
    font_.setHintingPreference(QFont::PreferFullHinting);
}

QtPrinter::~QtPrinter()
{
    if (painter_.isActive())
        painter_.end();
}

Expected<void> QtPrinter::setForeColor(int red, int green, int blue)
{
    if (!printer_)
        return noPrinter();
    color_ = QColor(red, green, blue);
    return {};
}

Expected<void> QtPrinter::setBold(bool on)
{
    if (!printer_)
        return noPrinter();
    font_.setBold(on);
    return {};
}

Expected<void> QtPrinter::setItalic(bool on)
{
    if (!printer_)
        return noPrinter();
    font_.setItalic(on);
    return {};
}

Expected<void> QtPrinter::setFontName(const QString& name)
{
    if (!printer_)
        return noPrinter();
    font_.setFamily(name);
    return {};
}

Expected<void> QtPrinter::setFontSize(double points)
{
    if (!printer_)
        return noPrinter();
    // Written as !(points > 0) so that NaN is refused as well as zero and negative sizes.
    if (!(points > 0))
        return Failure{QStringLiteral("Invalid font size %1").arg(points)};
    points_ = points;
    return {};
}

Expected<void> QtPrinter::setCurrentX(double twips)
{
    if (!printer_)
        return noPrinter();
    x_ = twips;
    return {};
}

Expected<void> QtPrinter::setCurrentY(double twips)
{
    if (!printer_)
        return noPrinter();
    y_ = twips;
    return {};
}

Expected<double> QtPrinter::currentY()
{
    if (!printer_)
        return noPrinter();
    return y_;
}

QFont QtPrinter::deviceFont() const
{
    // Sized so that the device resolves it to points × 20 pixels, which the scaled painter
    // draws as points × 20 twips.
    QFont font = font_;
    // For example, at 11 points and a logical resolution of 1200 dpi: 11 × 20 × 72 / 1200 = 13.2
    // points, which is 220 pixels, drawn as 220 twips by the scaled painter.
    font.setPointSizeF(points_ * kTwipsPerPoint * 72.0 / printer_->logicalDpiY());
    return font;
}

Expected<void> QtPrinter::open()
{
    // Already open: later lines of the same job draw into the same PDF.
    if (painter_.isActive())
        return {};
    // A failed open is not retried; the same failure comes back until endDoc clears it.
    if (openFailure_)
        return *openFailure_;
    // QTemporaryFile replaces the XXXXXX with a unique part, so two jobs never share a file.
    pdf_.setFileTemplate(QDir::temp().filePath(QStringLiteral("songe-XXXXXX.pdf")));
    if (!pdf_.open()) {
        openFailure_ = failureOf(Action::Write, pdf_.fileTemplate(), pdf_.errorString());
        return *openFailure_;
    }
    printer_->setOutputFileName(pdf_.fileName());
    if (!painter_.begin(printer_.get())) {
        openFailure_ = Failure{QStringLiteral("Cannot start a print job on %1").arg(queue_),
                               QStringLiteral("Impossible de commencer une impression sur %1").arg(queue_)};
        return *openFailure_;
    }
    // At 1200 dpi the scale is 1200 / 1440, about 0.833 device pixels a twip.
    const double scale = printer_->resolution() / kTwipsPerInch;
    painter_.scale(scale, scale);
    return {};
}

Expected<void> QtPrinter::printLine(const QString& text)
{
    if (!printer_)
        return noPrinter();
    if (Expected<void> opened = open(); !opened)
        return opened;
    const QFont font = deviceFont();
    const QFontMetricsF metrics(font, printer_.get());
    painter_.setFont(font);
    painter_.setPen(color_);
    // The current position is the top of the line; the painter draws on the baseline.
    painter_.drawText(QPointF(x_, y_ + metrics.ascent()), text);
    // Each line puts x back at the left edge and moves y down by one line height in twips, so
    // consecutive lines stack without the caller moving y.
    x_ = 0;
    y_ += metrics.height();
    return {};
}

Expected<double> QtPrinter::textWidth(const QString& text)
{
    if (!printer_)
        return noPrinter();
    // Measured with the same font and device that printLine draws with, so a width matches what is
    // printed.
    return QFontMetricsF(deviceFont(), printer_.get()).horizontalAdvance(text);
}

Expected<void> QtPrinter::newPage()
{
    if (!printer_)
        return noPrinter();
    if (Expected<void> opened = open(); !opened)
        return opened;
    if (!printer_->newPage())
        return Failure{QStringLiteral("Cannot start a new page on %1").arg(queue_)};
    x_ = 0;
    y_ = 0;
    return {};
}

Expected<void> QtPrinter::endDoc()
{
    if (!printer_)
        return noPrinter();
    x_ = 0;
    y_ = 0;
    // The open failure is reported once and then cleared, so the next job tries to open afresh.
    if (openFailure_) {
        const Failure failure = *openFailure_;
        openFailure_.reset();
        return failure;
    }
    if (!painter_.isActive())
        return {};  // nothing was printed: there is no job to send
    // The PDF is only submitted when the painter ended and the printer reports no error.
    const bool drawn = painter_.end() && printer_->printerState() != QPrinter::Error;
    Expected<void> submitted = drawn ? submit()
                                     : Failure{QStringLiteral("Cannot finish the print job for %1").arg(queue_),
                                               QStringLiteral("Impossible de terminer l'impression pour %1").arg(queue_)};
    // The temporary PDF is removed whether submission succeeded or not.
    pdf_.remove();
    return submitted;
}

Expected<void> QtPrinter::submit()
{
    // An instance ("queue/instance") prints on its queue.
    const QByteArray queue = queue_.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray file = QFile::encodeName(pdf_.fileName());
    // The page size key of the copied layout is passed as the CUPS "media" option.
    const QByteArray media = printer_->pageLayout().pageSize().key().toLatin1();
    cups_option_t* options = nullptr;
    int count = cupsAddOption("media", media.constData(), 0, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), file.constData(), "Songe", count, options);
    cupsFreeOptions(count, options);
    // cupsPrintFile2 gives a job number above zero on success and 0 on failure.
    if (job > 0)
        return {};
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    return Failure{QStringLiteral("The printer %1 refused the job: %2").arg(queue_, reason),
                   QStringLiteral("L'imprimante %1 a refusé l'impression\u00A0: %2").arg(queue_, reason)};
}

Expected<double> QtPrinter::pageWidth()
{
    if (!printer_)
        return noPrinter();
    // The whole sheet, so that a line of 75 characters fits at the indent on A4.
    return printer_->pageLayout().fullRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

std::unique_ptr<Printer> makeDefaultPrinter()
{
    // With no default printer the QPrinterInfo is null, so every operation of the result fails.
    return std::make_unique<QtPrinter>(QPrinterInfo::defaultPrinter());
}

}  // namespace songe
