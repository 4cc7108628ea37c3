/*
 * Drives the dictionary window through its Toolbar1_ButtonClick handler and through mouse clicks,
 * then checks what the user sees and what is written to disk. The checks cover which controls are
 * shown, the captions in each language, the read-me copied to Texte.txt, help documents and the
 * messages when they fail, printing into Texte2.txt, the End and Language commands, the title's
 * border, and how Text2 is laid out. Each test writes the data files and Langue.dat and then loads
 * the Menu window, which brings up the dictionary window. Tests that loop over languages or
 * missing files make a fresh TestProgram per case, so the recorded documents and messages belong
 * to that case alone.
 */
#include "dictionary/liresonge.h"
#include "support/recordingprinter.h"
#include "support/printto.h"
#include "support/testprogram.h"
#include "shell/twips.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace songe {
namespace {

using test::TestProgram;

// The dictionary window's controls that the user sees, besides the toolbar.
QStringList shownControls(QWidget* window)
{
    // Uses the hidden flag, so a control counts as shown even before its window is on screen; a
    // name with no matching control is left out of the list.
    QStringList shown;
    for (const char* name : {"Label1", "Text1", "Label2", "Text2", "List1", "Label3", "Label4", "Label5", "Text3", "Label6"}) {
        auto* control = window->findChild<QWidget*>(QLatin1String(name));
        if (control && !control->isHidden())
            shown << QLatin1String(name);
    }
    return shown;
}

QStringList buttonCaptions(LireSonge* window)
{
    QStringList captions;
    // Odd buttons are separators, so stepping by 2 from 2 collects only the command captions.
    for (int i = 2; i <= LireSonge::kButtonCount; i += 2)
        captions << window->button(i)->text();
    return captions;
}

class LireSongeTest : public testing::Test {
protected:
    LireSonge* loadDictionaryWindow(const QByteArray& langue)
    {
        t_.writeData();
        test::writeBytes("Langue.dat", langue);
        t_.program.windows.load("Menu");
        return t_.window<LireSonge>("LireSonge");
    }
    TestProgram t_;
};

TEST_F(LireSongeTest, LoadShowsTheReadMeAndWritesItToTexteTxt)
{
    LireSonge* w = loadDictionaryWindow("English\r\n");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shownControls(w), (QStringList{"Label1", "Text2"}));
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("Text2")->toPlainText(), QStringLiteral("READ ME\nThe dictionary of dreams.\n"));
    // Texte.txt holds the same text with CRLF line ends and one more empty line than the text box
    // shows.
    EXPECT_EQ(test::fileBytes("Texte.txt"), QByteArray("READ ME\r\nThe dictionary of dreams.\r\n\r\n"));
    EXPECT_EQ(buttonCaptions(w), (QStringList{"WORDS to SEARCH FOR", "LIST OF WORDS", "READ ME", "To PRINT", "END", "LANGUAGE"}));
    for (int i = 1; i <= LireSonge::kButtonCount; ++i)
        EXPECT_EQ(w->button(i)->isSeparator(), i % 2 == 1) << i;
    EXPECT_TRUE(w->button(LireSonge::kPrintButton)->isVisible());

    // Text2 spans the window's whole width, 50 twips in from each side.
    auto* text2 = w->findChild<QPlainTextEdit*>("Text2");
    // 50 twips at 15 twips a pixel is 3.33, which lands on 3 pixels; the width loses 100 twips,
    // 6.67 pixels, and is compared to within one pixel.
    EXPECT_EQ(text2->x(), 3);
    EXPECT_NEAR(text2->width(), w->width() - 100 / 15.0, 1);
}

TEST_F(LireSongeTest, FrenchCaptions)
{
    LireSonge* w = loadDictionaryWindow("Fran\xE7" "ais\r\n");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(buttonCaptions(w), (QStringList{"MOTS RECHERCHER", "LISTE DES MOTS", "LISEZ MOI", "IMPRIMER", "FIN", "LANGUAGE"}));
    EXPECT_EQ(w->findChild<QLabel*>("Label4")->text(), QStringLiteral("Tous les Mots"));
    EXPECT_EQ(w->findChild<QLabel*>("Label5")->text(), QStringLiteral("Une Lettre"));
    EXPECT_EQ(test::fileBytes("Texte.txt"), QByteArray("LISEZ-MOI\r\nLe dictionnaire des songes.\r\n\r\n"));
}

