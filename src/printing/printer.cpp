/*
 * The printer of a machine without one: available() is false and every operation returns the same
 * "No default printer" failure. A PrintJob run on it goes through its steps without printing
 * anything.
 */
#include "printing/printer.h"

namespace songe {
namespace {

// The one failure that every operation of AbsentPrinter returns.
Failure noPrinter()
{
    return Failure{QStringLiteral("No default printer")};
}

class AbsentPrinter final : public Printer {
public:
    bool available() const override { return false; }
    Expected<void> setForeColor(int, int, int) override { return noPrinter(); }
    Expected<void> setBold(bool) override { return noPrinter(); }
    Expected<void> setItalic(bool) override { return noPrinter(); }
    Expected<void> setFontName(const QString&) override { return noPrinter(); }
    Expected<void> setFontSize(double) override { return noPrinter(); }
    Expected<void> setCurrentX(double) override { return noPrinter(); }
    Expected<void> setCurrentY(double) override { return noPrinter(); }
    Expected<double> currentY() override { return noPrinter(); }
    Expected<void> printLine(const QString&) override { return noPrinter(); }
    Expected<double> textWidth(const QString&) override { return noPrinter(); }
    Expected<void> newPage() override { return noPrinter(); }
    Expected<void> endDoc() override { return noPrinter(); }
    Expected<double> pageWidth() override { return noPrinter(); }
};

}  // namespace

std::unique_ptr<Printer> makeAbsentPrinter()
{
    // Each call makes a new instance, owned by the caller.
    return std::make_unique<AbsentPrinter>();
}

}  // namespace songe
