/*
 * Drives the choice controls both from code and with simulated mouse and keyboard input, then
 * checks which events come out, in what order and how many. Most tests connect a lambda or a
 * QSignalSpy, make a few writes or clicks, and compare the recorded log with an exact list, so an
 * extra event fails a test just as a lost one does. Tests that send real input first show the
 * window and wait for it to be exposed or active. Controls are built afresh inside each test, so
 * no state passes from one to the next.
 */
#include "core/Error.h"
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/ControlErrors.h"
#include "platform/NumberBox.h"
#include "platform/OptionButton.h"
#include "platform/OptionGroup.h"
#include "platform/Panel.h"
#include "platform/TabControl.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

using namespace corvalith;

// Qt Test runs each private slot as a test of its own, so a new test must be declared here as well
// as defined below, or it will not run.
class TestChoices : public QObject {
    Q_OBJECT
private slots:
    void writesRaiseHandlersInOrderWithReentry();
    void optionGroupAllowsAllUnset();
    void optionClickOnlyWhenItBecomesSet();
    void optionFocusEventOnlyForUserMoves();
    void checkBoxClicksOnEveryChange();
    void comboTextRaisesChangeOnly();
    void comboPickRaisesClickOnly();
    void comboListIndexFromCode();
    void comboAddingAndClearingKeepText();
    void sortedComboPlacesItemsWithoutRegardToCase();
    void pickOnlyComboRefusesAbsentText();
    void clearAllEmptiesListAndTextSilently();
    void pickOnlyTakesTextOutsideList();
    void commandButtons();
    void controlArrayDispatchesIndex();
    void tabsReportPreviousTab();
    void panelComesToFront();
};

// Events are raised inside the write that causes them, not queued. Writing 1.5 logs "first 1.5",
// the handler then writes 3 to second, which writes "3" to the combo, and control comes back to
// log "first done" before setValue returns. A queued event would put "after first" ahead of the
// nested entries.
void TestChoices::writesRaiseHandlersInOrderWithReentry() {
    NumberBox first;
    NumberBox second;
    ComboBox combo;
    CheckBox check;
    QStringList log;
    // first's handler writes second, whose handler runs inside it.
    connect(&first, &NumberBox::changed, this, [&] {
        log << "first " + first.text();
        second.setValue(first.value() * 2);
        log << "first done";
    });
    connect(&second, &NumberBox::changed, this, [&] {
        log << "second " + second.text();
        combo.setText(second.text());
    });
    connect(&combo, &ComboBox::changed, this, [&] { log << "combo " + combo.text(); });
    connect(&check, &CheckBox::clicked, this, [&] { log << "check " + check.text(); });

    first.setValue(1.5);
    log << "after first";
    // A check box has no changed handler here: a write from code raises its clicked event, again
    // before the next statement runs.
    check.setValue(1);
    log << "after check";
    QCOMPARE(log, (QStringList{"first 1.5", "second 3", "combo 3", "first done", "after first",
                               "check 1", "after check"}));
}

// Positions count from 0 in the order of add, and -1 stands for no option set. That is the
// starting state, and clearing the set option brings it back, which a plain exclusive button group
// would not allow.
void TestChoices::optionGroupAllowsAllUnset() {
    OptionGroup group;
    OptionButton a("A"), b("B"), c("C");
    group.add(&a);
    group.add(&b);
    group.add(&c);
    QCOMPARE(group.checkedPosition(), -1);
    b.setValue(true);
    QCOMPARE(group.checkedPosition(), 1);
    // Setting one member clears the one set before it, so b turns false with no write to b.
    c.setValue(true);
    QVERIFY(!b.value());
    QCOMPARE(group.checkedOption(), &c);
    QCOMPARE(c.text(), QStringLiteral("True"));
    QCOMPARE(b.text(), QStringLiteral("False"));

    // The spy is attached after c was set, so its count covers just the clearing that follows,
    // which must raise no click.
    QSignalSpy clicked(&c, &OptionButton::clicked);
    c.setValue(false);
    QCOMPARE(group.checkedPosition(), -1);
    QCOMPARE(clicked.count(), 0);

    // Options in the same parent widget are not tied to each other unless grouped.
    QWidget parent;
    // Qt's radio buttons under one parent exclude each other by default. Here the exclusion has to
    // come from OptionGroup alone, so both options stay set.
    auto* x = new OptionButton("X", &parent);
    auto* y = new OptionButton("Y", &parent);
    x->setValue(true);
    y->setValue(true);
    QVERIFY(x->value() && y->value());
}

