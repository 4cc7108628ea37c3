/*
 * Finds the dictionary window's controls by object name, judges what they show, and acts as a user
 * by sending synthetic key and mouse events straight to widgets. shownControls gives the visible
 * control names in a fixed order. stateFault takes the title out of that list and matches the
 * rest, joined by spaces, against the few states the window can be in, then checks the text that
 * state shows against the wording of the language. texteFault compares Texte.txt byte for byte
 * with Text2 once printing is offered. writeDictionaryFiles lays down the data files the window
 * reads by bare name from the current folder.
 */
#include "support/dictionarywindow.h"

#include "dictionary/dictionarysource.h"
#include "dictionary/liresonge.h"
#include "dictionary/wordlists.h"
#include "shell/language.h"
#include "shell/text.h"
#include "shell/textfile.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>

namespace songe::test {
namespace {

// Returns null when no child has that name, and the callers here dereference the result at once,
// so every name passed must exist in the window.
template <class W = QWidget>
W* control(const LireSonge& window, const char* name)
{
    return window.findChild<W*>(QLatin1String(name));
}

QString labelText(const LireSonge& window, const char* name) { return control<QLabel>(window, name)->text(); }

// Reads column 0 of every row of List1's model in model order, so the result is whatever list the
// window last filled.
QStringList list1Words(const LireSonge& window)
{
    QStringList words;
    const QAbstractItemModel* model = control<QListView>(window, "List1")->model();
    for (int row = 0; row < model->rowCount(); ++row)
        words << model->index(row, 0).data().toString();
    return words;
}

// Turns a check into this file's fault convention: an empty string when it holds, else the
// description.
QString expect(bool holds, const QString& what) { return holds ? QString() : what; }

}  // namespace

QStringList shownControls(const LireSonge& window)
{
    QStringList names;
    // The loop keeps this order, and stateFault compares the joined names as exact strings, so
    // reordering here changes every state it recognises; isHidden only reflects an explicit hide,
    // so a control counts as shown even while the window itself is off screen.
    for (const char* name : {"Label1", "Text1", "Label2", "Text2", "List1", "Label3", "Label4", "Label5", "Text3", "Label6"}) {
        if (!control(window, name)->isHidden())
            names << QLatin1String(name);
    }
    // The print button uses isVisible instead, which also needs every ancestor shown.
    if (window.button(LireSonge::kPrintButton)->isVisible())
        names << QStringLiteral("Print");
    return names;
}

QString stateFault(const LireSonge& window, const QString& langue)
{
    QStringList shown = shownControls(window);
    const QString all = shown.join(u' ');
    // removeOne both requires the title and takes it out, so the remaining names alone name the
    // state: "Label1 Text1 Label2" leaves "Text1 Label2", the search prompt.
    if (!shown.removeOne(QStringLiteral("Label1")))
        return QStringLiteral("the title is hidden: ") + all;
    const QString title = inLanguage(langue, QStringLiteral("INTERPRETATION DES SONGES"), QStringLiteral("INTERPRETATION OF DREAMS"));
    if (labelText(window, "Label1") != title)
        return QStringLiteral("the title is not in the language: ") + labelText(window, "Label1");

    const QString state = shown.join(u' ');
    const QString typed = control<QLineEdit>(window, "Text1")->text();
    // Accepts either language's word, e.g. " 19  Words" (one space, digits, two spaces); the
    // endsWith below then insists on the current language's word.
    static const QRegularExpression count(QStringLiteral("^ \\d+  (Mots|Words)$"));
    const QString countWord = inLanguage(langue, QStringLiteral("Mots"), QStringLiteral("Words"));
    if (state == QLatin1String("Text2 Print") || state == QLatin1String("Text2"))
        return {};  // an interpretation, the read-me, or a pick whose word has no record
    if (state == QLatin1String("Label4 Label5") || state == QLatin1String("Text3 Label6"))
        return {};
    if (state == QLatin1String("List1 Label3")) {
        const QString caption = labelText(window, "Label3");
        return expect(count.match(caption).hasMatch() && caption.endsWith(countWord), QStringLiteral("count caption ") + caption);
    }
    if (state == QLatin1String("Text1 Label2"))
        return expect(labelText(window, "Label2") == wordlists::searchPrompt(langue), QStringLiteral("prompt ") + labelText(window, "Label2"));
    if (state == QLatin1String("Label2")) {
        const QString message = wordlists::notFoundMessage(langue, typed);
        return expect(labelText(window, "Label2") == message, QStringLiteral("not-found message ") + labelText(window, "Label2"));
    }
    // The search list passes only with two or more words, each beginning with the typed text after
    // trimSpaces: typed " CHAT" seeks "CHAT", and CHAT, CHATEAU passes, while a list of one word
    // or none is a fault.
    if (state == QLatin1String("List1")) {
        const QStringList words = list1Words(window);
        const QString sought = text::trimSpaces(typed);
        bool matching = words.size() > 1;
        for (const QString& word : words)
            matching = matching && word.startsWith(sought);
        return expect(matching, QStringLiteral("search list for \"%1\": %2").arg(sought, words.join(u',')));
    }
    // Any other combination of visible controls is reported with the full list, title included.
    return QStringLiteral("no such state: ") + all;
}

QString texteFault(const LireSonge& window)
{
    // No claim about Texte.txt while the print button is hidden.
    if (!window.button(LireSonge::kPrintButton)->isVisible())
        return {};
    QString shown = control<QPlainTextEdit>(window, "Text2")->toPlainText();
    // Collapsing CR LF to LF first keeps existing CR LF from becoming CR CR LF: "a\r\nb\nc"
    // becomes "a\nb\nc", then "a\r\nb\r\nc".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    const QByteArray expected = textfile::toWindows1252(shown) + textfile::kLineEnd;
    const auto texte = textfile::readAll(QStringLiteral("Texte.txt"));
    if (!texte)
        return texte.error();
    // Both sides are shown as hex bytes so encoding and line-end differences are visible in the
    // fault.
    if (*texte != expected)
        return QStringLiteral("Texte.txt holds %1, Text2 shows %2")
            .arg(QString::fromLatin1(texte->toHex(' ')), QString::fromLatin1(expected.toHex(' ')));
    return {};
}

void typeKeys(QWidget* box, const QString& keys)
{
    // Iterating code points, not UTF-16 units, sends an astral character as one key event with
    // Qt::Key_unknown and the character as its text; the hidden check before each key stops the
    // rest once a typed key hides the box.
    for (const uint code : keys.toUcs4()) {
        if (box->isHidden())
            return;  // a typed Enter (Ctrl+M) may hide it
        const char32_t character = code;
        const QString text = QString::fromUcs4(&character, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(box, &release);
    }
}

void pressEnter(QWidget* box)
{
    if (box->isHidden())
        return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(box, &release);
}

// The press holds the left button and the release holds none, both at the centre in local
// coordinates with the matching global point.
void click(QWidget* control)
{
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &release);
}

QString writeDictionaryFiles(const QString& langue)
{
    using dictionarysource::Entry;
    // Lists of one, two and many words, a word twice, padded and accented words, a quote, markup,
    // characters Windows-1252 lacks, and interpretations over several lines.
    const auto word = [](const char* alpha, const char* nom, const char* texte) {
        return Entry{QString::fromUtf8(alpha), QString::fromUtf8(nom), QString::fromUtf8(texte), QString(), 0};
    };
    // The same entries go into both dictionaries, so either language finds the same words.
    const std::vector<Entry> words = {
        word("C", "CHATEAU", "Un château."), word("A", " ARBRE", "Un arbre."), word("C", "CHAT", "Premier chat."),
        word("Z", "Zèbre", "Un zèbre."), word("C", "CHAMEAU", "Un chameau.\r\nQui boit peu."),
        word("B", "BOIS", "Du bois."), word("C", "   ", "Blanc."), word("A", "ABEILLE", "Une abeille."),
        word("Z", "ZOO", ""), word("C", "CHAT", "Second chat."), word("E", "ÉCOLE", "Une école."),
        word("E", "ETE", "Un été."), word("É", "ÉTÉ", "Sous É."), word("X", "XYLOPHONE", "Un xylophone."),
        word("L", "L'ÉTÉ", "Avec une apostrophe."), word("'", "'QUOTE", "Sous l'apostrophe."),
        word("<", "<B>GRAS</B>", "<table><tr><td>balise</td></tr></table>"),
        word("O", "ŒUVRE", "Une œuvre ŝ ☃ 𝄞.\r\n\r\nFin."), word("G", "GÂTEAU ", "Avec une espace après."),
    };
    // The first failure is returned at once and the later files are not written.
    for (const char* file : {"Songe.mdb", "Songeeng.mdb"}) {
        if (auto written = dictionarysource::write(QLatin1String(file), words); !written)
            return written.error();
    }
    const struct { const char* name; QString text; } texts[] = {
        {"Songe.txt", QStringLiteral("LISEZ-MOI\r\nLe dictionnaire des songes : « rêves ».\r\n")},
        {"Songeeng.txt", QStringLiteral("READ ME\r\nThe dictionary of dreams.\r\n")},
        {"Songe.html", QStringLiteral("<p>Aide</p>")},
        {"Songeeng.html", QStringLiteral("<p>Help</p>")},
    };
    // Each text is converted to Windows-1252 before being written.
    for (const auto& t : texts) {
        if (auto written = textfile::replace(QLatin1String(t.name), textfile::toWindows1252(t.text)); !written)
            return written.error();
    }
    // Langue.dat comes last and holds the requested language.
    if (auto written = languagefile::write(langue); !written)
        return written.error();
    return {};
}

}  // namespace songe::test
