/*
 * Checks text that reaches the boxes by means other than single key presses: markup-like typed
 * text, text committed by an input method, and long pasted text. Each case runs through the shared
 * fixture and reads back the boxes and the Label2 caption.
 */
#include "ui/liresonge_words_fixture.h"

#include <QInputMethodEvent>

namespace songe {
namespace {

using test::LireSongeWordsTest;

TEST_F(LireSongeWordsTest, TypedTextIsShownAsTypedNeverAsMarkup)
{
    // Fifty unclosed table openings make deeply nested markup, which a rich-text label would have
    // to parse.
    QString nested = QStringLiteral("ch");
    for (int i = 0; i < 50; ++i)
        nested += QStringLiteral("<table><tr><td>");
    for (const QString& typed : {QStringLiteral("ch<b>gras</b>"), nested}) {
        open();
        search(typed);
        auto* label2 = control<QLabel>("Label2");
        ASSERT_EQ(label2->textFormat(), Qt::PlainText);
        // The search finds nothing, so Label2 quotes the typed text in upper case.
        EXPECT_EQ(label2->text(), " PAS DE  \"" + typed.toUpper() + "\"");
        // Laying the label out and drawing it must not read the text as markup.
        EXPECT_FALSE(label2->grab().isNull());
    }
    // Every label that can show data reads it as plain text.
    for (QLabel* label : w_->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

TEST_F(LireSongeWordsTest, TextComposedByAnInputMethodBecomesCapitalsInBothBoxes)
{
    const auto compose = [](QLineEdit* box, const QString& committed) {
        QInputMethodEvent event;
        event.setCommitString(committed);
        QCoreApplication::sendEvent(box, &event);
    };
    open();
    command(2);
    type(text1(), "r");
    compose(text1(), QStringLiteral("ê"));
    type(text1(), "v");
    // A commit of two characters, eé, is upper-cased as a whole, giving EÉ after RÊV.
    compose(text1(), QStringLiteral("eé"));
    EXPECT_EQ(text1()->text(), "RÊVEÉ");

    command(4);
    QTest::mouseClick(control("Label5"), Qt::LeftButton);
    compose(text3(), QStringLiteral("â"));
    EXPECT_EQ(text3()->text(), "Â");
}

TEST_F(LireSongeWordsTest, PastedTextLongerThanTheDefaultLimitIsTakenWhole)
{
    open(QStringLiteral("English"));
    // 2 + 40000 = 40002 characters, more than the 32767 that QLineEdit accepts by default.
    const QString pasted = QStringLiteral("ch") + QString(40000, u'z');
    command(2);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text1()->text(), pasted);
    QTest::keyClick(text1(), Qt::Key_Return);
    EXPECT_EQ(caption("Label2"), " NOT OF  \"" + pasted + "\"");

    command(4);
    QTest::mouseClick(control("Label5"), Qt::LeftButton);
    QTest::keyClick(text3(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text3()->text(), pasted);
}

}  // namespace
}  // namespace songe
