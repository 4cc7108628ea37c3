/*
 * Drives the dictionary program through random user actions drawn from one seed, checking its
 * state after each. The constructor routes the program's desktop hooks into recorders: shown
 * messages go to messages_, opened document names to documents_, and printers come from
 * RecordingPrinter. start enters the scratch folder, writes the French dictionary files and loads
 * the menu. Each step then draws one action, lets Qt handle pending events and deferred deletes,
 * and runs checks. The destructor ends the windows and returns to the folder it started in.
 */
#include "soak.h"

#include "dictionary/liresonge.h"
#include "hostiletext.h"
#include "support/recordingprinter.h"  // the one use of the recording printer
#include "shell/language.h"
#include "shell/startup.h"
#include "support/dictionarywindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

namespace songe::test {
namespace {

template <class W = QWidget>
W* control(QWidget* window, const char* name)
{
    // Qt's findChild by object name and type; null when either does not match.
    return window->findChild<W*>(QLatin1String(name));
}

}  // namespace

Soak::Soak(std::uint64_t seed) : previousDir_(QDir::currentPath()), rng_(seed)
{
    // Messages are collected rather than shown, and checks reports any of them as a fault.
    program_.desktop.showMessage = [this](const QString& m) { messages_ << m; };
    program_.desktop.openDocument = [this](const QUrl& u) {
        // Only the file name is kept; help compares it with the page expected.
        documents_ << u.fileName();
        return true;
    };
    // Every request for a default printer gets a new RecordingPrinter.
    program_.desktop.defaultPrinter = [] { return std::make_unique<RecordingPrinter>(); };
    program_.desktop.screenSize = [] { return zoom::ScreenSize{15360, 11520}; };
    defineWindows(program_);
}

Soak::~Soak()
{
    // Deferred deletes are flushed after the windows end, so any deleteLater queued while ending
    // is carried out before the folder is restored.
    program_.windows.end();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(previousDir_);
}

QString Soak::start()
{
    // Returns a message if the folder or dictionary files fail. Otherwise it returns the result of
    // checks, which confirms the dictionary window exists. step relies on that and uses the window
    // without a null check.
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
        return QStringLiteral("no scratch folder");
    if (const QString failed = writeDictionaryFiles(QStringLiteral("Français")); !failed.isEmpty())
        return failed;
    // Noted before the menu loads, so a fault found at start names start as the last command.
    note(QStringLiteral("start"));
    program_.windows.load(QStringLiteral("Menu"));
    return checks();
}

LireSonge* Soak::window() const { return program_.windows.window<LireSonge>(QStringLiteral("LireSonge")); }

QString Soak::step()
{
    // Picks and prints come often where the window offers them.
    LireSonge* w = window();
    // Read before the draw, so the weights below follow what the window offers now.
    const bool listShown = !control(w, "List1")->isHidden();
    const bool printShown = w->button(LireSonge::kPrintButton)->isVisible();
    // With the list shown, draws 0–39 and 52–61 pick, half of all steps. With the list hidden and
    // printing shown, 0–19 and 62–71 print. With neither shown, 0–24 search. Odd draws paste; even
    // draws type.
    const int kind = std::uniform_int_distribution<int>(0, 99)(rng_);
    const bool pasted = kind % 2;
    QString fault;
    if (listShown && kind < 40)
        fault = pick();
    else if (printShown && kind < 20)
        fault = print();
    else if (kind < 25)
        search(pasted);
    else if (kind < 37)
        listAll();
    else if (kind < 52)
        listLetter(pasted);
    else if (kind < 62)
        fault = pick();
    else if (kind < 72)
        fault = print();
    else if (kind < 80)
        fault = changeLanguage();
    else if (kind < 84)
        fault = help();
    else if (kind < 95)
        typeOnly();
    else
        otherButton();
    // The action's events and deferred deletes are handled before any check, so checks see the
    // window once it has settled.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A fault found by the action itself is returned before checks runs.
    if (!fault.isEmpty())
        return fault;
    return checks();
}

QString Soak::checks() const
{
    // Checks run in this order: messages, the window's presence, its state for the current
    // language, plain-text labels, then texteFault. The first fault found is returned, or empty
    // when there is none.
    if (!messages_.isEmpty())
        return QStringLiteral("message shown: ") + messages_.join(QStringLiteral(" | "));
    LireSonge* w = window();
    if (!w)
        return QStringLiteral("the dictionary window is gone");
    if (QString fault = stateFault(*w, program_.Langue); !fault.isEmpty())
        return fault;
    for (const char* name : {"Label2", "Label3"}) {
        if (control<QLabel>(w, name)->textFormat() != Qt::PlainText)
            return QStringLiteral("%1 may render its text as markup").arg(QLatin1String(name));
    }
    return texteFault(*w);
}

void Soak::note(const QString& kind, const QString& detail)
{
    // Counts one more command of this kind and records it as the last, with any detail in quotes:
    // note("pick", "chat") stores pick "chat".
    ++counts_[kind];
    lastCommand_ = detail.isEmpty() ? kind : QStringLiteral("%1 \"%2\"").arg(kind, detail);
}

void Soak::search(bool pasted)
{
    LireSonge* w = window();
    const QString text = hostileText(rng_, pasted);
    note(pasted ? QStringLiteral("search (pasted)") : QStringLiteral("search"), text);
    // No check of its own; step runs checks afterwards.
    w->Toolbar1_ButtonClick(2);
    submit(control<QLineEdit>(w, "Text1"), text, pasted);
}

void Soak::listAll()
{
    note(QStringLiteral("all words"));
    window()->Toolbar1_ButtonClick(4);
    click(control(window(), "Label4"));
}

void Soak::listLetter(bool pasted)
{
    LireSonge* w = window();
    const QString text = hostileText(rng_, pasted);
    note(pasted ? QStringLiteral("letter (pasted)") : QStringLiteral("letter"), text);
    // Same toolbar button as listAll, then a click on Label5 before the text goes into Text3.
    w->Toolbar1_ButtonClick(4);
    click(control(w, "Label5"));
    submit(control<QLineEdit>(w, "Text3"), text, pasted);
}

void Soak::submit(QLineEdit* box, const QString& text, bool pasted)
{
    // Pasting inserts the whole text at once, including characters no key types; typing sends it
    // key by key. Enter follows either way.
    if (pasted)
        box->insert(text);
    else
        typeKeys(box, text);
    pressEnter(box);
}

QString Soak::pick()
{
    LireSonge* w = window();
    auto* list = control<QListView>(w, "List1");
    const int rows = list->model()->rowCount();
    // With no list or an empty one, the pick is counted and passes.
    if (list->isHidden() || rows == 0) {
        note(QStringLiteral("pick (no list)"));
        return {};
    }
    const QModelIndex index = list->model()->index(std::uniform_int_distribution<int>(0, rows - 1)(rng_), 0);
    const QString word = index.data().toString();
    note(QStringLiteral("pick"), word);
    // Scrolling first makes visualRect give an on-screen cell for any row; the press and release
    // then go straight to the viewport at its centre.
    list->scrollTo(index);
    const QRect item = list->visualRect(index);
    QWidget* viewport = list->viewport();
    const QPointF at = QRectF(item).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);