TEST_F(LireSongeTest, HelpOpensTheDocumentOfTheLanguage)
{
    // French opens Songe.html and English opens Songeeng.html; the line spelled in capitals also
    // gets the English document, so the choice depends on the exact spelling.
    const struct { QByteArray langue; const char* document; } cases[] = {
        {"Fran\xE7" "ais\r\n", "Songe.html"},
        {"English\r\n", "Songeeng.html"},
        {"FRAN\xC7" "AIS\r\n", "Songeeng.html"},
    };
    for (const auto& c : cases) {
        TestProgram t;
        t.writeData();
        test::writeBytes("Langue.dat", c.langue);
        t.program.windows.load("Menu");
        // Button 6 is the read-me command; with a fresh program per case, documents holds only
        // this case's opening.
        t.window<LireSonge>("LireSonge")->Toolbar1_ButtonClick(6);
        ASSERT_EQ(t.documents.size(), 1);
        EXPECT_TRUE(t.documents[0].isLocalFile());
        EXPECT_EQ(t.documents[0].toLocalFile(), t.dir.file(QLatin1String(c.document)));
    }
}

TEST_F(LireSongeTest, HelpThatCannotOpenIsToldAndTheProgramGoesOn)
{
    LireSonge* w = loadDictionaryWindow("English\r\n");
    // With the viewer set to fail, the first press is reported; removing the file then makes the
    // second press report that the file is missing. Two messages result but only one recorded
    // document.
    t_.viewerStarts = false;
    w->Toolbar1_ButtonClick(6);
    QFile::remove("Songeeng.html");
    w->Toolbar1_ButtonClick(6);
    ASSERT_EQ(t_.messages.size(), 2);
    EXPECT_TRUE(t_.messages[0].contains("Songeeng.html")) << t_.messages[0].toStdString();
    EXPECT_TRUE(t_.messages[1].contains("Songeeng.html: no such file")) << t_.messages[1].toStdString();
    EXPECT_EQ(t_.documents.size(), 1);
    // Neither failure closes the dictionary window.
    EXPECT_TRUE(t_.program.windows.isLoaded("LireSonge"));
}

TEST_F(LireSongeTest, FocusReachingTheWordListPicksNothingButTheArrowKeysDo)
{
    LireSonge* w = loadDictionaryWindow("English\r\n");
    // Button 4 shows the two listing choices, and clicking Label4 shows the list of all words.
    w->Toolbar1_ButtonClick(4);
    QTest::mouseClick(w->findChild<QLabel*>("Label4"), Qt::LeftButton);
    auto* list = w->findChild<QListView*>("List1");
    ASSERT_FALSE(list->isHidden());
    // A Tab focus reason imitates reaching the list by keyboard; processEvents lets any queued
    // reaction run before the checks.
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->isHidden());
    // Text2 is still empty, which shows that focus alone picked no word.
    EXPECT_TRUE(w->findChild<QPlainTextEdit*>("Text2")->toPlainText().isEmpty());

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(list->isHidden());
    // The focus put the cursor on CAT without picking it; Down moves on to DOG and picks it.
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("Text2")->toPlainText(), QStringLiteral("DOG\n\nA dog."));
}

TEST_F(LireSongeTest, PrintStartsTheLogAfreshAndSaysWhenThereIsNoPrinter)
{
    LireSonge* w = loadDictionaryWindow("Fran\xE7" "ais\r\n");
    test::writeBytes("Texte2.txt", "old lines\r\n");
    // Button 8 prints. With no default printer, Texte2.txt is still rewritten to two empty lines
    // and loses its old contents, and the only other result is the French message.
    w->Toolbar1_ButtonClick(8);
    EXPECT_EQ(test::fileBytes("Texte2.txt"), QByteArray("\r\n\r\n"));
    EXPECT_EQ(t_.messages, QStringList{QStringLiteral("Aucune imprimante par défaut : rien n'a été imprimé.")});
    EXPECT_FALSE(t_.program.windows.isLoaded("ImprimeR"));

    // With a printer the read-me is printed and logged, and nothing is said: the title of 9
    // characters at 3300 + 500 twips, the body at 1000, and the empty line that ends Texte.txt.
    t_.messages.clear();
    // Each call returns a new RecordingPrinter, so a default printer exists for the next press.
    t_.program.desktop.defaultPrinter = [] { return std::make_unique<RecordingPrinter>(); };
    w->Toolbar1_ButtonClick(8);
    EXPECT_TRUE(t_.messages.isEmpty()) << t_.messages.join('\n').toStdString();
    // 38 spaces stand for 3800 twips and 10 for 1000, one space per 100 twips.
    EXPECT_EQ(test::fileBytes("Texte2.txt"),
              QByteArray("\r\n\r\n" + QByteArray(38, ' ') + "LISEZ-MOI\r\n" + QByteArray(10, ' ')
                         + "Le dictionnaire des songes.\r\n" + QByteArray(10, ' ') + "\r\n"));
    EXPECT_FALSE(t_.program.windows.isLoaded("ImprimeR"));
}

