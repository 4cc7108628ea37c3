#pragma once

#include "shell/windowregistry.h"
#include "zoom/widgetcontrols.h"

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;

namespace songe {

struct Program;

// The main window: the one MDI container, holding the dictionary window until the end.
class Menu : public QMainWindow, public Loadable {
    Q_OBJECT
public:
    explicit Menu(Program& program);
    void Form_Load() override;

    // Shows `child` maximised inside the main window; showing a child shows the container.
    QMdiSubWindow* showChild(QWidget* child);
    QMdiArea* mdiArea() const { return mdiArea_; }

private:
    Program& program_;
    QMdiArea* mdiArea_;
    zoom::WidgetForm controls_;
};

}  // namespace songe
