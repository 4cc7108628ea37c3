#pragma once

#include "shell/windowregistry.h"
#include "zoom/widgetcontrols.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class QAction;
class QInputMethodEvent;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QToolBar;

namespace songe {

class ClickableLabel;
class WordList;
class WordListModel;
struct Program;

// The dictionary window: a toolbar of commands, a title, the large text Text2 showing the
// read-me or an interpretation, and the small controls that the commands show and hide.
class LireSonge : public QWidget, public Loadable {
    Q_OBJECT
public:
    static constexpr int kButtonCount = 12;
    static constexpr int kPrintButton = 8;

    explicit LireSonge(Program& program, QWidget* parent = nullptr);
    ~LireSonge() override;

    void Form_Load() override;

    // The toolbar's button by its index, 1 to 12 (odd ones are separators).
    QAction* button(int index) const;
    void Toolbar1_ButtonClick(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Layout (liresonge.cpp).
    void createControls();
    void createToolBar();
    void connectHandlers();
    bool applyLanguage();
    void showStartControls();

    // Toolbar commands (liresonge.cpp).
    void Lire_Click();
    void Imprime_Click();
    void Fin_Click();
    void Langue_Click();

    // Word lists, display and search (liresonge_words.cpp).
    void Liste_Click();
    void Label4_Click();
    void Label5_Click();
    void Liste_Tout();
    void Liste_Une();
    void List1_Click();
    // Text1, an empty line and the interpretation found, written to Texte.txt; nothing when none.
    void showInterpretation(const std::optional<QString>& texte);
    void Nom_Click();
    void Text1_keyPress(int& keyAscii);
    void Text3_KeyPress(int& keyAscii);
    bool capitaliseComposed(QObject* box, QInputMethodEvent* event);

    // Keyboard, screen readers and cross-references (liresonge_access.cpp).
    void makeReachable();
    void nameControls();
    // True when the double-clicked word was a headword, now shown as if picked.
    bool Text2_DblClick(QPoint position);

    bool isFrench() const;
    void setList1(WordList words);
    void setList1(const QStringList& words);
    // Text2 keeps line ends as CR LF; the box itself only knows paragraphs.
    void setText2(const QString& text);
    // Writes Texte.txt from Text2; a failure ends the program with its message.
    bool writeTexte();
    void spanText2();

    Program& program_;
    zoom::WidgetForm controls_;

    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, kButtonCount + 1> buttons_{};  // by index; [0] unused
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QListView* List1 = nullptr;
    WordListModel* List1Items = nullptr;
    QLabel* Label3 = nullptr;
    ClickableLabel* Label4 = nullptr;
    ClickableLabel* Label5 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label6 = nullptr;
    QString text2_;
    bool fillingList1_ = false;  // filling List1 is not a pick
};

}  // namespace songe
