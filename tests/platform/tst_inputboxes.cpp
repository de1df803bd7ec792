/*
 * Drives the input boxes as a program and its user would, through code writes, key presses, clicks
 * and focus moves, and checks what they hold, show and signal. The thread through the number,
 * price and date tests is that a box's text() is a plain form fit for storing, while its editor
 * may show a rounded or decorated form of the same value. Tests that depend on focus put their
 * boxes into a FocusWindow and show it before any key is sent. Several tests change the
 * process-wide default locale to prove that the text does not follow it, and cleanup() puts the C
 * locale back.
 */
#include "FocusWindow.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "platform/CurrencyBox.h"
#include "platform/DateBox.h"
#include "platform/NumberBox.h"
#include "platform/TextBox.h"
#include "platform/YesNoBox.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace corvalith;

// Qt Test calls the private slots by itself, in the order declared, so a new test must be declared
// among them to run. A slot ending in _data fills the rows for the slot of the same name, which
// then runs once per row.
class TestInputBoxes : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every data row, also after a failed one, so a German default
    // cannot leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void numberRoundTrip_data();
    void numberRoundTrip();
    void numberEmptyAndClear();
    void numberWritesFromCodeRaiseOnlyOnChange();
    void numberTextMustBeANumber();
    void numberSinglePrecision();
    void pricesShowTheDecimalsTyped_data();
    void pricesShowTheDecimalsTyped();
    void currencyReadsPlainShowsCurrency();
    void validateWhenFocusLeaves();
    void lockedBoxRefusesTyping();
    void backgroundColourIsShown();
    void textBox();
    void notesKeepTheirLines();
    void notesRaiseChangedAndValidateAsEveryBox();
    void notesLockAndLimit();
    void dateBox();
    void yesNoBox();
    void yesNoBoxUserEvents();
};

// Each row gives a value, the text that text() must return and what the editor must show with the
// given decimals. The text column keeps full precision whatever the decimals column says.
void TestInputBoxes::numberRoundTrip_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("shown");

    // German writes a decimal comma and groups with points. Running the same rows under both
    // locales shows that neither the stored text nor the display takes these over.
    for (const char* locale : {"C", "de_DE"}) {
        const QByteArray tag = QByteArray(locale) + ' ';
        QTest::newRow(tag + "full precision behind 2 decimals")
            << locale << 3.14159265358979 << "3.14159265358979" << 2 << "3.14";
        // 2.125 is exact in binary, so this is a true tie: rounding half to even would show 2.12,
        // away from zero shows 2.13.
        QTest::newRow(tag + "half shown away from zero")
            << locale << 2.125 << "2.125" << 2 << "2.13";
        // Another exact tie, where half to even would give 12500.
        QTest::newRow(tag + "no decimals") << locale << 12500.5 << "12500.5" << 0 << "12501";
        QTest::newRow(tag + "negative") << locale << -0.1 << "-0.1" << 3 << "-0.100";
        // With -1 decimals the editor shows the text unrounded and unpadded.
        QTest::newRow(tag + "as given")
            << locale << 1234567.25 << "1234567.25" << -1 << "1234567.25";
        QTest::newRow(tag + "small exponent") << locale << 0.00001 << "1E-05" << -1 << "1E-05";
        // The exponent form stands as it is even with 2 decimals asked for; it is not spelled out
        // as 15000000000000000.00.
        QTest::newRow(tag + "large") << locale << 1.5e16 << "1.5E+16" << 2 << "1.5E+16";
        QTest::newRow(tag + "zero") << locale << 0.0 << "0" << 2 << "0.00";
    }
}

