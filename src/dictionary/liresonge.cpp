/*
 * Builds and runs the dictionary window: the constructor creates the controls, then the toolbar,
 * which adds them to `controls_`, then wires the signals and makes the window reachable by
 * keyboard and screen readers. Form_Load then shows the window and fits it to the screen. It reads
 * the language, applies it (opening the dictionary and putting the read-me into Text2), writes
 * Texte.txt and hides the search controls. Each toolbar click reaches Toolbar1_ButtonClick with
 * its index and goes to one handler. A failure in loading goes to `program_.fail` and stops the
 * step it happened in.
 */
#include "dictionary/liresonge.h"

#include "dictionary/clickablelabel.h"
#include "dictionary/framedlabel.h"
#include "dictionary/wordlistmodel.h"
#include "printing/imprimer.h"
#include "shell/failures.h"
#include "shell/fonts.h"
#include "shell/language.h"
#include "shell/menu.h"
#include "shell/pictures.h"
#include "shell/program.h"
#include "shell/textfile.h"
#include "shell/twips.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QUrl>

#include <limits>

namespace songe {
namespace {

const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kLightBlue(128, 128, 255);
// A pasted text is taken whole: the search and its message are about exactly what was pasted.
constexpr int kNoLengthLimit = std::numeric_limits<int>::max();

// The toolbar's pictures, by their index from 1.
constexpr const char* ImageList1[] = {
    nullptr, "toolbar-search.svg", "toolbar-end.svg", "toolbar-book.svg", "toolbar-folder.svg", "toolbar-print.svg",
};

// One toolbar command: `index` is its place in the toolbar, `picture` its entry in ImageList1,
// counted from 1, so entry 0 is never used.
struct Caption {
    int index;
    int picture;  // in ImageList1
    const char16_t* french;
    const char16_t* english;
};

// The toolbar's six commands; the odd indexes between them are separators.
constexpr Caption kButtons[] = {
    {2, 1, u"MOTS RECHERCHER", u"WORDS to SEARCH FOR"},
    {4, 4, u"LISTE DES MOTS", u"LIST OF WORDS"},
    {6, 3, u"LISEZ MOI", u"READ ME"},
    {8, 5, u"IMPRIMER", u"To PRINT"},
    {10, 2, u"FIN", u"END"},
    {12, 4, u"LANGUAGE", u"LANGUAGE"},
};

}  // namespace

// The order matters: createToolBar adds the controls already made to `controls_`, and
// makeReachable needs both the buttons and the controls.
LireSonge::LireSonge(Program& program, QWidget* parent) : QWidget(parent), program_(program), controls_(this)
{
    setWindowIcon(pictures::windowIcon());
    look::setBackground(this, kGreen);
    createControls();
    createToolBar();
    connectHandlers();
    makeReachable();
}

LireSonge::~LireSonge() = default;

void LireSonge::createControls()
{
    // Controls in tab order, each at its design box in twips.
    Label1 = new FramedLabel(this);
    zoom::placeTwips(Label1, 3570, 450, 4905, 375);
    Label1->setFont(look::comic(14.27));
    look::setColours(Label1, kLightBlue, kGreen);
    Label1->setAlignment(Qt::AlignCenter);

    Text1 = new QLineEdit(this);
    zoom::placeTwips(Text1, 4343, 5370, 3195, 405);
    Text1->setFont(look::comic(9.51, true));
    Text1->setMaxLength(kNoLengthLimit);

    Label2 = new QLabel(this);
    zoom::placeTwips(Label2, 4538, 3105, 2805, 285);
    Label2->setFont(look::comic(12.23));
    look::setColours(Label2, kGreen, kBlue);
    Label2->setAlignment(Qt::AlignCenter);

    Text2 = new QPlainTextEdit(this);
    zoom::placeTwips(Text2, 47, 990, 11775, 7748);
    Text2->setFont(look::comic(12.23, false, true));
    look::setColours(Text2, kGreen, kBlue);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    List1 = new QListView(this);
    // The model is parented to the list, so it is destroyed with it.
    List1Items = new WordListModel(List1);
    List1->setModel(List1Items);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setUniformItemSizes(true);  // keeps a list of 100 000 words quick
    zoom::placeTwips(List1, 4583, 1770, 2715, 5239);
    List1->setFont(look::comic(8.83, true, true));
    look::setColours(List1, {}, kBlue);

    Label3 = new QLabel(this);
    zoom::placeTwips(Label3, 5063, 7268, 1755, 255);
    Label3->setFont(look::comic(11.55, true, true));
    look::setColours(Label3, kGreen, kBlue);
    Label3->setAlignment(Qt::AlignCenter);

    Label4 = new ClickableLabel(this);
    zoom::placeTwips(Label4, 5145, 4161, 1590, 375);
    Label4->setFont(look::comic(9.51, true));
    look::setColours(Label4, Qt::white);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFrameStyle(QFrame::Box | QFrame::Plain);

    Label5 = new ClickableLabel(this);
    zoom::placeTwips(Label5, 5145, 5385, 1590, 375);
    Label5->setFont(look::comic(9.51, true));
    look::setColours(Label5, palette().color(QPalette::Inactive, QPalette::Highlight));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setFrameStyle(QFrame::Box | QFrame::Plain);

    Text3 = new QLineEdit(this);
    zoom::placeTwips(Text3, 5318, 5370, 1245, 405);
    Text3->setFont(look::comic(9.51, true));
    Text3->setMaxLength(kNoLengthLimit);

    Label6 = new QLabel(this);
    zoom::placeTwips(Label6, 4928, 3618, 2025, 315);
    Label6->setFont(look::comic(9.51, true));
    look::setColours(Label6, kGreen, kBlue);
    Label6->setAlignment(Qt::AlignCenter);

    // Names and a tab chain for the ten controls; makeReachable later sets its own order over some
    // of these links.
    const struct { QWidget* control; const char* name; } named[] = {
        {Label1, "Label1"}, {Text1, "Text1"}, {Label2, "Label2"}, {Text2, "Text2"}, {List1, "List1"},
        {Label3, "Label3"}, {Label4, "Label4"}, {Label5, "Label5"}, {Text3, "Text3"}, {Label6, "Label6"},
    };
    for (const auto& [control, name] : named)
        control->setObjectName(QLatin1String(name));
    // Starting at 1 links each control to the one before it: ten controls give nine links.
    for (std::size_t i = 1; i < std::size(named); ++i)
        setTabOrder(named[i - 1].control, named[i].control);
    // Words, counts and typed text are data, never markup.
    for (QLabel* label : findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

void LireSonge::createToolBar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont buttonFont = Toolbar1->font();
    buttonFont.setPointSizeF(8.25);
    Toolbar1->setFont(buttonFont);
    zoom::placeTwips(Toolbar1, 0, 0, 11869, 377);

    // Odd indexes become separators and even ones take kButtons[index / 2 - 1]: index 8 gives
    // kButtons[3], "IMPRIMER" with picture 5, "toolbar-print.svg". The text stays empty until
    // applyLanguage sets it.
    for (int index = 1; index <= kButtonCount; ++index) {
        QAction* action = nullptr;
        if (index % 2 == 1) {
            action = Toolbar1->addSeparator();
        } else {
            const Caption& design = kButtons[index / 2 - 1];
            action = Toolbar1->addAction(pictures::pixmap(QLatin1String(ImageList1[design.picture]), QSize(16, 16)), QString());
            action->setObjectName(QStringLiteral("Button%1").arg(index));
            // Capturing `index` by value lets each action report its own index.
            connect(action, &QAction::triggered, this, [this, index] { Toolbar1_ButtonClick(index); });
        }
        // Separators are stored too, so `buttons_` holds an action at every index from 1 to 12.
        buttons_[index] = action;
    }

    // The collection order of the controls for screen fitting: as designed, toolbar first.
    controls_.add(Toolbar1, zoom::ControlKind::AlignedTop);
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, Text1, Label2, Text2, List1, Label3, Label4,
                                                            Label5, Text3, Label6})
        controls_.add(control);
}