// Each log entry pairs the index of the clicked option with the group's checked position at that
// moment. They must be equal, since a handler that reads the group during the click has to see the
// new choice, not the old one.
void TestChoices::optionClickOnlyWhenItBecomesSet() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    OptionGroup group;
    ControlArray<OptionButton> optsys;
    for (int i = 0; i < 3; ++i) {
        auto* option = new OptionButton(QStringLiteral("System %1").arg(i));
        layout->addWidget(option);
        group.add(option);
        optsys.add(i, option);
    }
    QStringList log;
    optsys.connect(&OptionButton::clicked, [&](int index) {
        // The option left is already clear when the new one's Click runs.
        log << QStringLiteral("click %1 set %2").arg(index).arg(group.checkedPosition());
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The second write changes nothing and so logs nothing. Three options becoming set, once each,
    // give three entries from five actions.
    optsys(0)->setValue(true);
    optsys(0)->setValue(true);
    QTest::mouseClick(optsys(1)->widget(), Qt::LeftButton);
    QTest::mouseClick(optsys(1)->widget(), Qt::LeftButton); // already set: stays, no Click
    QVERIFY(optsys(1)->value());
    optsys(2)->setValue(true);
    QCOMPARE(log, (QStringList{"click 0 set 0", "click 1 set 1", "click 2 set 2"}));
    QVERIFY(!optsys(0)->value() && !optsys(1)->value());
}

// The user's moves onto an option raise its focus event; focus that code gives, or that comes
// back when the window is activated again, raises nothing, until the user clicks the option.
void TestChoices::optionFocusEventOnlyForUserMoves() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new NumberBox;
    layout->addWidget(box);
    OptionGroup group;
    ControlArray<OptionButton> optunit;
    // The array indexes start at 8 rather than 0, so the expected lists show that handlers receive
    // the array index and not the position in the group.
    for (int i = 8; i <= 9; ++i) {
        auto* option = new OptionButton(QStringLiteral("Source %1").arg(i));
        layout->addWidget(option);
        group.add(option);
        optunit.add(i, option);
    }
    QList<int> focused;
    QList<int> clicked;
    optunit.connect(&OptionButton::gotFocus, [&](int index) { focused << index; });
    optunit.connect(&OptionButton::clicked, [&](int index) { clicked << index; });
    window.show();
    window.activateWindow();
    // Keyboard focus needs an active window, so being exposed is not enough here: without
    // activation the hasFocus checks below could fail.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    box->setFocus();
    // Focus really moves to option 9, as the next check shows, yet the list of focus events stays
    // empty because code moved it.
    optunit(9)->setFocus();
    QVERIFY(optunit(9)->widget()->hasFocus());
    QCOMPARE(focused, QList<int>());

    // Tab order follows the order of creation: number box, 8, 9. Backtab from 9 therefore lands on
    // 8, and Tab goes back to 9, each move adding one entry.
    QTest::keyClick(optunit(9)->widget(), Qt::Key_Backtab);
    QCOMPARE(focused, QList<int>{8});
    QTest::keyClick(optunit(8)->widget(), Qt::Key_Tab);
    QCOMPARE(focused, (QList<int>{8, 9}));
    QTest::keyClick(optunit(9)->widget(), Qt::Key_Tab); // on to the number box
    // On the round button itself: the row is wider than its caption.
    QTest::mouseClick(optunit(8)->widget(), Qt::LeftButton, {},
                      QPoint(6, optunit(8)->widget()->height() / 2));
    QCOMPARE(focused, (QList<int>{8, 9, 8}));
    // The focus event comes before the click that sets the option.
    QCOMPARE(clicked, QList<int>{8});

    // A click on an option that code gave the focus to is the user's first move onto it.
    optunit(9)->setFocus();
    QCOMPARE(focused, (QList<int>{8, 9, 8}));
    const QPoint onButton(6, optunit(9)->widget()->height() / 2);
    // The first click adds 9 although the option already holds the focus. The second adds nothing,
    // because the user's arrival has by then been reported.
    QTest::mouseClick(optunit(9)->widget(), Qt::LeftButton, {}, onButton);
    QTest::mouseClick(optunit(9)->widget(), Qt::LeftButton, {}, onButton);
    QCOMPARE(focused, (QList<int>{8, 9, 8, 9}));

    // Another window takes the activation and gives it back: the focus returns unmoved.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus may come back slightly after the activation, so this polls for it instead of checking
    // once.
    QTRY_VERIFY(optunit(9)->widget()->hasFocus());
    QTest::mouseClick(optunit(9)->widget(), Qt::LeftButton, {}, onButton);
    QCOMPARE(focused, (QList<int>{8, 9, 8, 9}));
}

