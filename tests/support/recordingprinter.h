#pragma once

#include "printing/printer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace songe {

// A printer for tests: it records every call and prints nothing. A text is as wide as its
// characters times a fixed width, and every line is equally high.
class RecordingPrinter final : public Printer {
public:
    struct Line {
        int page = 1;  // 1 for the first page of the document
        double x = 0;
        double y = 0;
        QString text;
    };

    // Settings, free to change between calls.
    double charWidth = 132;  // Courier New at 11 points
    double lineHeight = 250;
    double width = 11906;    // A4
    bool present = true;     // false: no printer, every call fails
    // A call for which this answers true fails and is not recorded, e.g. "EndDoc" or "Print x".
    std::function<bool(const QString& call)> failWhen;

    // Every successful call, as text: "ForeColor 0 0 128", "Bold 1", "Italic 1",
    // "FontName Courier New", "FontSize 11", "CurrentX 1000", "CurrentY 300", "CurrentY?",
    // "Print <text>", "TextWidth <text>", "NewPage", "EndDoc", "PageWidth?".
    QStringList calls;
    std::vector<Line> lines;  // the printed lines, in order
    int documents = 0;        // documents ended

    // The texts of the printed lines.
    QStringList printedTexts() const;
    int count(const QString& callPrefix) const;

    bool available() const override { return present; }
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
    // Records `call` unless it fails.
    bool attempt(const QString& call);

    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
};

}  // namespace songe
