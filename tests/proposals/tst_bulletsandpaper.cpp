// The Bullets and Paper Size dialogs: what each choice sends to the editor they act on.
#include "platform/CommandButton.h"
#include "platform/NumberBox.h"
#include "platform/OptionButton.h"
#include "proposals/BulletBox.h"
#include "proposals/BulletOption.h"
#include "proposals/PaperSizeOption.h"
#include "proposals/ProposalGlobals.h"
#include "proposals/frmbullet.h"
#include "proposals/frmsize.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/editor/RichTextEditor.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace corvalith;

namespace {

// Reads the paragraph at the editor's cursor, not the dialog's own format, so the tests see what
// reached the document. Empty when that paragraph has no numbering.
std::optional<ParagraphNumbering> numberingOf(const RichTextEditor& editor) {
    return ParagraphNumbering::of(editor.textCursor().blockFormat());
}

} // namespace

class TestBulletsAndPaper : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and every data row. The bullet target is shared program
    // state, while the editor it is set to lives only as long as one test, so nothing may carry
    // over.
    void init() { ProposalGlobals::instance().reset(); }
    void bulletFormats_data();
    void bulletFormats();
    void actsOnTheTargetOnly();
    void closeBoxAppliesNothing();
    void bulletsOffTakesBackTheirRoom_data();
    void bulletsOffTakesBackTheirRoom();
    void startingNumberIsSixteenBit();
    void paperSizes_data();
    void paperSizes();
};

// The clicks are option indexes pressed in order, with 12 for on and 13 for off. In these rows a
// symbol gives kind -1 and its own index as style, and a numbering gives kind 0 and its index less
// 7: option 10 becomes style 10 - 7 = 3. The on column holds -1 for on and 0 for off.
void TestBulletsAndPaper::bulletFormats_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("starting"); // "" leaves the box as it opened
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("style");
    QTest::newRow("at open, Close: off") << QList<int>{} << "" << 0 << -1 << 1 << 0;
    QTest::newRow("Uppercase Roman, on") << QList<int>{10, 12} << "" << -1 << 0 << 1 << 3;
    QTest::newRow("Check Symbol, on") << QList<int>{6, 12} << "" << -1 << -1 << 1 << 6;
    // On is pressed before the style here, so the order of the two must not matter.
    QTest::newRow("Starting # after a style set 1")
        << QList<int>{12, 7} << "5" << -1 << 0 << 5 << 0;
    // Off clears only the on value: kind 0, start 3 and style 9 - 7 = 2 are still reported.
    QTest::newRow("Lowercase Alpha, turned on then off")
        << QList<int>{9, 12, 13} << "3" << 0 << 0 << 3 << 2;
    // The later symbol replaces the numbering entirely, so kind goes back to -1 and style is 2,
    // not 11 - 7 = 4.
    QTest::newRow("a symbol after a numbering")
        << QList<int>{11, 2, 12} << "" << -1 << -1 << 1 << 2;
    // "empty" is a marker for clearing the box, not text to type. A cleared box counts as 0, not
    // as the 1 it opened with.
    QTest::newRow("an empty box starts at 0") << QList<int>{8, 12} << "empty" << -1 << 0 << 0 << 1;
}

// Follows one row from the clicks to the dialog's format, then to the paragraph in the target
// editor, so a right format that is applied wrongly still fails.
void TestBulletsAndPaper::bulletFormats() {
    QFETCH(QList<int>, clicks);
    QFETCH(QString, starting);
    QFETCH(int, on);
    QFETCH(int, kind);
    QFETCH(int, start);
    QFETCH(int, style);
    RichTextEditor editor;
    editor.setDocumentText(QStringLiteral("First"));
    ProposalGlobals::instance().setBulletTarget(&editor);
    frmbullet dialog;
    QCOMPARE(dialog.format().on, 0);
    QCOMPARE(dialog.format().kind, -1);
    QCOMPARE(dialog.format().start, 1);
    for (const int option : clicks)
        dialog.optbullet(option)->setValue(true);
    if (starting == "empty")
        dialog.fplbullet(BulletBox::Start)->clear();
    else if (!starting.isEmpty())
        dialog.fplbullet(BulletBox::Start)->setText(starting);
    dialog.vbtbullets->click();
    QVERIFY(!dialog.isVisible());
    // The button only hides the dialog; the object is still there, so its format can be read after
    // closing.
    QCOMPARE(int(dialog.format().on), on);
    QCOMPARE(int(dialog.format().kind), kind);
    QCOMPARE(int(dialog.format().start), start);
    QCOMPARE(int(dialog.format().fourth), 0);
    QCOMPARE(int(dialog.format().style), style);
    const auto numbering = numberingOf(editor);
    // Presence follows the on value alone. The row turned on then off keeps kind 0 in the format,
    // yet its paragraph must have no numbering.
    QCOMPARE(numbering.has_value(), on != 0);
    if (numbering) {
        QCOMPARE(numbering->kind, kind == -1 ? ParagraphNumbering::Kind::Bullet
                                             : ParagraphNumbering::Kind::Numbering);
        QCOMPARE(numbering->style, style);
        QCOMPARE(numbering->start, start);
    }
}

