/*
 * Shared fixture for the dictionary window tests: each test writes a scratch dictionary and
 * language file, loads the window through the program's window registry and drives it with toolbar
 * commands, mouse clicks and key events. Messages meant for the user are collected in messages_
 * instead, so tests can count them. Helpers find controls by object name and read back the list
 * model, captions and text boxes. open() must come before any helper, since every control lookup
 * goes through the loaded window w_.
 */
#pragma once

// The dictionary window driven as a user would: a scratch folder with a small dictionary,
// commands, clicks and keys. Shared by the word-list test files.
#include "dictionary/dictionarysource.h"
#include "dictionary/liresonge.h"
#include "dictionary/wordlists.h"
#include "shell/language.h"
#include "shell/program.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace songe::test {

// The rows cover edge cases: a leading space in " ARBRE", a missing and an all-blank name, a
// duplicate CHAT with two texts, lower-case letters in Zèbre, ÉCOLE filed under E and ÉTÉ under É,
// a record without text, and a CRLF inside an interpretation.
inline const std::vector<Row> kWords = {
    {"C", "CHATEAU", "Un château."},
    {"A", " ARBRE", "Un arbre."},
    {"C", "CHAT", "Premier chat."},
    {"Z", "Zèbre", "Un zèbre."},
    {"C", "CHAMEAU", "Un chameau.\r\nQui boit peu."},
    {"C", std::nullopt, "Sans nom."},
    {"B", "BOIS", "Du bois."},
    {"C", "   ", "Blanc."},
    {"A", "ABEILLE", "Une abeille."},
    {"Z", "ZOO", std::nullopt},
    {"C", "CHAT", "Second chat."},
    {"E", "ÉCOLE", "Une école."},
    {"E", "ETE", "Un été."},
    {"É", "ÉTÉ", "Sous É."},
};
// What Texte.txt holds right after the window opens: the text written to Songe.txt, followed by
// CRLF.
inline const QByteArray kReadMeTexte = "LISEZ-MOI\r\n";

// What the user sees of the dictionary window besides the toolbar, the print button included.
inline QStringList shown(LireSonge* w)
{
    QStringList names;
    // isHidden reads each widget's own flag, so the result does not depend on whether the window
    // is on screen; every name must exist as a child of the window.
    for (const char* name : {"Label1", "Text1", "Label2", "Text2", "List1", "Label3", "Label4", "Label5", "Text3", "Label6"}) {
        if (!w->findChild<QWidget*>(QLatin1String(name))->isHidden())
            names << QLatin1String(name);
    }
    if (w->button(LireSonge::kPrintButton)->isVisible())
        names << QStringLiteral("Print");
    return names;
}

class LireSongeWordsTest : public testing::Test {
protected:
    LireSongeWordsTest()
    {
        // Routes every user message into messages_ and registers how the registry builds the
        // dictionary window.
        program_.desktop.showMessage = [this](const QString& m) { messages_ << m; };
        program_.windows.define("LireSonge", [this] { return new LireSonge(program_); });
    }
    ~LireSongeWordsTest() override { close(); }

    LireSonge* open(const QString& langue = QStringLiteral("Français"), const std::vector<test::Row>& words = kWords)
    {
        // Closing first means each open() starts a fresh window over freshly written files.
        close();
        EXPECT_TRUE(languagefile::write(langue));
        test::makeDictionary("Songe.mdb", words);
        test::makeDictionary("Songeeng.mdb", words);
        test::writeBytes("Songe.txt", "LISEZ-MOI");
        test::writeBytes("Songeeng.txt", "READ ME");
        w_ = qobject_cast<LireSonge*>(program_.windows.load("LireSonge"));
        EXPECT_NE(w_, nullptr);
        return w_;
    }
    void close()
    {
        program_.windows.unload("LireSonge");
        // Flushes deferred deletions, so a window removed with deleteLater is really destroyed
        // before the next load.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w_ = nullptr;
    }

    template <class T = QWidget>
    T* control(const char* name) const { return w_->findChild<T*>(QLatin1String(name)); }
    QLineEdit* text1() const { return control<QLineEdit>("Text1"); }
    QLineEdit* text3() const { return control<QLineEdit>("Text3"); }
    QListView* list1() const { return control<QListView>("List1"); }
    // Reads column 0 of each model row directly, so it sees every row whatever the view has
    // scrolled to.
    QStringList list1Words() const
    {
        QStringList words;
        const QAbstractItemModel* model = list1()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            words << model->index(row, 0).data().toString();
        return words;
    }
    QString text2() const { return control<QPlainTextEdit>("Text2")->toPlainText(); }
    QString caption(const char* label) const { return control<QLabel>(label)->text(); }

    // Triggers a toolbar button by number; the tests use 2 for the word search and 4 for the word
    // lists.
    void command(int button) { w_->button(button)->trigger(); }
    void listAll()
    {
        command(4);
        QTest::mouseClick(control("Label4"), Qt::LeftButton);
    }
    // Clicking Label5 brings up the letter box, and Return submits what was typed into it.
    void listLetter(const QString& typed)
    {
        command(4);
        QTest::mouseClick(control("Label5"), Qt::LeftButton);
        type(text3(), typed);
        QTest::keyClick(text3(), Qt::Key_Return);
    }
    void search(const QString& typed)
    {
        command(2);
        type(text1(), typed);
        QTest::keyClick(text1(), Qt::Key_Return);
    }
    // Keys one by one; QTest::keyClicks cannot send accented ones.
    static void type(QWidget* box, const QString& keys)
    {
        // Iterating QChars splits any character outside the Basic Multilingual Plane into two
        // events, one per surrogate.
        for (QChar key : keys)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
    void pick(const QString& word)
    {
        // indexOf returns the first matching row, so for a duplicate such as CHAT the first entry
        // is the one clicked.
        const int row = int(list1Words().indexOf(word));
        // A failed ASSERT here returns only from pick, not from the calling test.
        ASSERT_GE(row, 0) << word.toStdString();
        const QRect item = list1()->visualRect(list1()->model()->index(row, 0));
        // visualRect is in viewport coordinates, so the click goes to the viewport at the row's
        // centre.
        QTest::mouseClick(list1()->viewport(), Qt::LeftButton, {}, item.center());
    }

    // Declared first, so it is built before program_ and destroyed after it.
    test::WorkDir dir_;
    Program program_;
    QStringList messages_;
    LireSonge* w_ = nullptr;
};

}  // namespace songe::test