QAction* LireSonge::button(int index) const
{
    // Index 0 and anything above 12 give null; an odd index gives its separator's action.
    return index >= 1 && index <= kButtonCount ? buttons_[index] : nullptr;
}

void LireSonge::connectHandlers()
{
    connect(Label4, &ClickableLabel::clicked, this, &LireSonge::Label4_Click);
    connect(Label5, &ClickableLabel::clicked, this, &LireSonge::Label5_Click);
    // A pick is a change of selection: focus reaching the list only moves its cursor.
    connect(List1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // `fillingList1_` keeps the selection changes that setList1 causes from counting as a
        // pick.
        if (!fillingList1_ && List1->selectionModel()->hasSelection())
            List1_Click();
    });
    Text1->installEventFilter(this);
    Text3->installEventFilter(this);
}

void LireSonge::Form_Load()
{
    // Inside the Menu window when that one is open, otherwise as a window of its own.
    if (auto* menu = program_.windows.window<Menu>(QStringLiteral("Menu")))
        menu->showChild(this);
    else
        show();
    // The collection is memorised before it is fitted, both on the same `controls_`.
    program_.zoom.MemoriseControles(controls_);
    program_.zoom.AjusteControles(controls_);
    // Run after the fitting, so Text2's width set here is the one that stays.
    spanText2();

    auto langue = languagefile::read();
    // Without a language nothing below can be chosen, so loading ends here.
    if (!langue) {
        program_.fail(langue.failure());
        return;
    }
    program_.Langue = *langue;
    Toolbar1->show();
    // Button 12 keeps this caption in both languages; applyLanguage skips it.
    button(12)->setText(QStringLiteral("LANGUAGE"));
    if (!applyLanguage())
        return;
    Text2->show();
    if (!writeTexte())
        return;
    // Leaves the toolbar, title, Text1 and Text2 as the visible controls.
    showStartControls();
}