// Two editors with text are open to change, but only one is the target, so bullets landing in the
// wrong one would show.
void TestBulletsAndPaper::actsOnTheTargetOnly() {
    RichTextEditor view;
    RichTextEditor designer;
    view.setDocumentText(QStringLiteral("View"));
    designer.setDocumentText(QStringLiteral("Designer"));
    ProposalGlobals::instance().setBulletTarget(&view);
    frmbullet dialog;
    dialog.optbullet(BulletOption::Round)->setValue(true);
    dialog.optbullet(BulletOption::TurnOn)->setValue(true);
    // Built here only to be pictured; none of its buttons is pressed in this test.
    frmsize paper(view);
    // Pictures are taken only when the variable names a folder. The folder must already exist, as
    // saving does not create it and a failed save fails the test.
    if (const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS"); !folder.isEmpty()) {
        QVERIFY(dialog.grab().save(folder + "/bullets.png"));
        QVERIFY(paper.grab().save(folder + "/paper-size.png"));
    }
    dialog.vbtbullets->click();
    QVERIFY(numberingOf(view));
    QVERIFY(!numberingOf(designer));
    // Close with bullets left unset switches them off on the target.
    frmbullet again;
    again.vbtbullets->click();
    QVERIFY(!numberingOf(view));
}

// Closing the window itself must drop the choices, unlike the Close button, which applies them.
// Both dialogs are given a choice first, so there is something to lose.
void TestBulletsAndPaper::closeBoxAppliesNothing() {
    RichTextEditor editor;
    editor.setDocumentText(QStringLiteral("Kept"));
    ProposalGlobals::instance().setBulletTarget(&editor);
    frmbullet dialog;
    dialog.show();
    dialog.optbullet(BulletOption::Decimal)->setValue(true);
    dialog.optbullet(BulletOption::TurnOn)->setValue(true);
    QVERIFY(dialog.close());
    QVERIFY(!numberingOf(editor));

    frmsize paper(editor);
    paper.show();
    paper.optsize(PaperSizeOption::Legal)->setValue(true);
    QVERIFY(paper.close());
    // A new editor already has the Letter height, so this height means the Legal choice was not
    // applied.
    QCOMPARE(editor.document().page().height, frmsize::LetterHeight);
}

// Each list is the dialog's sessions, each a style option then On (12) or Off (13), and Close.
void TestBulletsAndPaper::bulletsOffTakesBackTheirRoom_data() {
    QTest::addColumn<qreal>("margin"); // the paragraph's left margin before, in 1/96 in
    QTest::addColumn<QList<int>>("sessions");
    // The margin expected after the last session, before bullets go off: 0.25 in at 96 to the inch
    // is 24.
    QTest::addColumn<qreal>("whileOn");
    QTest::newRow("flush left: 0.25 in made, then taken back") << 0.0 << QList<int>{0, 12} << 24.0;
    // The second session changes a symbol to a numbering, and the margin must stay 24 instead of
    // growing to 48.
    QTest::newRow("another style while on keeps one room")
        << 0.0 << QList<int>{0, 12, 7, 12} << 24.0;
    // Switching off must not take 24 from a margin that was there before, which would leave 72.
    QTest::newRow("already indented: nothing made, nothing taken")
        << 96.0 << QList<int>{2, 12} << 96.0;
}