// Takes one value through three stages: written as a number, restored from its own text in a
// second box, and kept while the decimals change. The comparisons of value() are with the very
// double written, so a text that lost digits would show in the second box.
void TestInputBoxes::numberRoundTrip() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(QString, shown);
    // Set before the boxes are built, so they live under the row's locale from the start.
    QLocale::setDefault(QLocale(locale));

    NumberBox box;
    box.setDecimals(decimals);
    box.setValue(value);
    QCOMPARE(box.value(), value);
    QCOMPARE(box.text(), text);
    QCOMPARE(box.editor()->text(), shown);

    // What a record keeps is the text; written back it gives the same number.
    NumberBox restored;
    restored.setDecimals(decimals);
    restored.setText(box.text());
    QCOMPARE(restored.value(), value);
    QCOMPARE(restored.text(), text);

    // Decimals shape the display only.
    box.setDecimals(0);
    // With 0 decimals the editor shows 3 for 3.14159265358979. Had that rounding reached the
    // value, asking for 6 decimals afterwards could not bring the digits back.
    QCOMPARE(box.value(), value);
    QCOMPARE(box.text(), text);
    box.setDecimals(6);
    QCOMPARE(box.text(), text);
}

// An empty box and a box holding 0 both read 0.0 from value(), so isEmpty() or text() must be used
// to tell them apart.
void TestInputBoxes::numberEmptyAndClear() {
    NumberBox box;
    QVERIFY(box.isEmpty());
    QCOMPARE(box.text(), QString());
    QCOMPARE(box.value(), 0.0);

    box.setValue(0);
    QVERIFY(!box.isEmpty());
    QCOMPARE(box.text(), QStringLiteral("0"));

    // Created after the write of 0, so the spy counts just the step to empty.
    QSignalSpy changed(&box, &NumberBox::changed);
    // Blanks count as no entry: they neither raise an error nor stay in the editor.
    box.setText("  ");
    QVERIFY(box.isEmpty());
    QCOMPARE(box.text(), QString());
    QCOMPARE(box.editor()->text(), QString());
    QCOMPARE(changed.count(), 1); // from 0 to empty is a change
}

// Six writes give three signals. The number 5 and the text "5" are the same value to the box, so
// the second and third writes are silent, as is clearing a box already empty.
void TestInputBoxes::numberWritesFromCodeRaiseOnlyOnChange() {
    NumberBox box;
    QList<QString> seen;
    // The handler sees the new value already in place.
    connect(&box, &NumberBox::changed, this, [&] { seen.append(box.text()); });
    box.setValue(5);
    box.setValue(5);
    box.setText("5");
    box.setText("7.5");
    box.clear();
    box.clear();
    QCOMPARE(seen, (QList<QString>{"5", "7.5", ""}));
}

// A refused text throws a type mismatch and leaves the 4 in place. "12abc" shows that a leading
// number is not enough here, unlike in TextBox, and "1,5" that a comma is not taken as a decimal
// point.
void TestInputBoxes::numberTextMustBeANumber() {
    NumberBox box;
    box.setValue(4);
    for (const QString& bad :
         {QStringLiteral("abc"), QStringLiteral("12abc"), QStringLiteral("1,5")}) {
        try {
            box.setText(bad);
            // Reached when setText returns without throwing, which fails the test with the text
            // that got through.
            QFAIL(qPrintable("accepted " + bad));
        } catch (const Error& error) {
            QCOMPARE(error.number(), int(ErrorNumber::TypeMismatch));
        }
    }
    QCOMPARE(box.text(), QStringLiteral("4"));
    QVERIFY_THROWS_EXCEPTION(Error, box.setValue(std::numeric_limits<double>::infinity()));
}

// In single precision the value is rounded to the nearest float, while the text is cut to the
// digits a float can carry.
void TestInputBoxes::numberSinglePrecision() {
    NumberBox box;
    box.setPrecision(NumberBox::Precision::Single);
    box.setValue(0.1);
    // 0.1f widened to double is about 0.100000001490116, so comparing with 0.1 would fail. The
    // text still reads 0.1.
    QCOMPARE(box.value(), double(0.1f));
    QCOMPARE(box.text(), QStringLiteral("0.1"));
    // Nine significant digits come in and seven stay: 3.14159265 becomes 3.141593.
    box.setText("3.14159265");
    QCOMPARE(box.text(), QStringLiteral("3.141593"));
}