// Clicked follows a change of value, whoever makes it. Writing 1, 1, 0 gives events for 1 and 0,
// as the repeat changes nothing, and the mouse click then turns 0 into 1. The handler already
// reads the new value.
void TestChoices::checkBoxClicksOnEveryChange() {
    CheckBox box("Use HP rate");
    QList<int> seen;
    connect(&box, &CheckBox::clicked, this, [&] { seen << box.value(); });
    box.setValue(1);
    box.setValue(1);
    box.setValue(0);
    box.show();
    QTest::mouseClick(box.widget(), Qt::LeftButton);
    QCOMPARE(seen, (QList<int>{1, 0, 1}));
    QCOMPARE(box.text(), QStringLiteral("1"));
}

// Text written by code or typed by the user raises changed, once per actual change, and leaves
// clicked silent even when the text equals an item and so selects it.
void TestChoices::comboTextRaisesChangeOnly() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* combo = new ComboBox(ComboBox::Style::Editable);
    layout->addWidget(combo);
    combo->addItems({"Electric", "Nat. Gas"});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy changed(combo, &ComboBox::changed);
    QSignalSpy clicked(combo, &ComboBox::clicked);

    combo->setText("Model X");
    combo->setText("Model X");
    QCOMPARE(changed.count(), 1);
    combo->setText("Nat. Gas"); // an item's text is still only a text
    QCOMPARE(combo->listIndex(), 1);
    QCOMPARE(changed.count(), 2);

    combo->setFocus();
    combo->widget()->lineEdit()->selectAll();
    // The first key replaces the selected text in one step, so typing two letters adds two
    // changes, from 2 to 4, with none for an empty text in between.
    QTest::keyClicks(combo->widget()->lineEdit(), "LP");
    QCOMPARE(combo->text(), QStringLiteral("LP"));
    QCOMPARE(changed.count(), 4);

    // Enter after typing an item's text chooses that item in Qt, but it is still typing.
    combo->widget()->lineEdit()->selectAll();
    // Eight letters bring the count from 4 to 12. The Return that follows must add neither a
    // change nor a click, although Qt treats it as choosing the item.
    QTest::keyClicks(combo->widget()->lineEdit(), "Electric");
    QTest::keyClick(combo->widget()->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->text(), QStringLiteral("Electric"));
    QCOMPARE(changed.count(), 12);
    QCOMPARE(clicked.count(), 0);
    // A pick by the keyboard right after still counts.
    QTest::qWait(1);
    // The typed text left item 0 chosen, so Down moves to item 1. This is a pick by the user and
    // gives the first click of the test.
    QTest::keyClick(combo->widget(), Qt::Key_Down);
    QCOMPARE(clicked.count(), 1);
}

// Both styles must behave alike: a pick from the open list gives a single click and no change, and
// the handler already reads the new text.
void TestChoices::comboPickRaisesClickOnly() {
    for (ComboBox::Style style : {ComboBox::Style::Editable, ComboBox::Style::PickOnly}) {
        ComboBox combo(style);
        combo.addItems({"None", "Electric", "Nat. Gas"});
        QStringList log;
        connect(&combo, &ComboBox::changed, this, [&] { log << "change " + combo.text(); });
        connect(&combo, &ComboBox::clicked, this, [&] { log << "click " + combo.text(); });
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        // The user's pick from the list: the view's activation is what a click in the popup
        // ends in.
        combo.widget()->showPopup();
        QAbstractItemView* view = combo.widget()->view();
        QTRY_VERIFY(view->isVisible());
        const QModelIndex item = view->model()->index(2, 0);
        // Setting the current index moves the highlight in the popup; the Return key that follows
        // makes the pick.
        view->setCurrentIndex(item);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(log, QStringList{"click Nat. Gas"});
        QCOMPARE(combo.listIndex(), 2);
    }
}

