#pragma once

#include "shell/windowregistry.h"
#include "zoom/widgetcontrols.h"

#include <QWidget>

class QComboBox;
class QPushButton;

namespace songe {

struct Program;

// The language window: the choice of French or English, kept in Langue.dat.
class LanguageWindow : public QWidget, public Loadable {
    Q_OBJECT
public:
    explicit LanguageWindow(Program& program);
    void Form_Load() override;
    void Command1_Click();

private:
    // Out of any always-on-top state, shown, keeping its place, size and activation.
    void leaveTopmostBand();
    // Names for screen readers, in the current language; in both before one is chosen.
    void nameControls();

    Program& program_;
    QComboBox* Combo1;
    QPushButton* Command1;
    zoom::WidgetForm controls_;
};

}  // namespace songe