// The display uses as many decimals as the value needs within the range 2 to 5. 12 is padded to
// two, 0.1347 gets its four, and 0.1234567 is rounded at the fifth.
void TestInputBoxes::pricesShowTheDecimalsTyped_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two") << 0.15 << "$0.15";
    QTest::newRow("three") << 0.152 << "$0.152";
    QTest::newRow("four") << 0.1347 << "$0.1347";
    QTest::newRow("whole") << 12.0 << "$12.00";
    QTest::newRow("beyond five rounds") << 0.1234567 << "$0.12346";
}

void TestInputBoxes::pricesShowTheDecimalsTyped() {
    QFETCH(double, value);
    QFETCH(QString, shown);
    CurrencyBox box;
    box.setDecimalRange(2, 5);
    box.setValue(value);
    QCOMPARE(box.editor()->text(), shown);
    QCOMPARE(box.text(), numbers::plainText(value)); // the value is kept whole
}

// Follows a price through its two displays: currency form while the focus is elsewhere, plain
// digits while it is being edited. text() stays plain in both.
void TestInputBoxes::currencyReadsPlainShowsCurrency() {
    QLocale::setDefault(QLocale::German);
    FocusWindow window;
    auto* box = new CurrencyBox;
    auto* other = new NumberBox;
    window.layout->addWidget(box);
    window.layout->addWidget(other);
    QVERIFY(window.show());
    other->setFocus(); // the first box would take it and show its edit form

    box->setValue(1234.5);
    QCOMPARE(box->text(), QStringLiteral("1234.5"));
    QCOMPARE(box->editor()->text(), QStringLiteral("$1,234.50"));
    // Unlike a number box, this one accepts its own display form back, with the dollar sign and
    // the grouping comma. The third decimal is kept in the text.
    box->setText("$2,000.257");
    QCOMPARE(box->text(), QStringLiteral("2000.257"));
    box->setValue(-12.5);
    QCOMPARE(box->editor()->text(), numbers::currencyText(-12.5));

    // Edited in plain form, shown as currency again afterwards.
    box->setValue(1234.5);
    // Taking the focus swaps the display to 1234.50, without sign or comma but still with two
    // decimals. The value does not change by it.
    box->setFocus();
    QCOMPARE(box->editor()->text(), QStringLiteral("1234.50"));
    QCOMPARE(box->text(), QStringLiteral("1234.5"));
    // With everything selected, the first key replaces the old text instead of adding to it.
    box->editor()->selectAll();
    QTest::keyClicks(box->editor(), "99.9");
    other->setFocus();
    QCOMPARE(box->text(), QStringLiteral("99.9"));
    QCOMPARE(box->editor()->text(), QStringLiteral("$99.90"));
}

// Fixes the order a caller may rely on: a change signal for each key that alters the value, then
// validate once the focus leaves, with the final value already readable.
void TestInputBoxes::validateWhenFocusLeaves() {
    FocusWindow window;
    auto* first = new NumberBox;
    auto* second = new TextBox;
    window.layout->addWidget(first);
    window.layout->addWidget(second);
    QVERIFY(window.show());

    QStringList events;
    connect(first, &NumberBox::changed, this, [&] { events << "changed " + first->text(); });
    connect(first, &NumberBox::validate, this,
            [&](bool&) { events << "validate " + first->text(); });
    // This handler stays connected when the cancelling one is added below, so the attempt to leave
    // is recorded and refused in the same signal.
    connect(second, &TextBox::validate, this, [&](bool&) { events << "validate second"; });

    first->setFocus();
    QTest::keyClicks(first->editor(), "42");
    QCOMPARE(events, (QStringList{"changed 4", "changed 42"}));
    second->setFocus();
    QCOMPARE(events, (QStringList{"changed 4", "changed 42", "validate 42"}));
    QVERIFY(second->editor()->hasFocus());

    // A handler that cancels keeps the focus in the box.
    connect(second, &TextBox::validate, this, [](bool& cancel) { cancel = true; });
    first->setFocus();
    QCOMPARE(events.last(), QStringLiteral("validate second"));
    // Keeps the event loop running until the focus is back, so the box need not take it back
    // within the setFocus call itself.
    QTRY_VERIFY(second->editor()->hasFocus());
}

