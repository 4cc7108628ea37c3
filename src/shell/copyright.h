#pragma once

#include "shell/windowregistry.h"

#include <QWidget>

#include <cstdint>

class QFrame;
class QLabel;
class QProgressBar;
class QTimer;

namespace songe {

struct Program;

// The splash window, loaded first: it puts up the background, asks for a language at the first
// start, else counts a progress bar up to the main window.
class Copyright : public QWidget, public Loadable {
    Q_OBJECT
public:
    static constexpr int kLastTick = 99;

    explicit Copyright(Program& program);
    void Form_Load() override;
    void Timer1_Timer();

private:
    void createControls();
    void setCaptions();

    Program& program_;
    QFrame* Frame1;
    QLabel* imgLogo;
    QLabel* LabelNom;
    QLabel* LabelContinu;
    QLabel* LabelVersion;
    QLabel* LabelCopyright;
    QLabel* LabelCopyright1;
    QLabel* LabelMiseEnGarde;
    QProgressBar* ProgressBar1;
    QTimer* Timer1;
    std::int16_t Compteur = 0;
};

}  // namespace songe
