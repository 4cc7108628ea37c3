#pragma once

#include "printing/printer.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <memory>
#include <optional>

namespace songe {

// A system printer driven in twips. The job is drawn into a temporary PDF from the first line
// printed and handed to CUPS at endDoc, so that a queue refusing it is known: Qt's own CUPS
// engine reports success whatever the spooler answers.
class QtPrinter final : public Printer {
public:
    // An empty printer (no default one) makes every operation fail.
    explicit QtPrinter(const QPrinterInfo& info);
    ~QtPrinter() override;

    bool available() const override { return printer_ != nullptr; }
    Expected<void> setForeColor(int red, int green, int blue) override;
    Expected<void> setBold(bool on) override;
    Expected<void> setItalic(bool on) override;
    Expected<void> setFontName(const QString& name) override;
    Expected<void> setFontSize(double points) override;
    Expected<void> setCurrentX(double twips) override;
    Expected<void> setCurrentY(double twips) override;
    Expected<double> currentY() override;
    Expected<void> printLine(const QString& text) override;
    Expected<double> textWidth(const QString& text) override;
    Expected<void> newPage() override;
    Expected<void> endDoc() override;
    Expected<double> pageWidth() override;

private:
    Expected<void> open();
    // Hands the finished PDF to the queue; fails when CUPS gives no job.
    Expected<void> submit();
    // The font in twips: the painter is scaled so that one unit is one twip.
    QFont deviceFont() const;

    QString queue_;
    std::unique_ptr<QPrinter> printer_;
    QTemporaryFile pdf_;
    QPainter painter_;
    QFont font_;
    double points_ = 11;
    QColor color_ = Qt::black;
    double x_ = 0;
    double y_ = 0;
    std::optional<Failure> openFailure_;
};

// The system's default printer.
std::unique_ptr<Printer> makeDefaultPrinter();

}  // namespace songe
