// What the user types into a number box: what it takes, what it holds meanwhile, and what it
// says when the user leaves it with what it cannot take.
#include "FocusWindow.h"
#include "platform/NumberBox.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <limits>

using namespace corvalith;

// Both tests type through the editor rather than writing values, because the range and the
// decimals bind the user and not the program. A refused entry stays visible, while text() goes on
// giving the value from before the entry.
class TestNumberTyping : public QObject {
    Q_OBJECT
private slots:
    // The typing test switches to German, which would otherwise stay the default for the tests
    // after it.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void typingIsShapedByDecimalsAndRange();
    void typedTextIsCheckedOnLeaving_data();
    void typedTextIsCheckedOnLeaving();
};

// Watches one entry key by key with 2 decimals and a range of 0 to 100, starting from 7. The value
// follows the keys while the text is acceptable and falls back to 7 when it is not.
void TestNumberTyping::typingIsShapedByDecimalsAndRange() {
    QLocale::setDefault(QLocale::German);
    // Declared before the window so that it outlives the box whose signal appends to it.
    QList<QString> seen;
    FocusWindow window;
    auto* box = new NumberBox;
    window.layout->addWidget(box);
    QVERIFY(window.show());
    box->setDecimals(2);
    box->setRange(0, 100);
    box->setValue(7);
    box->setFocus();
    // The first key then replaces the 7, which is why the list begins with 1 and not with 71 or
    // 17.
    box->editor()->selectAll();

    // Connected after the write of 7, so the list holds just what typing causes.
    connect(box, &NumberBox::changed, this, [&] { seen.append(box->text()); });
    QTest::keyClicks(box->editor(), "12.34");
    // "12." is still 12: no change, no event.
    QCOMPARE(seen, (QList<QString>{"1", "12", "12.3", "12.34"}));
    // Past what the box takes, the text stands as typed and the value is the one from before
    // the entry, so nothing reads a cut number while the user has not left the box.
    QTest::keyClicks(box->editor(), "5");
    // A third decimal is neither swallowed nor rounded on screen.
    QCOMPARE(box->editor()->text(), QStringLiteral("12.345"));
    QCOMPARE(box->text(), QStringLiteral("7"));
    // Taking the extra digit away makes the text acceptable again, and the value follows at once.
    QTest::keyClick(box->editor(), Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("12.34"));
    box->editor()->clear();
    QTest::keyClicks(box->editor(), "1000");
    QCOMPARE(box->editor()->text(), QStringLiteral("1000"));
    QCOMPARE(box->text(), QStringLiteral("7"));
    // The 7 was written before the handler was connected, so its presence here shows that falling
    // back is itself raised as a change.
    QCOMPARE(seen.last(), QStringLiteral("7"));

    // Code writes are not limited by the range.
    box->setValue(250.125);
    QCOMPARE(box->text(), QStringLiteral("250.125"));
}