    // A pick must hide the list. If the print button then shows, Text2 must begin with the word on
    // its own line, with CRLF turned to LF first.
    if (!list->isHidden())
        return QStringLiteral("the list stays after a pick of ") + word;
    const QString shown = control<QPlainTextEdit>(w, "Text2")->toPlainText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (w->button(LireSonge::kPrintButton)->isVisible() && !shown.startsWith(word + u'\n'))
        return QStringLiteral("a pick of %1 shows %2").arg(word, shown.left(80));
    return {};
}

QString Soak::print()
{
    LireSonge* w = window();
    // Counted but passed when the print button is hidden.
    if (!w->button(LireSonge::kPrintButton)->isVisible()) {
        note(QStringLiteral("print (no button)"));
        return {};
    }
    note(QStringLiteral("print"));
    // The shown controls are read first, so the check afterwards shows that printing left the
    // window as it was.
    const QStringList before = shownControls(*w);
    w->Toolbar1_ButtonClick(LireSonge::kPrintButton);
    QFile log(QStringLiteral("Texte2.txt"));
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("no Texte2.txt after a print");
    const QByteArray logged = log.readAll();
    // The log must start with two CRLF pairs, hold more than those four bytes and end with CRLF. A
    // bad log is reported by its first 80 bytes in hex.
    if (!logged.startsWith("\r\n\r\n") || logged.size() <= 4 || !logged.endsWith("\r\n"))
        return QStringLiteral("Texte2.txt after a print: ") + QString::fromLatin1(logged.left(80).toHex(' '));
    // The print form must be unloaded once the print returns.
    if (program_.windows.isLoaded(QStringLiteral("ImprimeR")))
        return QStringLiteral("the print form stays loaded");
    if (shownControls(*w) != before)
        return QStringLiteral("printing changed the window: ") + shownControls(*w).join(u' ');
    return {};
}