// Locking stops the keyboard but not setValue, so a program can show results in a box its user may
// not edit.
void TestInputBoxes::lockedBoxRefusesTyping() {
    FocusWindow window;
    auto* box = new NumberBox;
    window.layout->addWidget(box);
    QVERIFY(window.show());
    box->setValue(3);
    box->setLocked(true);
    box->setFocus();
    QTest::keyClicks(box->editor(), "9");
    QCOMPARE(box->text(), QStringLiteral("3"));
    box->setValue(4); // code still writes
    QCOMPARE(box->text(), QStringLiteral("4"));
}

// The colour set is the one behind the content on screen, and stays through later writes.
void TestInputBoxes::backgroundColourIsShown() {
    NumberBox box;
    box.resize(120, 24);
    const QColor lightCyan(0xC0, 0xFF, 0xFF);
    box.setBackColor(lightCyan);
    // Writing and then clearing proves that the colour outlasts both, and leaves no digit over the
    // pixel read below.
    box.setValue(1);
    box.clear();
    QCOMPARE(box.backColor(), lightCyan);
    const QImage image = box.grab().toImage();
    // The centre is worked out from the image's own size, which may differ from the 120 by 24 of
    // the widget on a scaled screen.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), lightCyan);

    // A second colour after the first rendering shows that the box repaints with the new one.
    const QColor grey(0xC0, 0xC0, 0xC0);
    box.setBackColor(grey);
    const QImage again = box.grab().toImage();
    QCOMPARE(again.pixelColor(again.width() / 2, again.height() / 2), grey);
}

// Free text is kept as written and value() reads the number at its start, so "12.5 ft" gives 12.5.
// Repeating a text raises nothing; clearing counts as a change and reads as 0.
void TestInputBoxes::textBox() {
    TextBox box;
    QSignalSpy changed(&box, &TextBox::changed);
    box.setText("12.5 ft");
    box.setText("12.5 ft");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box.value(), 12.5);
    box.clear();
    QVERIFY(box.isEmpty());
    QCOMPARE(box.value(), 0.0);
    QCOMPARE(changed.count(), 2);
}