bool LireSonge::applyLanguage()
{
    const bool french = isFrench();
    Label1->setText(french ? QStringLiteral("INTERPRETATION DES SONGES") : QStringLiteral("INTERPRETATION OF DREAMS"));

    // The dictionary being replaced (after a language change) closes as the new one opens.
    auto store = DictionaryStore::open(french ? QStringLiteral("Songe.mdb") : QStringLiteral("Songeeng.mdb"));
    if (!store) {
        program_.fail(store.failure());
        return false;
    }
    program_.BaseDico = std::move(*store);

    auto readme = textfile::readAll(french ? QStringLiteral("Songe.txt") : QStringLiteral("Songeeng.txt"));
    if (!readme) {
        program_.fail(readme.failure());
        return false;
    }
    // The read-me is decoded from Windows-1252 before it goes to Text2.
    setText2(textfile::fromWindows1252(*readme));

    for (const Caption& design : kButtons) {
        if (design.index != 12)
            button(design.index)->setText(QString::fromUtf16(french ? design.french : design.english));
    }
    Label4->setText(french ? QStringLiteral("Tous les Mots") : QStringLiteral("All Words"));
    Label5->setText(french ? QStringLiteral("Une Lettre") : QStringLiteral("A Letter"));
    Label6->setText(french ? QStringLiteral("Lettre Recherchée") : QStringLiteral("Sought-after letter"));
    // Must follow the captions: each tooltip is built from its action's text, as in "MOTS
    // RECHERCHER (Ctrl+F)".
    nameControls();
    return true;
}

void LireSonge::showStartControls()
{
    for (QWidget* control : {static_cast<QWidget*>(List1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Text3),
                             static_cast<QWidget*>(Text1), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                             static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6)})
        control->hide();
}