TEST_F(LireSongeTest, SeparatorsAndUnknownIndexesDoNothing)
{
    LireSonge* w = loadDictionaryWindow("English\r\n");
    const QByteArray texte = test::fileBytes("Texte.txt");
    // Odd indexes are separators, while -1, 0, 13 and 99 lie outside the buttons. None of them may
    // change the shown controls, open a document, create Texte2.txt or rewrite Texte.txt.
    for (int index : {-1, 0, 1, 3, 5, 7, 9, 11, 13, 99}) {
        w->Toolbar1_ButtonClick(index);
        EXPECT_EQ(shownControls(w), (QStringList{"Label1", "Text2"})) << index;
    }
    EXPECT_TRUE(t_.documents.isEmpty());
    EXPECT_TRUE(t_.program.windows.isLoaded("LireSonge"));
    EXPECT_FALSE(QFile::exists("Texte2.txt"));
    EXPECT_EQ(test::fileBytes("Texte.txt"), texte);
}

TEST_F(LireSongeTest, EndClosesTheDictionaryAndEndsTheProgram)
{
    LireSonge* w = loadDictionaryWindow("English\r\n");
    QSignalSpy ended(&t_.program.windows, &WindowRegistry::programEnded);
    // The click goes to the toolbar's own widget for button 10, so the command runs as it does
    // from the mouse and not through a direct handler call.
    QTest::mouseClick(w->findChild<QToolBar*>("Toolbar1")->widgetForAction(w->button(10)), Qt::LeftButton);
    EXPECT_EQ(ended.count(), 1);
    // Ending clears BaseDico, unloads Menu and emits programEnded exactly once.
    EXPECT_EQ(t_.program.BaseDico, nullptr);
    EXPECT_FALSE(t_.program.windows.isLoaded("Menu"));
}

TEST_F(LireSongeTest, TheLanguageCommandBringsTheWindowBackInTheNewLanguage)
{
    LireSonge* w = loadDictionaryWindow("English\r\n");
    QWidget* menu = t_.window("Menu");
    // Button 12 stores 44 in Appelant, unloads the dictionary window and opens Language with
    // French selected.
    w->Toolbar1_ButtonClick(12);
    EXPECT_EQ(t_.program.Appelant, 44);
    EXPECT_FALSE(t_.program.windows.isLoaded("LireSonge"));
    auto* language = t_.window("Language");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->findChild<QComboBox*>("Combo1")->currentText(), QStringLiteral("Français"));

    // OK keeps the same Menu object and loads a new dictionary window in French on Songe.mdb,
    // showing the French read-me. Appelant is back to 0 afterwards.
    QTest::mouseClick(language->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(t_.window("Menu"), menu);
    auto* again = t_.window<LireSonge>("LireSonge");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->findChild<QLabel*>("Label1")->text(), QStringLiteral("INTERPRETATION DES SONGES"));
    EXPECT_EQ(t_.program.BaseDico->fileName(), QStringLiteral("Songe.mdb"));
    EXPECT_EQ(shownControls(again), (QStringList{"Label1", "Text2"}));
    EXPECT_EQ(test::fileBytes("Texte.txt"), QByteArray("LISEZ-MOI\r\nLe dictionnaire des songes.\r\n\r\n"));
    EXPECT_EQ(t_.program.Appelant, 0);
}

TEST_F(LireSongeTest, HelpFailuresAreToldInTheLanguage)
{
    // There are two messages per language: the first when the viewer fails to start, the second
    // after the document has been removed.
    const struct { QByteArray langue; const char* document; QStringList messages; } cases[] = {
        {"Fran\xE7" "ais\r\n", "Songe.html",
         {QStringLiteral("Impossible d'ouvrir le document d'aide Songe.html\u00A0: aucun visualiseur n'a pu être lancé"),
          QStringLiteral("Impossible d'ouvrir le document d'aide Songe.html\u00A0: ce fichier n'existe pas")}},
        {"English\r\n", "Songeeng.html",
         {QStringLiteral("Cannot open the help document Songeeng.html: no viewer could be started"),
          QStringLiteral("Cannot open the help document Songeeng.html: no such file")}},
    };
    for (const auto& c : cases) {
        TestProgram t;
        t.writeData();
        test::writeBytes("Langue.dat", c.langue);
        t.program.windows.load("Menu");
        t.viewerStarts = false;
        t.window<LireSonge>("LireSonge")->Toolbar1_ButtonClick(6);
        QFile::remove(QLatin1String(c.document));
        t.window<LireSonge>("LireSonge")->Toolbar1_ButtonClick(6);
        EXPECT_EQ(t.messages, c.messages);
        EXPECT_TRUE(t.program.windows.isLoaded("LireSonge"));
    }
}