void TestBulletsAndPaper::bulletsOffTakesBackTheirRoom() {
    QFETCH(qreal, margin);
    QFETCH(QList<int>, sessions);
    QFETCH(qreal, whileOn);
    RichTextEditor editor;
    editor.setDocumentText(QStringLiteral("First point"));
    QTextCursor cursor = editor.textCursor();
    QTextBlockFormat start = cursor.blockFormat();
    start.setLeftMargin(margin);
    cursor.setBlockFormat(start);
    ProposalGlobals::instance().setBulletTarget(&editor);
    const auto leftMargin = [&editor] {
        return editor.document().body()->begin().blockFormat().leftMargin();
    };
    // Steps through the list in pairs, style then on or off. Each pair gets a new dialog, so
    // knowing whether room was made cannot depend on one dialog object staying alive.
    for (int i = 0; i + 1 < sessions.size(); i += 2) {
        frmbullet dialog;
        dialog.optbullet(sessions[i])->setValue(true);
        dialog.optbullet(sessions[i + 1])->setValue(true);
        dialog.vbtbullets->click();
    }
    QVERIFY(numberingOf(editor));
    QCOMPARE(leftMargin(), whileOn);
    frmbullet off;
    off.optbullet(BulletOption::TurnOff)->setValue(true);
    off.vbtbullets->click();
    QVERIFY(!numberingOf(editor));
    // Back to exactly the margin set at the start: 24 returns to 0, and 96 stays 96.
    QCOMPARE(leftMargin(), margin);
    // Restricted to the flush-left row with one session, so the other rows do not overwrite the
    // picture.
    if (const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
        !folder.isEmpty() && margin == 0 && sessions.size() == 2) {
        editor.resize(480, 160);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(editor.grab().save(folder + QStringLiteral("/bullets-turned-off.png")));
    }
}

void TestBulletsAndPaper::startingNumberIsSixteenBit() {
    frmbullet dialog;
    NumberBox* box = dialog.fplbullet(BulletBox::Start);
    QCOMPARE(box->minimum(), 0.0);
    QCOMPARE(box->maximum(), 32767.0);
    box->setValue(40000); // code may write past the range; the start stays 16-bit
    dialog.vbtbullets->click();
    // The start stops at the largest signed 16-bit value. Plain narrowing would wrap 40000 to
    // 40000 - 65536 = -25536.
    QCOMPARE(int(dialog.format().start), 32767);
}

// A height of 18000 marks the rows where the editor must keep the size the test gave it. Button 0
// is OK and 1 is Cancel.
void TestBulletsAndPaper::paperSizes_data() {
    QTest::addColumn<int>("choice"); // -1 none
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("height");
    QTest::newRow("Letter, OK") << 0 << 0 << frmsize::LetterHeight;
    QTest::newRow("Legal, OK") << 1 << 0 << frmsize::LegalHeight;
    QTest::newRow("OK with no choice only closes") << -1 << 0 << 18000;
    QTest::newRow("Legal, Cancel") << 1 << 1 << 18000;
}

void TestBulletsAndPaper::paperSizes() {
    QFETCH(int, choice);
    QFETCH(int, button);
    QFETCH(int, height);
    RichTextEditor editor;
    RichTextEditor other;
    editor.setPaperSize(11000, 18000);
    frmsize dialog(editor);
    dialog.show();
    // Neither size is preselected when the dialog opens, which is why OK without a choice has
    // nothing to apply.
    QVERIFY(!dialog.optsize(PaperSizeOption::Letter)->value());
    QVERIFY(!dialog.optsize(PaperSizeOption::Legal)->value());
    if (choice >= 0)
        dialog.optsize(choice)->setValue(true);
    dialog.vbtsize(button)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(editor.document().page().height, height);
    // An applied choice sets the width as well, the same one for Letter and Legal; otherwise the
    // 11000 set above remains.
    QCOMPARE(editor.document().page().width, height == 18000 ? 11000 : frmsize::Width);
    // The second editor was never handed to the dialog, so it must still have the height of a new
    // document.
    QCOMPARE(other.document().page().height, RichDocument().page().height);
}

QTEST_MAIN(TestBulletsAndPaper)
#include "tst_bulletsandpaper.moc"
