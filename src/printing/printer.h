#pragma once

#include "shell/expected.h"

#include <QString>

#include <memory>

namespace songe {

// What the print routines need from a printer. Lengths are in twips from the top-left corner of
// the printable area, font sizes in points. Every operation fails when there is no printer.
class Printer {
public:
    virtual ~Printer() = default;

    // False when there is no printer at all: then every operation fails.
    virtual bool available() const = 0;

    virtual Expected<void> setForeColor(int red, int green, int blue) = 0;
    virtual Expected<void> setBold(bool on) = 0;
    virtual Expected<void> setItalic(bool on) = 0;
    virtual Expected<void> setFontName(const QString& name) = 0;
    virtual Expected<void> setFontSize(double points) = 0;
    virtual Expected<void> setCurrentX(double twips) = 0;
    virtual Expected<void> setCurrentY(double twips) = 0;
    virtual Expected<double> currentY() = 0;
    // Prints `text` at the current position; the current position then starts the next line.
    virtual Expected<void> printLine(const QString& text) = 0;
    virtual Expected<double> textWidth(const QString& text) = 0;
    virtual Expected<void> newPage() = 0;
    // Ends the document and hands the job to the spooler.
    virtual Expected<void> endDoc() = 0;
    virtual Expected<double> pageWidth() = 0;
};

// The printer of a machine without one.
std::unique_ptr<Printer> makeAbsentPrinter();

}  // namespace songe
