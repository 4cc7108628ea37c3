#pragma once

#include "printing/printer.h"
#include "shell/expected.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace songe {

// The text to print, as the dictionary window writes it.
inline constexpr char kPrintSourceFile[] = "Texte.txt";
// A copy of every printed segment, each after as many spaces as its position holds hundreds of
// twips.
inline constexpr char kPrintLogFile[] = "Texte2.txt";

// Starts Texte2.txt afresh with two empty lines; the print command runs it before printing.
Expected<void> startPrintLog();

// The lines of "Texte.txt" of the working folder, the name as the dictionary window writes it;
// without it, the name in any other case ("texte.txt"). Never read through a symbolic link:
// the lines are copied into Texte2.txt.
Expected<QStringList> readPrintSource();

// One print job: the title centred, every other line indented, lines cut at a space to fit the
// page, 56 segments a page. A failing step is skipped; a failure while a line is being cut or
// printed drops the rest of that line. The paper does not depend on the log: a segment that
// cannot be logged is printed all the same.
class PrintJob {
public:
    explicit PrintJob(Printer& printer) : printer_(printer) {}

    // Sets the printer up, prints the entries (the first as the title) and ends the document;
    // the result is that of ending it.
    Expected<void> run(const QStringList& entries);

    // Cuts `Txt` into segments no wider than the page allows and prints them at X + 500.
    // LargeurUtile is the page width. False when a step failed and the rest was dropped.
    bool CoupeLigne(QString Txt, std::int16_t& Y, const std::int16_t& X, std::int16_t LargeurUtile);
    // Logs the segment to Texte2.txt, prints it at (X, Y), widened towards 75 characters when it
    // is long and does not end a sentence, then sets Y to the next line, breaking the page after
    // 56 segments.
    bool PrnText(const QString& Ligne, std::int16_t& Y, const std::int16_t& X);

    std::int32_t NbLignes = 2;  // lines used on the page, the two empty ones included
    std::int16_t PosY = 300;
    std::int16_t PosX = 500;
    std::int32_t NumLigne = 0;

    // What the job could not do, for the user. After the first failed append nothing more is
    // logged, so that Texte2.txt holds a whole beginning of what was printed.
    std::optional<Failure> logFailure;
    std::int32_t segments = 0;     // handed to PrnText
    std::int32_t logged = 0;       // of those, copied to Texte2.txt
    std::int32_t linesCut = 0;     // source lines not printed whole

private:
    Printer& printer_;
};

}  // namespace songe