TEST_F(LireSongeTest, TheTitleHasADarkBorderOfItsOwn)
{
    LireSonge* w = loadDictionaryWindow("English\r\n");
    auto* label1 = w->findChild<QLabel*>("Label1");
    // The label is rendered to an image, so the border is checked in painted pixels and not in
    // style settings.
    const QImage image = label1->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The border is one dark line on every side; the text stays green on light blue.
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() / 2),
                                QPoint(image.width() / 2, image.height() - 1), QPoint(0, image.height() / 2)}) {
        const QColor border = image.pixelColor(corner);
        EXPECT_LT(border.lightness(), 64) << corner.x() << "," << corner.y() << " " << border.name().toStdString();
    }
    // Two pixels in, past the one-pixel border, the label's own light-blue background shows.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(128, 128, 255));
    EXPECT_EQ(label1->palette().color(label1->foregroundRole()), QColor(0, 255, 0));
}

TEST_F(LireSongeTest, TheLanguageCommandLeavesNothingOnTheMainWindow)
{
    LireSonge* w = loadDictionaryWindow("English\r\n");
    QWidget* menu = t_.window("Menu");
    const Qt::WindowFlags flags = menu->windowFlags();
    w->Toolbar1_ButtonClick(12);
    QTest::mouseClick(t_.window("Language")->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    // After the language round trip, Menu keeps its window flags, lacks the
    // show-without-activating attribute and stays visible.
    EXPECT_FALSE(menu->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(menu->windowFlags(), flags);
    EXPECT_TRUE(menu->isVisible());
}

TEST_F(LireSongeTest, Text2IsSpannedAtLoadOnlyAndRecordedAtItsDesignBox)
{
    LireSonge* w = loadDictionaryWindow("English\r\n");
    // Text2 is fifth in the collection order, after the toolbar, Label1, Text1 and Label2.
    const auto design = [](double twipsValue) { return twips::fromPixels(twips::toPixels(twipsValue)); };
    // Text2 is recorded at its design box of 47 and 11775 twips, not at the spanned box it is
    // given at load.
    EXPECT_EQ(t_.program.zoom.TabLeft.at(4), design(47));
    EXPECT_EQ(t_.program.zoom.TabWidth.at(4), design(11775));

    auto* text2 = w->findChild<QPlainTextEdit*>("Text2");
    const QRect spanned = text2->geometry();
    // Narrowing the window leaves Text2 where it was, so the span is applied at load only.
    w->resize(w->width() - 100, w->height());
    EXPECT_EQ(text2->geometry(), spanned);
}

TEST(LireSongeMissingFiles, EndTheProgramWithAMessageNamingTheFile)
{
    // Each case removes one file after the data is written and then loads Menu. The single message
    // must name the file and say what failed in the case's language.
    const struct { QByteArray langue; const char* remove; const char* named; const char* words; } cases[] = {
        {"English\r\n", "Langue.dat", "Langue.dat", "Cannot read"},
        {"English\r\n", "Songeeng.mdb", "Songeeng.mdb", "Cannot open the dictionary"},
        {"English\r\n", "Songeeng.txt", "Songeeng.txt", "Cannot read"},
        {"Fran\xE7" "ais\r\n", "Songe.mdb", "Songe.mdb", "Impossible d'ouvrir le dictionnaire"},
        {"Fran\xE7" "ais\r\n", "Songe.txt", "Songe.txt", "Impossible de lire"},
    };
    for (const auto& c : cases) {
        TestProgram t;
        t.writeData();
        test::writeBytes("Langue.dat", c.langue);
        QFile::remove(QLatin1String(c.remove));
        QSignalSpy ended(&t.program.windows, &WindowRegistry::programEnded);
        t.program.windows.load("Menu");
        ASSERT_EQ(t.messages.size(), 1) << c.remove;
        EXPECT_TRUE(t.messages[0].contains(QLatin1String(c.named))) << t.messages[0].toStdString();
        EXPECT_TRUE(t.messages[0].contains(QString::fromUtf8(c.words))) << t.messages[0].toStdString();
        EXPECT_EQ(ended.count(), 1) << c.remove;
        // A failed load ends the program once, with a non-zero exit status.
        EXPECT_NE(t.program.windows.exitStatus(), 0) << c.remove;
    }
}

}  // namespace
}  // namespace songe
