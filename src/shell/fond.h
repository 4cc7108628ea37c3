#pragma once

#include "shell/windowregistry.h"
#include "zoom/widgetcontrols.h"

#include <QWidget>

class QLabel;

namespace songe {

struct Program;

// The background: a sky over the whole screen while the program starts.
class Fond : public QWidget, public Loadable {
    Q_OBJECT
public:
    explicit Fond(Program& program);
    void Form_Load() override;

private:
    Program& program_;
    QLabel* Image1;
    zoom::WidgetForm controls_;
};

}  // namespace songe
