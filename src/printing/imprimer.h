#pragma once

#include "printing/printer.h"
#include "printing/printjob.h"
#include "shell/windowregistry.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QListWidget;

namespace songe {

// How a print went, for the window that asked for it.
struct PrintOutcome {
    enum class Status {
        NotRun,     // the form has not loaded yet
        Printed,    // the spooler accepted the job
        NoSource,   // the text to print could not be read: nothing was printed
        NoPrinter,  // there is no default printer: nothing was printed
        NotSent,    // the job could not be handed to the spooler, or it refused it
    };
    Status status = Status::NotRun;
    // For the user, in the interface language; once printed, empty unless part of the text could
    // not be logged or printed.
    QString message;
    QString detail;  // what failed, in English
};

// The print form: it prints Texte.txt while it loads, keeping a copy in Texte2.txt, and shows
// the lines in its list. It reports nothing itself; the caller reads outcome().
class ImprimeR : public QWidget, public Loadable {
    Q_OBJECT
public:
    using PrinterFactory = std::function<std::unique_ptr<Printer>()>;

    ImprimeR(PrinterFactory printer, const QString& langue, QWidget* parent = nullptr);

    void Form_Load() override;

    PrintOutcome outcome() const { return outcome_; }
    QListWidget* List1 = nullptr;

private:
    // What a job that was accepted left out, for the user; empty when nothing.
    QString incomplete(const PrintJob& job) const;

    PrinterFactory makePrinter_;
    QString langue_;
    PrintOutcome outcome_;
};

}  // namespace songe
