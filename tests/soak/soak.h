#pragma once

#include "shell/program.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <random>

class QLineEdit;
class QWidget;

namespace songe {
class LireSonge;
}

namespace songe::test {

// The whole program offscreen in a scratch folder, its printer the recording one, driven by
// random commands; after each, the dictionary window must be in a sound state.
class Soak {
public:
    explicit Soak(std::uint64_t seed);
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // Empty when the program started; otherwise why not.
    QString start();
    // One random command, then the checks; empty when all hold, otherwise the fault.
    QString step();

    QString lastCommand() const { return lastCommand_; }
    const QMap<QString, int>& counts() const { return counts_; }

private:
    LireSonge* window() const;
    QString checks() const;

    void search(bool pasted);
    void listAll();
    void listLetter(bool pasted);
    QString pick();
    QString print();
    QString help();
    QString changeLanguage();
    void typeOnly();
    void otherButton();

    // Types or pastes the text into the box, then presses Enter.
    static void submit(QLineEdit* box, const QString& text, bool pasted);
    void note(const QString& kind, const QString& detail = {});

    QTemporaryDir dir_;
    QString previousDir_;
    Program program_;
    std::mt19937_64 rng_;
    QStringList messages_;
    QStringList documents_;
    QString lastCommand_;
    QMap<QString, int> counts_;
};

}  // namespace songe::test
