#include "dictionary/liresonge.h"

#include "dictionary/clickablelabel.h"
#include "dictionary/crossreference.h"
#include "dictionary/wordlists.h"
#include "shell/program.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolBar>

#include <functional>

namespace songe {
namespace {

// Runs `handler` on every event of one type that reaches `watched`; true eats the event.
class EventHook : public QObject {
public:
    EventHook(QObject* watched, QEvent::Type type, std::function<bool(QEvent*)> handler)
        : QObject(watched), type_(type), handler_(std::move(handler))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == type_ && handler_(event); }

private:
    QEvent::Type type_;
    std::function<bool(QEvent*)> handler_;
};

struct Shortcut {
    int index;
    QKeySequence keys;
};

// Keys that no text box of the window uses, so typing and Enter keep their meaning.
const Shortcut kShortcuts[] = {
    {2, QKeySequence(Qt::CTRL | Qt::Key_F)}, {4, QKeySequence(Qt::CTRL | Qt::Key_L)},
    {6, QKeySequence(Qt::Key_F1)},           {8, QKeySequence(Qt::CTRL | Qt::Key_P)},
    {10, QKeySequence(Qt::CTRL | Qt::Key_Q)}, {12, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
};

QString keyName(const QKeySequence& keys, bool french)
{
    QString name = keys.toString(QKeySequence::PortableText);
    if (french)
        name.replace(QLatin1String("Shift"), QLatin1String("Maj"));
    return name;
}

struct Words {
    const char16_t* french;
    const char16_t* english;
    QString in(bool isFrench) const { return QString::fromUtf16(isFrench ? french : english); }
};

}  // namespace

void LireSonge::makeReachable()
{
    for (const Shortcut& s : kShortcuts) {
        button(s.index)->setShortcut(s.keys);
        if (QWidget* tool = Toolbar1->widgetForAction(button(s.index))) {
            tool->setObjectName(button(s.index)->objectName());
            tool->setFocusPolicy(Qt::TabFocus);
        }
    }
    // Tab runs through the toolbar, then the controls in their designed order; the labels
    // between them take no focus.
    QList<QWidget*> order;
    for (const Shortcut& s : kShortcuts)
        order << Toolbar1->widgetForAction(button(s.index));
    order << Text1 << Text2 << List1 << Label4 << Label5 << Text3;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    Text2->setTabChangesFocus(true);

    // The frame around the window takes its title, and screen readers name the frame by it.
    setWindowTitle(QStringLiteral("Songe"));
    setAccessibleName(windowTitle());
    // The count and the not-found message are read out as they change.
    access::markAnnounced(Label2);
    access::markAnnounced(Label3);
    new EventHook(Text2->viewport(), QEvent::MouseButtonDblClick, [this](QEvent* event) {
        return Text2_DblClick(static_cast<QMouseEvent*>(event)->position().toPoint());
    });
}

void LireSonge::nameControls()
{
    const bool french = isFrench();
    for (const Shortcut& s : kShortcuts) {
        QAction* action = button(s.index);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(action->text(), keyName(s.keys, french)));
    }
    const struct {
        QWidget* control;
        Words name;
        Words description;
    } named[] = {
        {Text1, {u"Mot recherché", u"Word to search for"},
         {u"Tapez le début d'un mot puis Entrée", u"Type the start of a word, then Enter"}},
        {Text3, {u"Lettre recherchée", u"Sought-after letter"},
         {u"Tapez une lettre puis Entrée", u"Type a letter, then Enter"}},
        {List1, {u"Liste des mots", u"List of words"},
         {u"Choisissez un mot pour lire son interprétation", u"Pick a word to read its interpretation"}},
        {Text2, {u"Interprétation", u"Interpretation"},
         {u"Double-cliquez sur un mot en capitales pour lire son interprétation",
          u"Double-click a word in capitals to read its interpretation"}},
        {Label4, {u"Tous les Mots", u"All Words"},
         {u"Lister tous les mots du dictionnaire", u"List every word of the dictionary"}},
        {Label5, {u"Une Lettre", u"A Letter"},
         {u"Lister les mots d'une lettre", u"List the words of one letter"}},
    };
    for (const auto& [control, name, description] : named) {
        control->setAccessibleName(name.in(french));
        control->setAccessibleDescription(description.in(french));
    }
}

bool LireSonge::Text2_DblClick(QPoint position)
{
    const QTextCursor cursor = Text2->cursorForPosition(position);
    const QTextBlock block = cursor.block();
    const QStringList candidates = crossreference::candidatesAt(block.text(), cursor.positionInBlock());
    for (const QString& word : candidates) {
        auto found = wordlists::interpretationOf(*program_.BaseDico, word);
        if (!found || !*found)
            continue;
        // Shown as a pick of that one word: List1_Click copies nothing from an empty list.
        setList1(WordList());
        Text1->setText(word);
        List1_Click();
        return true;
    }
    return false;  // anything else: the box selects the word, as always
}

}  // namespace songe