// Choosing by index from code counts as a click, not a change. The repeated 1 is silent, while -1
// removes the choice and raises a click whose text is empty, hence the entry "click " with nothing
// after it.
void TestChoices::comboListIndexFromCode() {
    ComboBox combo(ComboBox::Style::Editable);
    combo.addItems({"1/8", "1/6", "1/4"});
    QStringList log;
    connect(&combo, &ComboBox::changed, this, [&] { log << "change"; });
    connect(&combo, &ComboBox::clicked, this, [&] { log << "click " + combo.text(); });
    combo.setListIndex(1);
    combo.setListIndex(1);
    combo.setListIndex(-1);
    QCOMPARE(log, (QStringList{"click 1/6", "click "}));
    try {
        // Three items allow indexes 0 to 2, plus -1 for none, so 3 is the first one refused. QFAIL
        // is reached only if no error is thrown.
        combo.setListIndex(3);
        QFAIL("index past the list accepted");
    } catch (const Error& error) {
        QCOMPARE(error.number(), ErrorNumber::InvalidArrayIndex);
    }
}

// Filling, clearing and removing leave an editable combo's text alone and raise no events. The
// spies live through the whole first half, so their final count of one each covers the single
// setText that changed the text and the single setListIndex.
void TestChoices::comboAddingAndClearingKeepText() {
    ComboBox editable(ComboBox::Style::Editable);
    QSignalSpy changed(&editable, &ComboBox::changed);
    QSignalSpy clicked(&editable, &ComboBox::clicked);
    editable.setText("Saved Maker");
    editable.addItem("Alpha");
    editable.addItems({"Beta", "Gamma"});
    QCOMPARE(editable.text(), QStringLiteral("Saved Maker"));
    QCOMPARE(editable.listIndex(), -1);
    QCOMPARE(editable.items(), (QStringList{"Alpha", "Beta", "Gamma"}));
    // Clearing empties the list but not the typed text, so a text shown before a refill is still
    // there after it.
    editable.clear();
    QCOMPARE(editable.text(), QStringLiteral("Saved Maker"));
    QCOMPARE(editable.count(), 0);

    // The shown text chooses the item that holds it, whether the list is filled under it or
    // the text is written again, raising nothing.
    editable.addItems({"Other", "Saved Maker", "Saved Maker"});
    // Two items hold the text, at 1 and 2, and the first of them is taken.
    QCOMPARE(editable.listIndex(), 1);
    QCOMPARE(editable.text(), QStringLiteral("Saved Maker"));
    editable.clear();
    QCOMPARE(editable.listIndex(), -1);
    editable.addItems({"Saved Maker", "Other"});
    editable.setText("Saved Maker");
    QCOMPARE(editable.listIndex(), 0);
    editable.clear();
    QCOMPARE(changed.count(), 1);

    // A chosen item stays chosen while others come and go.
    editable.addItems({"Alpha", "Beta"});
    editable.setListIndex(1);
    // Beta is chosen at index 1. Removing Alpha ahead of it moves the choice to index 0 with the
    // same text, and Zeta, appended behind it, moves nothing.
    editable.removeItem(0);
    editable.addItem("Zeta");
    QCOMPARE(editable.listIndex(), 0);
    QCOMPARE(editable.text(), QStringLiteral("Beta"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(clicked.count(), 1);

    ComboBox pickOnly(ComboBox::Style::PickOnly);
    QSignalSpy pickChanged(&pickOnly, &ComboBox::changed);
    QSignalSpy pickClicked(&pickOnly, &ComboBox::clicked);
    pickOnly.addItems({"One", "Two"});
    QCOMPARE(pickOnly.listIndex(), -1);
    QCOMPARE(pickOnly.text(), QString());
    pickOnly.setListIndex(0);
    // With a pick-only combo the text comes from the chosen item, so clearing the list drops the
    // choice too. It does so silently: the one click counted below comes from setListIndex(0).
    pickOnly.clear();
    QCOMPARE(pickOnly.listIndex(), -1);
    QCOMPARE(pickChanged.count(), 0);
    QCOMPARE(pickClicked.count(), 1);
}

// Sorting ignores letter case, both for items added one by one and for a list sorted later, and
// neither the text nor the choice may be lost when items move.
void TestChoices::sortedComboPlacesItemsWithoutRegardToCase() {
    ComboBox combo(ComboBox::Style::Editable);
    QSignalSpy changed(&combo, &ComboBox::changed);
    QSignalSpy clicked(&combo, &ComboBox::clicked);
    combo.setSorted(true);
    combo.setText("Typed City");
    combo.addItems({"b", "Alpha", "apple", "Beta", "alpha"});
    combo.addItem("Aardvark");
    // Equal items keep the order they came in.
    QCOMPARE(combo.items(), (QStringList{"Aardvark", "Alpha", "alpha", "apple", "b", "Beta"}));
    QCOMPARE(combo.text(), QStringLiteral("Typed City"));
    QCOMPARE(combo.listIndex(), -1);
    combo.setListIndex(4);
    // "b" is chosen at index 4. "Ant" goes in at 3, between "alpha" and "apple", so "b" moves to
    // 5. The check reads the item at the current index instead of a fixed number, proving that the
    // index moved along with the item.
    combo.addItem("Ant");
    QCOMPARE(combo.text(), QStringLiteral("b"));
    QCOMPARE(combo.itemText(combo.listIndex()), QStringLiteral("b"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(clicked.count(), 1);

    // Sorting a list that has items puts them in place, with their tags and the choice.
    ComboBox later(ComboBox::Style::PickOnly);
    later.addItems({"WI", "ak", "MN"});
    // The tag 7 belongs to "WI" at index 0. After sorting, "WI" stands last, so the tag must be
    // found at index 2.
    later.setItemData(0, 7);
    later.setListIndex(0);
    later.setSorted(true);
    QCOMPARE(later.items(), (QStringList{"ak", "MN", "WI"}));
    QCOMPARE(later.text(), QStringLiteral("WI"));
    QCOMPARE(later.itemData(2), 7);
}

// A pick-only combo accepts a text from code if an item matches it without regard to case, and
// then shows the item's own spelling. The write raises changed, as in the editable style, not
// clicked.
void TestChoices::pickOnlyComboRefusesAbsentText() {
    ComboBox combo(ComboBox::Style::PickOnly);
    combo.addItems({"Operate Heat Pump Down to EBP", "Operate Heat Pump Down to TBP"});
    QStringList log;
    connect(&combo, &ComboBox::changed, this, [&] { log << "change " + combo.text(); });
    connect(&combo, &ComboBox::clicked, this, [&] { log << "click"; });
    combo.setText("operate heat pump down to tbp"); // letter case aside
    QCOMPARE(combo.listIndex(), 1);
    QCOMPARE(combo.text(), QStringLiteral("Operate Heat Pump Down to TBP"));
    try {
        combo.setText("Set Manual Cutoff");
        QFAIL("absent text accepted");
    } catch (const Error& error) {
        QCOMPARE(error.number(), ErrorNumber::InvalidPropertyValue);
        QVERIFY(error.description().contains("Invalid property value"));
        QVERIFY(error.description().contains("Set Manual Cutoff"));
    }
    // The refused write left the earlier choice in place, and it adds no entry to the log compared
    // at the end.
    QCOMPARE(combo.listIndex(), 1);
    // An empty text is accepted although no item holds it: it removes the choice and raises a
    // change.
    combo.setText("");
    QCOMPARE(combo.listIndex(), -1);
    QCOMPARE(log, (QStringList{"change Operate Heat Pump Down to TBP", "change "}));
}

void TestChoices::clearAllEmptiesListAndTextSilently() {
    for (ComboBox::Style style : {ComboBox::Style::Editable, ComboBox::Style::PickOnly}) {
        ComboBox combo(style);
        combo.addItems({"Alpha", "Beta"});
        combo.setListIndex(1);
        // The spies start after setListIndex, whose click would otherwise be counted, so the sum
        // of zero speaks for clearAll alone. Unlike clear, it also empties the text of an editable
        // combo.
        QSignalSpy changed(&combo, &ComboBox::changed);
        QSignalSpy clicked(&combo, &ComboBox::clicked);
        combo.clearAll();
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.text(), QString());
        QCOMPARE(combo.listIndex(), -1);
        QCOMPARE(changed.count() + clicked.count(), 0);
    }
}

// A stored system may carry a type the list no longer offers: code writes it, the user
// cannot pick it, and any other absent text is still refused.
void TestChoices::pickOnlyTakesTextOutsideList() {
    ComboBox combo(ComboBox::Style::PickOnly);
    combo.addItems({"None", "Air Conditioner"});
    // Texts named here may be written although they are not items. They are not added to the list,
    // so the count stays 2 and the index is -1 while one of them shows.
    combo.setTextsOutsideList({"Water Loop Geothermal"});
    QStringList log;
    connect(&combo, &ComboBox::changed, this, [&] { log << "change " + combo.text(); });
    connect(&combo, &ComboBox::clicked, this, [&] { log << "click " + combo.text(); });
    combo.setText("None");
    // Letter case is ignored here too, and the registered spelling is shown. The next write, in
    // that very spelling, is therefore no change.
    combo.setText("water loop geothermal");
    combo.setText("Water Loop Geothermal"); // the same text again raises nothing
    QCOMPARE(combo.text(), QStringLiteral("Water Loop Geothermal"));
    QCOMPARE(combo.listIndex(), -1);
    QCOMPARE(combo.count(), 2);
    combo.addItem("Air to Air Heat Pump");
    QCOMPARE(combo.text(), QStringLiteral("Water Loop Geothermal"));
    try {
        // The match must cover the whole text: "Geothermal" is part of the registered text and is
        // still refused.
        combo.setText("Geothermal");
        QFAIL("absent text accepted");
    } catch (const Error& error) {
        QCOMPARE(error.number(), ErrorNumber::InvalidPropertyValue);
    }
    combo.setListIndex(1);
    QCOMPARE(combo.text(), QStringLiteral("Air Conditioner"));
    combo.setText("Water Loop Geothermal");
    combo.setText("");
    QCOMPARE(combo.text(), QString());
    QCOMPARE(log,
             (QStringList{"change None", "change Water Loop Geothermal", "click Air Conditioner",
                          "change Water Loop Geothermal", "change "}));

    // The user's pick of an item replaces it for good.
    combo.setText("Water Loop Geothermal");
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.widget()->showPopup();
    QAbstractItemView* view = combo.widget()->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(combo.text(), QStringLiteral("None"));
    // With the choice removed the combo shows nothing. The outside text does not come back once an
    // item has replaced it.
    combo.setListIndex(-1);
    QCOMPARE(combo.text(), QString());
}

// A click from code and one from the mouse raise the same event. On a two-state button a click
// also flips the state, whereas setPressed sets it without an event.
void TestChoices::commandButtons() {
    CommandButton button("Calculate");
    int clicks = 0;
    connect(&button, &CommandButton::clicked, this, [&] { ++clicks; });
    button.click();
    QCOMPARE(clicks, 1);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    QCOMPARE(clicks, 2);

    CommandButton toggle("COP");
    toggle.setTwoState(true);
    QList<bool> states;
    connect(&toggle, &CommandButton::clicked, this, [&] { states << toggle.isPressed(); });
    toggle.setPressed(true); // state only
    QVERIFY(toggle.isPressed());
    QVERIFY(states.isEmpty());
    // The button was pressed by code, so this click releases it and the handler records false. The
    // mouse click then presses it again and records true, which shows that the state flips before
    // the handler runs.
    toggle.click();
    toggle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toggle));
    QTest::mouseClick(toggle.widget(), Qt::LeftButton);
    QCOMPARE(states, (QList<bool>{false, true}));
}

// Indexes may have gaps. Elements are reached by call or by bracket, and a click on the button
// itself reports its index just as one made through the array does.
void TestChoices::controlArrayDispatchesIndex() {
    ControlArray<CommandButton> vbtopt;
    CommandButton b2, b5, b30, late;
    vbtopt.add(2, &b2);
    vbtopt.add(5, &b5);
    QList<int> seen;
    vbtopt.connect(&CommandButton::clicked, [&](int index) { seen << index; });
    vbtopt.add(30, &b30); // joins the handler too
    vbtopt(5)->click();
    vbtopt[30]->click();
    b2.click();
    QCOMPARE(seen, (QList<int>{5, 30, 2}));
    QCOMPARE(vbtopt.indexes(), (QList<int>{2, 5, 30}));
    QCOMPARE(vbtopt.lowerBound(), 2);
    QCOMPARE(vbtopt.upperBound(), 30);
    QVERIFY(!vbtopt.contains(3));
    try {
        // 3 lies between the bounds 2 and 30 but no element was added there, so being within the
        // bounds does not mean that an element exists.
        vbtopt.at(3);
        QFAIL("missing element given");
    } catch (const Error& error) {
        QCOMPARE(error.number(), ErrorNumber::ArrayElementMissing);
    }
    // Index 5 is taken by b5, and adding a second control under it throws instead of replacing the
    // first.
    QVERIFY_THROWS_EXCEPTION(Error, vbtopt.add(5, &late));
}

// The clicked event carries the tab that was left, not the one now shown; a handler gets the new
// one from currentTab. Adding tabs raises nothing, although the first one becomes current.
void TestChoices::tabsReportPreviousTab() {
    TabControl tabs;
    QSignalSpy clicked(&tabs, &TabControl::clicked);
    tabs.addTab(new QLabel("a"), "Search by Efficiencies");
    tabs.addTab(new QLabel("b"), "Search by Rebates");
    tabs.addTab(new QLabel("c"), "Third");
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(tabs.currentTab(), 0);

    tabs.setCurrentTab(1);
    tabs.setCurrentTab(1);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // The user's choice goes through the same path.
    auto* bar = tabs.widget()->findChild<QTabBar*>();
    QVERIFY(bar);
    // The moves are 0 to 1 from code and 1 to 2 by the mouse, so the two events carry 0 and 1. The
    // repeated setCurrentTab(1) adds none.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(tabs.currentTab(), 2);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toInt(), 0);
    QCOMPARE(clicked.at(1).at(0).toInt(), 1);
    // Three tabs allow 0 to 2, so 3 is refused.
    QVERIFY_THROWS_EXCEPTION(Error, tabs.setCurrentTab(3));
}

void TestChoices::panelComesToFront() {
    QWidget window;
    window.resize(300, 200);
    auto* content = new QLabel("content", &window);
    content->setGeometry(0, 0, 300, 200);
    content->setStyleSheet("background: rgb(255, 0, 0)");
    auto* panel = new Panel("Default Cfactor setting", &window);
    panel->setGeometry(20, 20, 200, 120);
    panel->hide();
    // Raising the content puts it above the hidden panel. Showing the panel must therefore also
    // lift it, as a plain show would leave it underneath.
    content->raise();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.childAt(50, 50), content);
    panel->show();
    QVERIFY(panel->isVisible());
    // childAt gives the deepest visible child at the point, which may be a widget inside the
    // panel, so either answer counts.
    QWidget* top = window.childAt(50, 50);
    QVERIFY(top == panel || panel->isAncestorOf(top));
    // What lies beneath does not show through the panel.
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.pixelColor(10, 10), QColor(255, 0, 0));
    // The panel covers x 20 to 219 and y 20 to 139. The point (100, 100) is inside it and (10, 10)
    // is not. Pure red has a gap of 255 between red and green, so a gap under 40 means that the
    // content does not show through.
    const QColor inside = shot.pixelColor(100, 100);
    QVERIFY2(qAbs(inside.red() - inside.green()) < 40, qPrintable(inside.name())); // no red
    panel->hide();
    QCOMPARE(window.childAt(50, 50), content);
}

QTEST_MAIN(TestChoices)
#include "tst_choices.moc"