QString Soak::help()
{
    note(QStringLiteral("help"));
    const qsizetype before = documents_.size();
    window()->Toolbar1_ButtonClick(6);
    const QString expected = inLanguage(program_.Langue, QStringLiteral("Songe.html"), QStringLiteral("Songeeng.html"));
    // Button 6 must open exactly one document, the one inLanguage picks for the current language
    // between Songe.html and Songeeng.html.
    if (documents_.size() != before + 1 || documents_.last() != expected)
        return QStringLiteral("help opened %1 instead of %2").arg(documents_.mid(before).join(u','), expected);
    return {};
}

QString Soak::changeLanguage()
{
    // Each real language appears twice, so it comes up more often. The rest are near misses: wrong
    // case, a leading space, a quote, a comma, another language, and an empty string.
    static const QStringList choices = {
        "Français", "English", "Français", "English", "français", " Français", "Fran\"çais", "Fran,çais", "Deutsch", "",
    };
    const QString choice = choices[std::uniform_int_distribution<qsizetype>(0, choices.size() - 1)(rng_)];
    note(QStringLiteral("language"), choice);
    window()->Toolbar1_ButtonClick(12);
    QWidget* language = program_.windows.window(QStringLiteral("Language"));
    // Button 12 must put the Language window in place of the dictionary window.
    if (!language || window())
        return QStringLiteral("the language window did not replace the dictionary window");
    control<QComboBox>(language, "Combo1")->setEditText(choice);
    click(control(language, "Command1"));
    LireSonge* w = window();
    // After Command1 the dictionary window must be back with the Language window unloaded, showing
    // only Label1, Text2 and Print.
    if (!w || program_.windows.isLoaded(QStringLiteral("Language")))
        return QStringLiteral("the dictionary window did not come back");
    if (shownControls(*w) != QStringList{"Label1", "Text2", "Print"})
        return QStringLiteral("after a language change: ") + shownControls(*w).join(u' ');
    return {};
}

void Soak::typeOnly()
{
    LireSonge* w = window();
    const QString text = hostileText(rng_, false);
    note(QStringLiteral("keys"), text);
    // Types into whichever boxes are visible, without pressing Enter.
    for (const char* name : {"Text1", "Text3"}) {
        if (auto* box = control<QLineEdit>(w, name); !box->isHidden())
            typeKeys(box, text);
    }
}

void Soak::otherButton()
{
    // Or-ing with 1 leaves -1 and the odd numbers 1 to 13: 0 becomes 1, 4 becomes 5, and 13 stays
    // 13.
    const int index = std::uniform_int_distribution<int>(-1, 13)(rng_) | 1;  // separators and beyond
    note(QStringLiteral("no command"), QString::number(index));
    window()->Toolbar1_ButtonClick(index);
}

}  // namespace songe::test