void LireSonge::spanText2()
{
    // Text2 spans the whole width of the window, whatever the fitting made of it.
    const int outerWidth = twips::fromPixels(width());
    // With a window 12000 twips wide, Text2 is 11900 wide and starts at (12000 - 11900) / 2 = 50
    // twips, leaving 50 on each side.
    const int text2Width = outerWidth - 100;
    QRect g = Text2->geometry();
    g.setLeft(twips::toPixels((outerWidth - text2Width) / 2.0));
    g.setWidth(twips::toPixels(text2Width));
    Text2->setGeometry(g);
}

void LireSonge::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The toolbar always takes the whole width and keeps its own height.
    Toolbar1->setGeometry(0, 0, width(), Toolbar1->height());
}

bool LireSonge::isFrench() const
{
    return languageOf(program_.Langue) == Language::French;
}

void LireSonge::setText2(const QString& text)
{
    // The text is kept as given, so writeTexte writes exactly this rather than what the box holds.
    text2_ = text;
    Text2->setPlainText(text);
}

bool LireSonge::writeTexte()
{
    // Texte.txt receives `text2_`, the last text given to setText2.
    if (auto written = textfile::replaceWithLine(QStringLiteral("Texte.txt"), text2_); !written) {
        program_.fail(written.failure());
        return false;
    }
    return true;
}

void LireSonge::setList1(WordList words)
{
    // The flag is only raised while the model's words change.
    fillingList1_ = true;
    List1Items->setWords(std::move(words));
    fillingList1_ = false;
}

void LireSonge::setList1(const QStringList& words)
{
    // Each word is appended in the order of the list.
    WordList list;
    for (const QString& word : words)
        list.append(word);
    setList1(std::move(list));
}

void LireSonge::Toolbar1_ButtonClick(int index)
{
    switch (index) {
    case 2:
        Nom_Click();
        break;
    case 4:
        Liste_Click();
        break;
    case 6:
        Lire_Click();
        break;
    case 8:
        // The print log is started before the print form; if it cannot start, the program fails
        // and nothing is printed.
        if (auto started = startPrintLog(); !started) {
            program_.fail(started.failure());
            return;
        }
        Imprime_Click();
        break;
    case 10:
        Fin_Click();
        break;
    case 12:
        Langue_Click();
        break;
    // Separators' indexes and any other number do nothing.
    default:
        break;
    }
}

void LireSonge::Lire_Click()
{
    const QString help = isFrench() ? QStringLiteral("Songe.html") : QStringLiteral("Songeeng.html");
    // Nothing is lost when help cannot open: the user is told, and the program goes on.
    if (!textfile::exists(help)) {
        program_.tell(failureOf(Action::HelpMissing, help, {}));
        return;
    }
    // The help is opened by its absolute path in the current folder.
    if (!program_.desktop.openDocument(QUrl::fromLocalFile(QDir::current().absoluteFilePath(help))))
        program_.tell(failureOf(Action::HelpViewer, help, {}));
}

void LireSonge::Imprime_Click()
{
    auto* form = qobject_cast<ImprimeR*>(program_.windows.load(QStringLiteral("ImprimeR")));
    // When the loaded window is not an ImprimeR, the outcome is the default one, whose message is
    // empty.
    const PrintOutcome outcome = form ? form->outcome() : PrintOutcome{};
    // The print window is unloaded whether or not it was found.
    program_.windows.unload(QStringLiteral("ImprimeR"));
    if (!outcome.message.isEmpty())
        program_.desktop.showMessage(outcome.message);
}

void LireSonge::Fin_Click()
{
    // The dictionary is closed before the windows end.
    program_.BaseDico.reset();
    program_.windows.end();
}

void LireSonge::Langue_Click()
{
    // The Language window is loaded, with Appelant set to 44, before this window unloads itself.
    program_.Appelant = 44;
    program_.windows.load(QStringLiteral("Language"));
    program_.windows.unload(QStringLiteral("LireSonge"));
}

}  // namespace songe
