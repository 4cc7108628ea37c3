#include "shell/languagewindow.h"

#include "shell/fonts.h"
#include "shell/language.h"
#include "shell/menu.h"
#include "shell/pictures.h"
#include "shell/placement.h"
#include "shell/program.h"
#include "shell/twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace songe {

LanguageWindow::LanguageWindow(Program& program)
    : program_(program), Combo1(new QComboBox(this)), Command1(new QPushButton(this)), controls_(this)
{
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(pictures::windowIcon());
    look::setBackground(this, QColor(128, 128, 255));
    resize(twips::toPixels(11869), twips::toPixels(8879));

    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Typed text is never added as an item, yet it is still what currentText returns.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setEditText(QStringLiteral("Français"));
    zoom::placeTwips(Combo1, 4583, 3773, 2715, 315);

    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("OK"));
    zoom::placeTwips(Command1, 5296, 4583, 1245, 525);
    connect(Command1, &QPushButton::clicked, this, &LanguageWindow::Command1_Click);
    setTabOrder(Combo1, Command1);

    controls_.add(Combo1);
    controls_.add(Command1);
}

void LanguageWindow::Form_Load()
{
    nameControls();
    program_.zoom.MemoriseControles(controls_);
    program_.zoom.AjusteControles(controls_);
    if (auto* menu = program_.windows.window<Menu>(QStringLiteral("Menu")))
        menu->showChild(this);
    else
        placement::showMaximisedOnScreen(this);
    Combo1->addItem(QStringLiteral("Français"));
    Combo1->addItem(QStringLiteral("English"));
    // Set again after the items are added, so the field still reads "Français" whatever the
    // additions made current.
    Combo1->setEditText(QStringLiteral("Français"));
    Combo1->setFocus();
}

void LanguageWindow::Command1_Click()
{
    // The edit field's text is taken as typed. A value such as "francais" is stored and later
    // reads as English.
    program_.Langue = Combo1->currentText();
    if (auto written = languagefile::write(program_.Langue); !written) {
        program_.fail(written.failure());
        return;
    }
    leaveTopmostBand();
    // The next window is loaded before this one is unloaded, so the registry never empties between
    // them, which would end the program.
    program_.windows.load(program_.Appelant == 33 ? QStringLiteral("Copyright") : QStringLiteral("LireSonge"));
    // Reset once used, so each opening of the language window needs its caller set again.
    program_.Appelant = 0;
    program_.windows.unload(QStringLiteral("Language"));
}

void LanguageWindow::nameControls()
{
    const auto say = [this](const QString& french, const QString& english) {
        // Before any language is chosen, both texts are given, as in "Langue / Language".
        return program_.Langue.isEmpty() ? french + QStringLiteral(" / ") + english
                                         : inLanguage(program_.Langue, french, english);
    };
    setAccessibleName(say(QStringLiteral("Choix de la langue"), QStringLiteral("Language choice")));
    Combo1->setAccessibleName(say(QStringLiteral("Langue"), QStringLiteral("Language")));
    // Read on Linux: there a combo box is named by its text, its edit field by its own name.
    Combo1->lineEdit()->setAccessibleName(Combo1->accessibleName());
    Combo1->setAccessibleDescription(say(QStringLiteral("Français ou English"), QStringLiteral("Français or English")));
    Command1->setAccessibleDescription(say(QStringLiteral("Garder la langue choisie"), QStringLiteral("Keep the chosen language")));
}

void LanguageWindow::leaveTopmostBand()
{
    // Inside the main window the frame is the MDI child's, never the main window.
    QWidget* frame = this;
    // Inside an MDI area the parent is the QMdiSubWindow, whose flags and visibility are what
    // count.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame = sub;
    if (frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        frame->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    frame->setAttribute(Qt::WA_ShowWithoutActivating);
    // Changing window flags hides a widget, so it is shown again here, without taking activation.
    frame->show();
}

}  // namespace songe
