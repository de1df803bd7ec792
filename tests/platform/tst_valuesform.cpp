/*
 * Checks a form of limited fields at three levels: the problem text the form gives by itself, the
 * real dialog that edits it, and scripted answers given in place of a dialog. One form of three
 * fields feeds them all, so index 0 is the number, 1 the choice and 2 the text throughout. The
 * dialog and the scripted answers must refuse an outside number with the same sentence, and a
 * refused or cancelled scripted edit must leave the caller's form as it was. Scripted colours are
 * tried on their own at the end.
 */
#include "platform/Dialogs.h"
#include "platform/ValuesForm.h"
#include "platform/ValuesFormDialog.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace corvalith;

namespace {

// The starting values all lie within their limits, so a reported problem can only come from the
// value a test changes. The order of the add calls fixes the indexes the tests use.
ValuesForm zoomAndKind() {
    ValuesForm form;
    form.title = QStringLiteral("Zoom");
    form.add(ValueField::numberField(QStringLiteral("Percent"), 100, 25, 400))
        .add(ValueField::choiceField(QStringLiteral("Kind"), {"Left", "Centre", "Right"}, 0))
        .add(ValueField::textField(QStringLiteral("Note"), QString(), 5));
    return form;
}

} // namespace

class TestValuesForm : public QObject {
    Q_OBJECT
private slots:
    void limitsOfEachKind_data();
    void limitsOfEachKind();
    void realDialogRefusesUntilTheNumbersFit();
    void scriptedAnswersRefusedOrTaken();
    void scriptedColor();
};

void TestValuesForm::limitsOfEachKind_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("problem");
    // An empty problem means the value is accepted: both ends of the range, 25 and 400, belong to
    // it.
    QTest::newRow("number at its minimum") << 0 << QVariant(25.0) << QString();
    QTest::newRow("number at its maximum") << 0 << QVariant(400.0) << QString();
    QTest::newRow("number below") << 0 << QVariant(24.0)
                                  << QStringLiteral("Percent must be between 25 and 400.");
    QTest::newRow("number above") << 0 << QVariant(401.0)
                                  << QStringLiteral("Percent must be between 25 and 400.");
    // 100.5 lies between 25 and 400, so only the whole-number rule can refuse it.
    QTest::newRow("number with decimals it may not have")
        << 0 << QVariant(100.5) << QStringLiteral("Percent must be a whole number.");
    // Three entries have indexes 0 to 2, which makes 3 the first one past the end.
    QTest::newRow("choice outside the list")
        << 1 << QVariant(3) << QStringLiteral("Choose one of the entries of Kind.");
    QTest::newRow("text too long") << 2 << QVariant(QStringLiteral("abcdef"))
                                   << QStringLiteral("Note takes at most 5 characters.");
}

void TestValuesForm::limitsOfEachKind() {
    QFETCH(int, field);
    QFETCH(QVariant, value);
    QFETCH(QString, problem);
    ValuesForm form = zoomAndKind();
    ValueField& target = form.fields[field];
    if (target.kind == ValueField::Kind::Number)
        target.number = value.toDouble();
    else if (target.kind == ValueField::Kind::Choice)
        target.choice = value.toInt();
    else
        target.text = value.toString();
    QCOMPARE(form.problem(), problem);
}

void TestValuesForm::realDialogRefusesUntilTheNumbersFit() {
    ValuesFormDialog dialog(zoomAndKind());
    dialog.show();
    dialog.lineEdit(0)->setText(QStringLiteral("1000"));
    dialog.accept();
    QVERIFY(dialog.isVisible()); // refused
    // QDialog's result starts as Rejected, so this shows that the refused accept() never set it.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.problem(), QStringLiteral("Percent must be between 25 and 400."));
    dialog.lineEdit(0)->setText(QStringLiteral("ten"));
    dialog.accept();
    QVERIFY(dialog.isVisible());
    // Spaces around the number are tolerated: " 150 " is read back as 150.
    dialog.lineEdit(0)->setText(QStringLiteral(" 150 "));
    dialog.comboBox(1)->setCurrentIndex(2);
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const ValuesForm values = dialog.values();
    QCOMPARE(values.number(0), 150.0);
    QCOMPARE(values.choice(1), 2);
}

void TestValuesForm::scriptedAnswersRefusedOrTaken() {
    ScriptedDialogs dialogs;
    // Answers are used up in the order queued, one for each editValues call below.
    dialogs.expectValues(QVariantList{1000})
        .expectValues(std::nullopt)
        .expectValues(QVariantList{50, 1, QStringLiteral("ok")});
    ValuesForm form = zoomAndKind();
    QVERIFY(!Dialogs::instance().editValues(form)); // refused: out of limits
    QCOMPARE(form.number(0), 100.0);
    QCOMPARE(dialogs.refusals(),
             QStringList{QStringLiteral("Percent must be between 25 and 400.")});
    QVERIFY(!Dialogs::instance().editValues(form)); // cancelled
    QCOMPARE(form.number(0), 100.0);
    QVERIFY(Dialogs::instance().editValues(form));
    QCOMPARE(form.number(0), 50.0);
    QCOMPARE(form.choice(1), 1);
    QCOMPARE(form.text(2), QStringLiteral("ok"));
    // The refused and the cancelled calls are recorded too, hence 3 and not 1.
    QCOMPARE(dialogs.valuesForms().size(), 3);
    QCOMPARE(dialogs.prompts().last().text, QStringLiteral("Zoom"));
}

void TestValuesForm::scriptedColor() {
    ScriptedDialogs dialogs;
    dialogs.expectColor(QColor(Qt::red)).expectColor(std::nullopt);
    // Red differs from the black passed in, so the result must come from the script; a cancelled
    // choice gives no colour, not the black.
    QCOMPARE(Dialogs::instance().chooseColor(Qt::black, QStringLiteral("Font Color")),
             std::optional<QColor>(QColor(Qt::red)));
    QCOMPARE(Dialogs::instance().chooseColor(Qt::black, QStringLiteral("Font Color")),
             std::nullopt);
    QCOMPARE(dialogs.prompts().first().kind, ScriptedDialogs::Kind::Color);
}

QTEST_MAIN(TestValuesForm)
#include "tst_valuesform.moc"