// Each row starts from 12, types a text over it and leaves. An empty message means the entry is
// accepted without a word; otherwise the message is shown and 12 is kept, even where 12 itself
// lies outside the row's range, as with 0.5 to 1.
void TestNumberTyping::typedTextIsCheckedOnLeaving_data() {
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept"); // the box's text after leaving
    QTest::addColumn<QString>("message");
    // The largest double stands for no limit on that side, and its negative does so for the
    // minimum. The message then names the one real limit, as in "at least 0", instead of printing
    // a huge number.
    const double none = std::numeric_limits<double>::max();
    const QString notANumber =
        QStringLiteral("Rate: \"%1\" is not a number. Type decimals after a point, as in 0.15, "
                       "and no other characters.");
    QTest::newRow("in range") << 8.0 << 72.0 << -1 << "30"
                              << "30"
                              << "";
    QTest::newRow("below the minimum") << 8.0 << 72.0 << -1 << "5"
                                       << "12"
                                       << "Rate must be between 8 and 72.";
    // The entry passes through "0" and "0.", both below 0.5, before it reaches 0.6. Checking on
    // leaving is what lets the user get there.
    QTest::newRow("leading zero below a minimum of 0.5") << 0.5 << 1.0 << 2 << "0.6"
                                                         << "0.6"
                                                         << "";
    QTest::newRow("a point alone") << 0.5 << 1.0 << 2 << "."
                                   << "12" << notANumber.arg(".");
    // The minus must be typeable although nothing negative fits, so that the user is told why
    // instead of ending up with 48000.
    QTest::newRow("minus below a minimum of 0") << 0.0 << none << -1 << "-48000"
                                                << "12"
                                                << "Rate must be at least 0.";
    QTest::newRow("above a negative maximum") << -none << -5.0 << -1 << "-1"
                                              << "12"
                                              << "Rate must be at most -5.";
    // A comma followed by two digits is no thousands group. Dropping it would turn 0,15 into 15.
    QTest::newRow("comma as decimal point") << 0.0 << none << -1 << "0,15"
                                            << "12" << notANumber.arg("0,15");
    // Three digits follow the comma, so it is taken as grouping and left out of the stored text.
    QTest::newRow("comma between thousands") << 0.0 << none << -1 << "1,234.5"
                                             << "1234.5"
                                             << "";
    QTest::newRow("millions") << 0.0 << none << -1 << "12,345,678"
                              << "12345678"
                              << "";
    QTest::newRow("group of two") << 0.0 << none << -1 << "1,23"
                                  << "12" << notANumber.arg("1,23");
    QTest::newRow("letters") << 3.0 << 40.0 << -1 << "abc"
                             << "12" << notANumber.arg("abc");
    // An empty entry is accepted although the minimum is 3; the range applies to numbers, not to
    // having none.
    QTest::newRow("emptied") << 3.0 << 40.0 << -1 << ""
                             << ""
                             << "";
    // Limits that a cut number would slip past without a word.
    QTest::newRow("past the maximum") << 0.0 << 40.0 << -1 << "100"
                                      << "12"
                                      << "Rate must be between 0 and 40.";
    QTest::newRow("hours past a year") << 0.0 << 8760.0 << 0 << "9000"
                                       << "12"
                                       << "Rate must be between 0 and 8760.";
    // The limits appear in the message as plain digits, not in exponent form.
    QTest::newRow("eleven digits") << -9e9 << 9e9 << -1 << "99999999999"
                                   << "12"
                                   << "Rate must be between -9000000000 and 9000000000.";
    QTest::newRow("a decimal past the box's") << 0.0 << 100.0 << 2 << "12.345"
                                              << "12"
                                              << "Rate takes at most 2 decimals.";
    // With no decimals allowed the message asks for a whole number instead of speaking of "at most
    // 0 decimals".
    QTest::newRow("a point in a whole-number box") << 0.0 << 100.0 << 0 << "7.5"
                                                   << "12"
                                                   << "Rate must be a whole number.";
    // A closing point adds no decimal, so it is accepted and dropped from the text.
    QTest::newRow("whole number with its point") << 0.0 << 100.0 << 0 << "75."
                                                 << "75"
                                                 << "";
}

void TestNumberTyping::typedTextIsCheckedOnLeaving() {
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimals);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    // Takes the place of the real dialogs before any box exists. A prompt that no step expects
    // fails the test, so rows without a message also prove that nothing was asked.
    ScriptedDialogs dialogs;
    FocusWindow window;
    auto* caption = new QLabel(QStringLiteral("Rate"));
    auto* box = new NumberBox;
    // The message needs a name for the box. The caption tied to it as buddy is where "Rate" comes
    // from.
    caption->setBuddy(box);
    auto* other = new NumberBox;
    window.layout->addWidget(caption);
    window.layout->addWidget(box);
    window.layout->addWidget(other);
    QVERIFY(window.show());
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    // A write from code, so 12 goes in whatever the range of the row.
    box->setValue(12);
    box->setFocus();
    box->editor()->selectAll();
    // Sending no keys would leave the selected 12 in place, so the empty row deletes the selection
    // instead.
    if (typed.isEmpty())
        box->editor()->del();
    else
        QTest::keyClicks(box->editor(), typed);
    QCOMPARE(box->editor()->text(), typed);
    // While a text the box does not take stands, the box holds what it held before.
    if (!message.isEmpty()) {
        QCOMPARE(box->text(), QStringLiteral("12"));
        // Scripted before the focus moves, because leaving is what brings the message up.
        dialogs.expectMessage(message);
    }
    other->setFocus();
    QCOMPARE(box->text(), kept);
    QVERIFY_ANSWERED(dialogs);

    // A value from code outside the range stays when the user only passes through.
    box->setValue(100);
    box->setFocus();
    other->setFocus();
    QCOMPARE(box->text(), QStringLiteral("100"));
}

QTEST_MAIN(TestNumberTyping)
#include "tst_numbertyping.moc"