// Several-line text must come back character for character, including the empty line, the leading
// blanks and the closing break.
void TestInputBoxes::notesKeepTheirLines() {
    TextBox box(TextBox::Lines::Many);
    // A box of many lines has no one-line editor, so editor() is null and linesEditor() must be
    // used.
    QVERIFY(!box.editor());
    QSignalSpy changed(&box, &TextBox::changed);
    const QString notes = QStringLiteral("Gate code 4411\n\nDog in yard\n  back door, 2nd floor\n");
    box.setText(notes);
    QCOMPARE(box.text(), notes);
    // Four breaks make five blocks: three lines with text, the empty one between them and the
    // empty one after the last break.
    QCOMPARE(box.linesEditor()->blockCount(), 5);
    QCOMPARE(changed.count(), 1);
    box.setText(notes); // the same text again is no change
    QCOMPARE(changed.count(), 1);
    // Breaks written elsewhere read back as the box keeps them.
    box.setText(QStringLiteral("a\r\nb\rc"));
    QCOMPARE(box.text(), QStringLiteral("a\nb\nc"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(box.value(), 0.0);
    box.clear();
    QVERIFY(box.isEmpty());
    QCOMPARE(changed.count(), 3);
}

// The many-line box must behave like the one-line boxes in its signals and focus, though another
// editor widget is behind it.
void TestInputBoxes::notesRaiseChangedAndValidateAsEveryBox() {
    FocusWindow window;
    auto* notes = new TextBox(TextBox::Lines::Many);
    auto* next = new TextBox;
    window.layout->addWidget(notes);
    window.layout->addWidget(next);
    QVERIFY(window.show());

    QStringList events;
    connect(notes, &TextBox::changed, this, [&] { events << "changed " + notes->text(); });
    connect(notes, &TextBox::validate, this, [&](bool&) { events << "validate"; });
    notes->setFocus();
    QVERIFY(notes->linesEditor()->hasFocus());
    QTest::keyClicks(notes->linesEditor(), "a");
    // Return is part of the text here, so it raises a change of its own with the break at the end.
    QTest::keyClick(notes->linesEditor(), Qt::Key_Return);
    QTest::keyClicks(notes->linesEditor(), "b");
    QCOMPARE(events, (QStringList{"changed a", "changed a\n", "changed a\nb"}));
    // Tab leaves the box, as in the one-line boxes, rather than typing a tab.
    QTest::keyClick(notes->linesEditor(), Qt::Key_Tab);
    QCOMPARE(events.last(), QStringLiteral("validate"));
    QCOMPARE(notes->text(), QStringLiteral("a\nb"));
    QVERIFY(next->editor()->hasFocus());

    // From here on every attempt to leave is refused, so the focus has to come back from the next
    // box.
    connect(notes, &TextBox::validate, this, [](bool& cancel) { cancel = true; });
    notes->setFocus();
    next->setFocus();
    QTRY_VERIFY(notes->linesEditor()->hasFocus());
}

// First the lock, then the length limit. The lock is taken off in between, so that the keys
// refused later are refused by the limit alone.
void TestInputBoxes::notesLockAndLimit() {
    FocusWindow window;
    auto* box = new TextBox(TextBox::Lines::Many);
    window.layout->addWidget(box);
    QVERIFY(window.show());
    box->setText("one");
    box->setLocked(true);
    QVERIFY(box->isLocked());
    box->setFocus();
    QTest::keyClicks(box->linesEditor(), "x");
    QCOMPARE(box->text(), QStringLiteral("one"));
    box->setText("two\nlines"); // code still writes
    QCOMPARE(box->text(), QStringLiteral("two\nlines"));

    box->setLocked(false);
    // Setting a limit shortens what is already there. The break counts as one character, so
    // "two\nlines" keeps "two", the break and "l".
    box->setMaxLength(5);
    QCOMPARE(box->text(), QStringLiteral("two\nl"));
    // With the cursor at the end, accepted keys would lengthen the text and show in the
    // comparison.
    box->linesEditor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(box->linesEditor(), "zz");
    QCOMPARE(box->text(), QStringLiteral("two\nl"));
    // Writes from code are cut to the limit too, without an error.
    box->setText("123456789");
    QCOMPARE(box->text(), QStringLiteral("12345"));
}

// Under a German locale the box still shows month, day and year with slashes. setText also takes
// the year-first form, and a text that is no date throws and leaves the last date standing.
void TestInputBoxes::dateBox() {
    QLocale::setDefault(QLocale::German);
    FocusWindow window;
    auto* box = new DateBox;
    auto* other = new TextBox;
    window.layout->addWidget(box);
    window.layout->addWidget(other);
    QVERIFY(window.show());

    QSignalSpy changed(box, &DateBox::changed);
    box->setDate(QDate(2024, 3, 7));
    QCOMPARE(box->text(), QStringLiteral("03/07/2024"));
    box->setText("2024-12-31");
    QCOMPARE(box->date(), QDate(2024, 12, 31));
    QCOMPARE(changed.count(), 2);
    // Read month first, 31 is no month, so the text is refused rather than having day and month
    // swapped.
    QVERIFY_THROWS_EXCEPTION(Error, box->setText("31/12/2024"));
    QCOMPARE(box->text(), QStringLiteral("12/31/2024"));

    // A typed date counts once complete; an unfinished one gives way to the last date.
    box->setFocus();
    box->editor()->selectAll();
    QTest::keyClicks(box->editor(), "02/29/2023");
    QCOMPARE(box->text(), QStringLiteral("12/31/2024")); // no such day
    // Leaving with the impossible day still in the editor puts the last good date back on screen.
    other->setFocus();
    QCOMPARE(box->editor()->text(), QStringLiteral("12/31/2024"));
    box->setFocus();
    box->editor()->selectAll();
    // 2024 is a leap year, so the same day and month that failed for 2023 now make a date.
    QTest::keyClicks(box->editor(), "02/29/2024");
    QCOMPARE(box->date(), QDate(2024, 2, 29));

    box->clear();
    QCOMPARE(box->text(), QString());
    QVERIFY(box->isEmpty());
}

// Any number other than 0 is stored as 1, so -1 and 5 are the same yes: the second write raises
// nothing, and the count moves again only at 0.
void TestInputBoxes::yesNoBox() {
    YesNoBox box("Modulating");
    QSignalSpy changed(&box, &YesNoBox::changed);
    box.setValue(-1);
    QCOMPARE(box.value(), 1);
    QCOMPARE(box.text(), QStringLiteral("1"));
    box.setValue(5);
    QCOMPARE(changed.count(), 1);
    box.setValue(0);
    QCOMPARE(box.text(), QStringLiteral("0"));
    QCOMPARE(changed.count(), 2);

    box.setLocked(true);
    box.show();
    // The click lands on the inner widget, where the user would click, and the lock keeps the
    // value at 0.
    QTest::mouseClick(box.widget(), Qt::LeftButton);
    QCOMPARE(box.value(), 0);
}

// Code can tell the user's change and the user's move onto the box from its own writes.
void TestInputBoxes::yesNoBoxUserEvents() {
    FocusWindow window;
    auto* before = new TextBox;
    auto* box = new YesNoBox("Modulating");
    window.layout->addWidget(before);
    window.layout->addWidget(box);
    QVERIFY(window.show());
    QStringList events;
    connect(box, &YesNoBox::changed, this, [&] { events << "changed " + box->text(); });
    connect(box, &YesNoBox::userChanged, this, [&] { events << "user " + box->text(); });
    connect(box, &YesNoBox::gotFocus, this, [&] { events << "focus " + box->text(); });

    box->setValue(1);
    // A focus move made by code raises no gotFocus, so the list still holds just the change.
    box->setFocus();
    QCOMPARE(events, QStringList{"changed 1"});
    before->setFocus();
    // Tab is a move by the user and does raise gotFocus. The space key and the click then toggle
    // the box, each raising changed before userChanged, with no second focus event as the box
    // already has it.
    QTest::keyClick(before->editor(), Qt::Key_Tab);
    QTest::keyClick(box->widget(), Qt::Key_Space);
    QTest::mouseClick(box->widget(), Qt::LeftButton);
    QCOMPARE(events,
             (QStringList{"changed 1", "focus 1", "changed 0", "user 0", "changed 1", "user 1"}));
    before->setFocus();
    // A click from elsewhere both enters and toggles. gotFocus comes first and still reads the old
    // value 1.
    QTest::mouseClick(box->widget(), Qt::LeftButton);
    // Skips the six events checked above.
    QCOMPARE(events.mid(6), (QStringList{"focus 1", "changed 0", "user 0"}));
}

// Makes a main with the application object that widgets need. The class is declared in a source
// file, so its generated meta-object code is included below.
QTEST_MAIN(TestInputBoxes)
#include "tst_inputboxes.moc"
