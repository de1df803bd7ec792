// The rebate editor on a laid data folder: the start values, the type rules, the type box that
// takes no keys, loading, saving and deleting programs, unit types outside the list, the grid's
// columns, the modeless window and failing files.
#include "RateEditorWorld.h"
#include "fixtures/RealMessageBoxes.h"
#include "platform/Twips.h"
#include "refdata/NamedRowEditorLayout.h"
#include "refdata/RebateBox.h"
#include "refdata/RebateEditorControls.h"
#include "refdata/RebateUnitTypes.h"
#include "refdata/frmrebate.h"
#include "richtext/editor/RichTextBox.h"
#include "shell/WindowRegistry.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

using namespace corvalith;
using namespace corvalith::testing;

namespace {

const QString File = QStringLiteral("rebate.mdb");
// This name sorts first among the samples, so it is the program the window shows after loading,
// saving and deleting.
const QString GeoClosed = QStringLiteral("Sample Geothermal Closed Loop Rebate");
// Kept in alphabetical order, as the grid and storedNames give them. Grid rows count from 1 below
// the heading, so row 4 is the item at index 3, Sample Package A/C Rebate.
const QStringList SampleNames{GeoClosed,
                              "Sample Geothermal Open Loop Rebate",
                              "Sample High Efficiency Furnace Rebate",
                              "Sample Package A/C Rebate",
                              "Sample Package Heat Pump Rebate",
                              "Sample Split A/C Rebate",
                              "Sample Split Heat Pump Rebate",
                              "Sample Standard Furnace Rebate"};
using Rows = std::vector<QStringList>;
// Indexes into fpdopt. The order is that of the columns SEER to Perc in stored(), so box states
// and stored rows can be compared item by item.
const int Boxes[] = {5, 6, 4, 7, 0}; // SEER, EER, HSPF, AFUE, Fan/Furnace%

// Skips the heading in row 0, so a grid without programs gives an empty list.
QStringList gridColumn(frmrebate& window, int col) {
    const Grid* grid = window.controls().vsfdata(NamedRowEditorLayout::RowGrid);
    QStringList texts;
    for (int row = 1; row < grid->rows(); ++row)
        texts << grid->text(row, col);
    return texts;
}

// Each box as "value" or "value off" when disabled, in the order of Boxes.
QStringList boxStates(frmrebate& window) {
    QStringList states;
    for (int index : Boxes) {
        NumberBox* box = window.controls().fpdopt(index);
        // A disabled box holding 0 reads "0 off", an enabled one just "0". One comparison thus
        // covers both the value and the state.
        states << box->text() + (box->isEnabled() ? QString() : QStringLiteral(" off"));
    }
    return states;
}

// The user chooses an item from the drop-down list.
void pick(frmrebate& window, const QString& unitType) {
    QComboBox* combo = window.controls().cmbtype->widget();
    const int index = combo->findText(unitType);
    // findText gives -1 for a text not in the list. QVERIFY then leaves this helper only, and the
    // test goes on with the old type.
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // helper has to emit it itself.
    emit combo->activated(index);
}

// Gives all matching rows, so a duplicate would show up as a second row. The name is matched
// without regard to case, which the update test in other case relies on.
std::vector<QStringList> stored(RateEditorWorld& w, const QString& name) {
    return w.texts(File,
                   "SELECT rebatename, type, UnitType, SEER, EER, HSPF, AFUE, Perc FROM "
                   "unitrebate WHERE rebatename = ?",
                   {name});
}

QStringList storedNames(RateEditorWorld& w) {
    QStringList names;
    for (const QStringList& row : w.texts(File, "SELECT rebatename FROM unitrebate ORDER BY 1"))
        names << row[0];
    return names;
}

// The grid counts its heading as row 0 and the model does not, so grid row 4 is model row 3. The
// rectangle is in viewport coordinates, which is why the click goes to the viewport.
void clickRow(Grid* grid, int row) {
    QTableView* view = grid->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(row - 1, 0)).center());
}

// Grid column widths are in twips and font metrics in pixels, so the text width is converted
// before the two are compared.
int twipsOf(const QString& text, const QFont& font) {
    return Twips::fromPixels(QFontMetrics(font).horizontalAdvance(text));
}

} // namespace

// Each test lays its own data folder and declares the window after it. Locals are destroyed in
// reverse order, so the window goes while its databases still exist. Most tests never show the
// window, since the constructor already loads the table.
class TestFrmRebate : public QObject {
    Q_OBJECT

private slots:
    void emptyTableShowsStartValuesUnderTheirRules() {
        RateEditorWorld w;
        // The table is emptied before the window is built, because the constructor does the
        // loading.
        w.execute(File, "DELETE FROM unitrebate");
        frmrebate window(w.databases);
        RebateEditorControls& c = window.controls();
        QCOMPARE(window.windowTitle(), QStringLiteral("Corvalith - Set Rebates"));
        QCOMPARE(c.cmbtype->text(), QStringLiteral("A/C Split System"));
        QCOMPARE(c.cmbtype->items(), RebateUnitTypes::items());
        QCOMPARE(c.cmbtype->count(), 7);
        QCOMPARE(boxStates(window), (QStringList{"14", "12", "0 off", "0 off", "0 off"}));
        // The A/C type does not set this label itself, so it is the starting text that shows.
        // Coming from a geothermal type, the same unit type leaves COP >= standing, as typeRules
        // expects.
        QCOMPARE(c.hspfLabel->text(), QStringLiteral("HSPF >="));
        const Grid* grid = c.vsfdata(NamedRowEditorLayout::RowGrid);
        // Only the heading row is left.
        QCOMPARE(grid->rows(), 1);
        QStringList headers;
        for (int col = 0; col < grid->cols(); ++col)
            headers << grid->text(0, col);
        QCOMPARE(headers,
                 (QStringList{"Rebate", "SEER", "EER", "HSPF", "AFUE", "FF%", "Unit Type"}));
        // isHidden is used because isVisible would be false for any child of a window that has not
        // been shown.
        QVERIFY(c.FrameGM->isHidden());
        QVERIFY(c.fptnum->isHidden());
        QVERIFY(w.dialogs().prompts().isEmpty());
    }

    void loadShowsFirstProgramAndEveryUnitType() {
        RateEditorWorld w;
        frmrebate window(w.databases);
        RebateEditorControls& c = window.controls();
        QCOMPARE(gridColumn(window, 0), SampleNames);
        QCOMPARE(gridColumn(window, 6),
                 (QStringList{"Geothermal Closed Loop", "Geothermal Open Loop", "Furnace",
                              "A/C Package System", "Air Source Heat Pump Package",
                              "A/C Split System", "Air Source Heat Pump Split", "Furnace"}));
        // Column 2 is EER, and the same 14.1 stands in the EER box below.
        QCOMPARE(gridColumn(window, 2)[0], QStringLiteral("14.1"));
        QCOMPARE(c.fptname->text(), GeoClosed);
        QCOMPARE(c.cmbtype->text(), QStringLiteral("Geothermal Closed Loop"));
        // Under a geothermal type the HSPF box holds the COP, here 3.3, and its label changes to
        // match. SEER and AFUE are switched off and show 0.
        QCOMPARE(boxStates(window), (QStringList{"0 off", "14.1", "3.3", "0 off", "0"}));
        QCOMPARE(c.hspfLabel->text(), QStringLiteral("COP >="));
        // The hidden number box carries the key of the program on screen, so it must agree with
        // the row stored under that name.
        QCOMPARE(c.fptnum->text(), w.texts(File,
                                           "SELECT autonum FROM unitrebate WHERE "
                                           "rebatename = ?",
                                           {GeoClosed})[0][0]);
        QVERIFY(c.vsfdata(NamedRowEditorLayout::RowGrid)->redraw());
    }

    // The states are what the type's rules should leave of the five start values. Boxes that do
    // not belong to the type go to 0 and are disabled, the rest keep what was typed.
    void typeRules_data() {
        QTest::addColumn<QString>("unitType");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typeCode");
        // From a geothermal type, with every box on: 21, 11, 7.5, 90, 3.
        const QStringList ac{"21", "11", "0 off", "0 off", "0 off"};
        const QStringList hp{"21", "11", "7.5", "0 off", "0 off"};
        const QStringList geo{"0 off", "11", "7.5", "0 off", "3"};
        // An A/C type or a furnace does not touch the label, so COP >= stays from the geothermal
        // type picked first. Only the heat pump rows expect it to change to HSPF >=.
        QTest::newRow("A/C Split") << "A/C Split System" << ac << "COP >="
                                   << "AC";
        QTest::newRow("A/C Package") << "A/C Package System" << ac << "COP >="
                                     << "AC";
        QTest::newRow("HP Split") << "Air Source Heat Pump Split" << hp << "HSPF >="
                                  << "HP";
        QTest::newRow("HP Package") << "Air Source Heat Pump Package" << hp << "HSPF >="
                                    << "HP";
        // The furnace is the only type that keeps AFUE, and it shares the last box with the
        // geothermal types.
        QTest::newRow("Furnace") << "Furnace" << QStringList{"0 off", "0 off", "0 off", "90", "3"}
                                 << "COP >="
                                 << "FN";
        QTest::newRow("Geo Closed") << "Geothermal Closed Loop" << geo << "COP >="
                                    << "GeoC";
        QTest::newRow("Geo Open") << "Geothermal Open Loop" << geo << "COP >="
                                  << "GeoO";
    }
    void typeRules() {
        QFETCH(QString, unitType);
        QFETCH(QStringList, states);
        QFETCH(QString, label);
        QFETCH(QString, typeCode);
        RateEditorWorld w;
        frmrebate window(w.databases);
        RebateEditorControls& c = window.controls();
        // Starting from a geothermal type sets the label to COP >=, so a type that leaves the
        // label alone can be told from one that sets HSPF >=.
        pick(window, "Geothermal Open Loop");
        const double values[] = {21, 11, 7.5, 90, 3};
        for (int i = 0; i < 5; ++i) {
            // The geothermal type has switched SEER and AFUE off. With every box on and filled,
            // each "0 off" expected below must come from the pick that follows.
            c.fpdopt(Boxes[i])->setEnabled(true);
            c.fpdopt(Boxes[i])->setValue(values[i]);
        }
        pick(window, unitType);
        QCOMPARE(boxStates(window), states);
        QCOMPARE(c.hspfLabel->text(), label);

        const QString name = "Test Rule " + unitType;
        c.fptname->setText(name);
        w.dialogs().expectMessage("Record Added");
        c.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        // Builds the row in the column order of stored(): name, type code, unit type, then the
        // five box values.
        QStringList expected{name, typeCode, unitType};
        // The part before the first space is the value, so "0 off" becomes "0" and "7.5" stays.
        // Switched-off boxes are therefore stored as 0 and not as NULL.
        for (const QString& state : states)
            expected << state.section(' ', 0, 0);
        QCOMPARE(stored(w, name), (Rows{expected}));
        // After a save the boxes show the first program, under its own rules.
        QCOMPARE(c.fptname->text(), GeoClosed);
        QCOMPARE(boxStates(window), (QStringList{"0 off", "14.1", "3.3", "0 off", "0"}));
    }

    // Keys that would change the type are refused with a message. Left and Ctrl+C change nothing
    // and pass silently, and F4 and Alt+Down may open the list, as that is the way to choose. Key
    // and modifiers travel as int and are cast back at the key click.
    void keysInTheTypeBoxAreRefused_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("opensList");
        QTest::newRow("letter") << int(Qt::Key_X) << 0 << true << false;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << true << false;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << true << false;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << true << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << true << false;
        // Alt+Up is refused although Alt+Down opens the list.
        QTest::newRow("Alt+Up") << int(Qt::Key_Up) << int(Qt::AltModifier) << true << false;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << true << false;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << true << false;
        QTest::newRow("Shift+Insert")
            << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << true << false;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << false << false;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << false << false;
        QTest::newRow("F4") << int(Qt::Key_F4) << 0 << false << true;
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << false << true;
    }
    void keysInTheTypeBoxAreRefused() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, refused);
        QFETCH(bool, opensList);
        RateEditorWorld w;
        frmrebate window(w.databases);
        window.show();
        window.activateWindow();
        // A widget gets the keyboard focus only in an active window, so the test waits for that
        // before it calls setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        RebateEditorControls& c = window.controls();
        QComboBox* combo = c.cmbtype->widget();
        combo->setFocus();
        const QStringList before = boxStates(window);
        // The message comes up while keyClick is still running, so its answer has to be laid
        // beforehand.
        if (refused)
            w.dialogs().expectMessage("Please use the dropdown list for your selection");
        QTest::keyClick(combo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY_ANSWERED(w.dialogs());
        // Accepted keys must bring no prompt at all, and a refused key exactly one.
        QCOMPARE(w.dialogs().prompts().size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(w.dialogs().prompts().last().buttons, MessageButtons::Ok);
        QCOMPARE(c.cmbtype->text(), QStringLiteral("Geothermal Closed Loop"));
        // Index 5 is the sixth of the seven unit types. Text and index are both checked, because a
        // combo box can show a text that does not match its current item.
        QCOMPARE(combo->currentIndex(), 5);
        QCOMPARE(boxStates(window), before);
        QCOMPARE(combo->view()->isVisible(), opensList);
        // Closes the list again for the two keys that open it, so that no popup is left when the
        // window is destroyed.
        combo->hidePopup();
    }

    void wheelAndTabLeaveTheTypeBoxAsItIs() {
        RateEditorWorld w;
        frmrebate window(w.databases);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QComboBox* combo = window.controls().cmbtype->widget();
        const QPointF centre = QPointF(combo->rect().center());
        // An angle of -120 is one notch downwards, which would move an ordinary combo box to its
        // next item.
        QWheelEvent wheel(centre, combo->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(combo, &wheel);
        QCOMPARE(window.controls().cmbtype->text(), QStringLiteral("Geothermal Closed Loop"));
        window.activateWindow();
        combo->setFocus();
        // Tab leaves the box without choosing anything, so unlike the refused keys it must not
        // raise the message.
        QTest::keyClick(combo, Qt::Key_Tab);
        QVERIFY(w.dialogs().prompts().isEmpty());
    }

    void updateOfNameInOtherCaseRewritesTheName() {
        RateEditorWorld w;
        // The stored name is in capitals, the typed one in small letters and the later lookup in
        // mixed case, so the test passes only if case is ignored when names are matched.
        w.execute(File, "UPDATE unitrebate SET rebatename = 'SAMPLE SPLIT A/C REBATE' WHERE "
                        "rebatename = 'Sample Split A/C Rebate'");
        frmrebate window(w.databases);
        RebateEditorControls& c = window.controls();
        c.fptname->setText("sample split a/c rebate");
        // The window opens on a geothermal program with SEER off. The type is picked first, so
        // that its rules are in force before the values are set.
        pick(window, "A/C Split System");
        c.fpdopt(RebateBox::Seer)->setValue(16);
        c.fpdopt(RebateBox::Eer)->setValue(11.5);
        // Two messages in order: the question whether to overwrite, then the note that it was
        // done.
        w.dialogs()
            .expectMessage("Utility already exists, Do you wish to update existing data?",
                           MessageAnswer::Yes)
            .expectMessage("Record Updated");
        c.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        QCOMPARE(w.dialogs().prompts().first().title, QStringLiteral("Save Data"));
        // The row now has the name as typed. HSPF, AFUE and Perc are 0 because the A/C type
        // switches those boxes off.
        QCOMPARE(stored(w, "Sample Split A/C Rebate"),
                 (Rows{{"sample split a/c rebate", "AC", "A/C Split System", "16", "11.5", "0", "0",
                        "0"}}));
        // Still eight names: the row was rewritten and no second one added.
        QCOMPARE(storedNames(w).size(), int(SampleNames.size()));
    }

    void answeringNoStoresNothing() {
        RateEditorWorld w;
        // The snapshot takes every column in key order, so a change anywhere in the table would be
        // noticed.
        const auto before = w.texts(File, "SELECT * FROM unitrebate ORDER BY autonum");
        frmrebate window(w.databases);
        // The name box still holds the first program, so the save meets an existing row and asks.
        window.controls().fpdopt(RebateBox::Eer)->setValue(20);
        w.dialogs().expectMessage("Utility already exists, Do you wish to update existing data?",
                                  MessageAnswer::No);
        window.controls().vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        QCOMPARE(w.texts(File, "SELECT * FROM unitrebate ORDER BY autonum"), before);
        // No leaves the typed value in the box, so the user can go on editing. Nothing is loaded
        // afresh.
        QCOMPARE(window.controls().fpdopt(RebateBox::Eer)->value(), 20.0);
    }

    void addOfLaterNameShowsTheFirstProgram() {
        RateEditorWorld w;
        frmrebate window(w.databases);
        RebateEditorControls& c = window.controls();
        // The name sorts after all the samples, so the program shown after the save can be told
        // apart from the one just added.
        c.fptname->setText("Zeta Furnace Rebate");
        pick(window, "Furnace");
        c.fpdopt(RebateBox::Afue)->setValue(97);
        w.dialogs().expectMessage("Record Added");
        c.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        // The boxes held EER 14.1 and COP 3.3 from the geothermal program. The zeros stored here
        // show that picking the furnace cleared them.
        QCOMPARE(stored(w, "Zeta Furnace Rebate"),
                 (Rows{{"Zeta Furnace Rebate", "FN", "Furnace", "0", "0", "0", "97", "0"}}));
        QCOMPARE(gridColumn(window, 0), SampleNames + QStringList{"Zeta Furnace Rebate"});
        QCOMPARE(c.fptname->text(), GeoClosed);
        QCOMPARE(c.cmbtype->text(), QStringLiteral("Geothermal Closed Loop"));
        QCOMPARE(boxStates(window), (QStringList{"0 off", "14.1", "3.3", "0 off", "0"}));
        QCOMPARE(c.hspfLabel->text(), QStringLiteral("COP >="));
    }

    // The three cases differ in the number of messages: a deleted program brings the question and
    // a note, a name without a row or a Cancel only the question.
    void deletes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("gone");
        QTest::newRow("a program") << "Sample Package A/C Rebate" << true << true;
        QTest::newRow("a name no row has") << "No Such Program" << true << false;
        QTest::newRow("Cancel") << "Sample Package A/C Rebate" << false << false;
    }
    void deletes() {
        QFETCH(QString, name);
        QFETCH(bool, ok);
        QFETCH(bool, gone);
        RateEditorWorld w;
        frmrebate window(w.databases);
        RebateEditorControls& c = window.controls();
        window.vsfdataClick(4);
        QCOMPARE(c.fptname->text(), QStringLiteral("Sample Package A/C Rebate"));
        // The name box is overwritten after the row was clicked. With "No Such Program" typed
        // there the clicked program must survive, since Delete goes by the typed name.
        c.fptname->setText(name);
        w.dialogs().expectMessage("Are You Sure you want to Delete existing Utility Data " + name +
                                      " ?",
                                  ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
        // The note is expected only when a row really goes. An OK for an unknown name deletes
        // nothing and says nothing.
        if (gone)
            w.dialogs().expectMessage("Utility Deleted");
        c.vbtutility(NamedRowEditorLayout::Delete)->click();
        QCOMPARE(w.dialogs().prompts().first().icon, MessageIcon::Critical);
        QCOMPARE(w.dialogs().prompts().first().title, QStringLiteral("Delete Utility Data"));
        QCOMPARE(w.dialogs().prompts().size(), gone ? 2 : 1);
        QStringList expected = SampleNames;
        if (gone) {
            QCOMPARE(w.dialogs().prompts().last().icon, MessageIcon::Information);
            expected.removeOne(name);
        }
        QCOMPARE(storedNames(w), expected);
        QCOMPARE(gridColumn(window, 0), expected);
        // After OK the window goes back to the first program, even if no row was deleted. After
        // Cancel the typed name stays.
        QCOMPARE(c.fptname->text(), ok ? GeoClosed : name);
        if (ok)
            QCOMPARE(c.hspfLabel->text(), QStringLiteral("COP >="));
    }

    // The question and the note on the real message boxes, clicked as the user does.
    void deleteAnsweredOnTheRealBoxes_data() {
        // The button travels as int and is cast back to a QMessageBox button in the test.
        QTest::addColumn<int>("click");
        QTest::addColumn<bool>("gone");
        QTest::newRow("OK") << int(QMessageBox::Ok) << true;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
    }
    void deleteAnsweredOnTheRealBoxes() {
        QFETCH(int, click);
        QFETCH(bool, gone);
        const QString name = QStringLiteral("Sample Package A/C Rebate");
        RateEditorWorld w;
        frmrebate window(w.databases);
        window.vsfdataClick(4);
        QCOMPARE(window.controls().fptname->text(), name);
        {
            // The answers are used in order: the row's button for the question, then OK for the
            // note. After a Cancel no note comes and the second answer is left over. The inner
            // block ends the helper's life before the table is checked.
            RealMessageBoxes boxes({QMessageBox::StandardButton(click), QMessageBox::Ok});
            window.controls().vbtutility(NamedRowEditorLayout::Delete)->click();
            QStringList said{"Are You Sure you want to Delete existing Utility Data " + name +
                             " ?"};
            if (gone)
                said << "Utility Deleted";
            QCOMPARE(boxes.texts(), said);
        }
        QStringList left = SampleNames;
        if (gone)
            left.removeOne(name);
        QCOMPARE(storedNames(w), left);
        QCOMPARE(gridColumn(window, 0), left);
    }

    // A program that came into the table without a name is listed first; a click shows it and
    // Delete removes it.
    void namelessRowCanBeDeleted_data() {
        // The value is a piece of SQL pasted into the INSERT, so the empty text needs its own
        // quotes and NULL must have none.
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty text") << "''";
        QTest::newRow("NULL") << "NULL";
    }
    void namelessRowCanBeDeleted() {
        QFETCH(QString, stored);
        RateEditorWorld w;
        w.execute(File, "INSERT INTO unitrebate (rebatename, UnitType, SEER) VALUES (" + stored +
                            ", 'A/C Split System', '17')");
        frmrebate window(w.databases);
        RebateEditorControls& c = window.controls();
        // NULL and empty text both read as an empty name and sort before the samples, so the row
        // is grid row 1.
        QCOMPARE(gridColumn(window, 0), QStringList{""} + SampleNames);
        clickRow(c.vsfdata(NamedRowEditorLayout::RowGrid), 1);
        // No sample name can identify this row, so its SEER of 17 shows that the right program is
        // on screen.
        QCOMPARE(c.fpdopt(RebateBox::Seer)->text(), QStringLiteral("17"));
        // The two spaces before the question mark stand on either side of the empty name.
        w.dialogs()
            .expectMessage("Are You Sure you want to Delete existing Utility Data  ?",
                           MessageAnswer::Ok)
            .expectMessage("Utility Deleted");
        // Delete accepts the empty name here because the nameless row itself is on screen. An
        // empty name typed over a named program is refused, as badInputIsRefused shows.
        c.vbtutility(NamedRowEditorLayout::Delete)->click();
        QVERIFY_ANSWERED(w.dialogs());
        // Counts the rows directly, since a row without a name would be easy to miss in a list of
        // names.
        QCOMPARE(w.texts(File, "SELECT count(*) FROM unitrebate")[0][0],
                 QString::number(SampleNames.size()));
        QCOMPARE(gridColumn(window, 0), SampleNames);
        QCOMPARE(c.fptname->text(), GeoClosed);
    }

    void inputDuringAFillDoesNothing() {
        RateEditorWorld w;
        // Enough programs for the fill to give the message loop turns.
        w.execute(File, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                        "< 30000) INSERT INTO unitrebate (rebatename, UnitType, SEER) SELECT "
                        "printf('Zz Program %05d', i), 'Furnace', '0' FROM n");
        frmrebate window(w.databases);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        RebateEditorControls& c = window.controls();
        Grid* grid = c.vsfdata(NamedRowEditorLayout::RowGrid);
        bool duringFill = false;
        // The zero timer waits for the next turn of the event loop. That comes during the refill
        // that the Delete below sets off, so the lambda acts in the middle of the fill.
        QTimer::singleShot(0, &window, [&] {
            duringFill = window.isFilling();
            // Save, Close, a click on grid row 4 and typing are tried in turn. Each would leave
            // its own trace: a prompt, a closed window, another program or a changed name.
            QTest::mouseClick(c.vbtutility(NamedRowEditorLayout::AddUpdate)->widget(),
                              Qt::LeftButton);
            QTest::mouseClick(c.vbtutility(NamedRowEditorLayout::Close)->widget(), Qt::LeftButton);
            QTableView* view = grid->view();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(3, 0)).center());
            c.fptname->editor()->setFocus();
            QTest::keyClicks(c.fptname->editor(), "typed");
        });
        // No row has this name, so an OK refills the grid without changing the table, and the
        // counts below stay exact.
        c.fptname->setText("No Such Program");
        w.dialogs().expectMessage(
            "Are You Sure you want to Delete existing Utility Data No Such Program ?",
            MessageAnswer::Ok);
        c.vbtutility(NamedRowEditorLayout::Delete)->click();
        // Proves that the input really came during a fill. Otherwise the checks below would pass
        // without having tested anything.
        QVERIFY(duringFill);
        QVERIFY(!window.isFilling());
        // The heading, the eight samples and the added programs make 30009 rows.
        QCOMPARE(grid->rows(), 30000 + int(SampleNames.size()) + 1);
        // Only the delete question was asked, so the click on Add/Update was dropped.
        QCOMPARE(w.dialogs().prompts().size(), 1);
        QVERIFY(window.isVisible());
        // Neither the typed text nor the program in the clicked row got through.
        QCOMPARE(c.fptname->text(), GeoClosed);
        QCOMPARE(storedNames(w).size(), 30000 + int(SampleNames.size()));
        // After the fill the window takes input again.
        clickRow(grid, 4);
        QCOMPARE(c.fptname->text(), QStringLiteral("Sample Package A/C Rebate"));
    }

    void unitTypeOutsideTheListIsShownAndKept() {
        RateEditorWorld w;
        w.execute(File, "INSERT INTO unitrebate (rebatename, type, UnitType, SEER, EER, HSPF, "
                        "AFUE, Perc) VALUES ('Sample Zoned Ductless Rebate', 'DL', 'Ductless Mini "
                        "Split', '20', '11', '10', '0', '0')");
        frmrebate window(w.databases);
        RebateEditorControls& c = window.controls();
        // indexOf counts from 0 and the grid has its heading in row 0, hence the 1 added. The name
        // sorts after the eight samples, so its index is 8 and its row 9.
        const int row = int(gridColumn(window, 0).indexOf("Sample Zoned Ductless Rebate")) + 1;
        // The geothermal program shown first leaves SEER and AFUE off; the outside type keeps
        // the boxes' states and the label.
        window.vsfdataClick(row);
        QCOMPARE(c.cmbtype->text(), QStringLiteral("Ductless Mini Split"));
        // The box shows a text that is not in its list, so there is no current item.
        QCOMPARE(c.cmbtype->widget()->currentIndex(), -1);
        // SEER shows the stored 20 although the box is off, because an outside type sets no rules
        // of its own and clears nothing.
        QCOMPARE(boxStates(window), (QStringList{"20 off", "11", "10", "0 off", "0"}));
        QCOMPARE(c.hspfLabel->text(), QStringLiteral("COP >="));
        c.fpdopt(RebateBox::Eer)->setValue(12);
        w.dialogs()
            .expectMessage("Utility already exists, Do you wish to update existing data?",
                           MessageAnswer::Yes)
            .expectMessage("Record Updated");
        c.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        // The update keeps the code DL and the SEER of 20 from the switched-off box. Saving an
        // outside type must not wipe data that the rules do not cover.
        QCOMPARE(stored(w, "Sample Zoned Ductless Rebate"),
                 (Rows{{"Sample Zoned Ductless Rebate", "DL", "Ductless Mini Split", "20", "12",
                        "10", "0", "0"}}));
        // A new program of that type gets no type code.
        window.vsfdataClick(row);
        c.fptname->setText("Sample Zoned Ductless Rebate 2");
        w.dialogs().expectMessage("Record Added");
        c.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        // The NULL test comes back as 1, which tells a missing code from an empty text.
        QCOMPARE(w.texts(File, "SELECT type IS NULL, UnitType FROM unitrebate WHERE rebatename "
                               "= 'Sample Zoned Ductless Rebate 2'"),
                 (Rows{{"1", "Ductless Mini Split"}}));
    }

    void columnsFitTheirContentsAfterEachFill() {
        RateEditorWorld w;
        const QString longName = QStringLiteral("Sample Statewide Residential High Efficiency "
                                                "Geothermal Heat Pump Incentive Program");
        frmrebate window(w.databases);
        const Grid* grid = window.controls().vsfdata(NamedRowEditorLayout::RowGrid);
        const QFont font = grid->view()->font();
        // Remembered so that the last check can show that a refill with a long name leaves the
        // other columns alone.
        const int typeWidth = grid->colWidth(6);
        QVERIFY(typeWidth >= twipsOf("Air Source Heat Pump Package", font));
        QVERIFY(grid->colWidth(0) >= twipsOf(GeoClosed, font));
        // The long name must not fit yet, or the check after the save would hold without any
        // widening.
        QVERIFY(grid->colWidth(0) < twipsOf(longName, font));
        // The header decides a column of short values.
        QVERIFY(grid->colWidth(5) >= twipsOf("FF%", grid->view()->horizontalHeader()->font()));
        // The upper bound makes sure that the narrow column does not get the width of a name or a
        // unit type.
        QVERIFY(grid->colWidth(5) < twipsOf("Sample", font) * 2);

        window.controls().fptname->setText(longName);
        w.dialogs().expectMessage("Record Added");
        window.controls().vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        QVERIFY(grid->colWidth(0) >= twipsOf(longName, font));
        // The added program has a unit type that was in the grid already, so this column has no
        // reason to change.
        QCOMPARE(grid->colWidth(6), typeWidth);
    }

    void noteShowsTheDocumentOnceAndHides() {
        RateEditorWorld w;
        frmrebate window(w.databases);
        // The window is shown here because isVisible on the frame is true only inside a visible
        // window.
        window.show();
        RebateEditorControls& c = window.controls();
        // The note is asked for twice, so the counts of 1 below fail if the document is appended
        // instead of replaced.
        c.vbtutility(RebateEditorControls::ShowNote)->click();
        c.vbtutility(RebateEditorControls::ShowNote)->click();
        QVERIFY(c.FrameGM->isVisible());
        QCOMPARE(c.FrameGM->title(), QStringLiteral("Fan Efficiency"));
        const QString text = c.rtbGM->plainText();
        QVERIFY(text.startsWith(QStringLiteral("Fan Efficiency\n")));
        QCOMPARE(text.count(QStringLiteral("Fan Efficiency")), 1);
        QCOMPARE(text.count(QStringLiteral("Example:")), 1);
        // The multiplication signs lie outside ASCII, so they show whether the document's special
        // characters are read correctly.
        QVERIFY(text.contains(QStringLiteral("100 \u00d7 3.412 \u00d7 EAE")));
        // The note lies over the right part of the window.
        QVERIFY(c.FrameGM->geometry().left() > window.width() / 3);
        QVERIFY(c.FrameGM->geometry().right() < window.width());
        c.vbtutility(RebateEditorControls::NoteClose)->click();
        QVERIFY(c.FrameGM->isHidden());
        QVERIFY(w.dialogs().prompts().isEmpty());
    }

    void missingNoteSaysSo() {
        RateEditorWorld w;
        w.removeFile("faneff.rtf");
        frmrebate window(w.databases);
        window.controls().vbtutility(RebateEditorControls::ShowNote)->click();
        // The notice takes the place of the document in the note itself, and no message box comes
        // up.
        QCOMPARE(window.controls().rtbGM->plainText(),
                 QStringLiteral("The fan-efficiency note faneff.rtf is missing from the data "
                                "folder."));
        QVERIFY(w.dialogs().prompts().isEmpty());
    }

    void modelessWindowIsBroughtForwardWhenOpen() {
        RateEditorWorld w;
        QWidget owner;
        // QPointer turns null when the window is deleted, which lets the test see the deletion
        // without touching freed memory.
        QPointer<frmrebate> first = frmrebate::showModeless(w.databases, &owner);
        QVERIFY(first && first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(WindowRegistry::instance().window("frmrebate"), first.data());
        first->controls().fptname->setText("Typed, not saved");
        // A second call gives back the open window and does not load it again. The unsaved text is
        // the proof, as a reload would have replaced it.
        QCOMPARE(frmrebate::showModeless(w.databases, &owner), first.data());
        QCOMPARE(first->controls().fptname->text(), QStringLiteral("Typed, not saved"));

        first->controls().vbtutility(NamedRowEditorLayout::Close)->click();
        // The closed window is deleted through a deferred event, which Qt handles only at certain
        // turns of the event loop. Sending these events by hand makes the deletion happen now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        frmrebate* second = frmrebate::showModeless(w.databases, &owner);
        // After the close a new window is built and reads the table, so the earlier typing is
        // gone.
        QCOMPARE(second->controls().fptname->text(), GeoClosed);
        UnloadAllForms();
        // From here on second points to a deleted window and must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WindowRegistry::instance().window("frmrebate"));
        QCOMPARE(storedNames(w), SampleNames);
    }

    void badInputIsRefused() {
        RateEditorWorld w;
        frmrebate window(w.databases);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        RebateEditorControls& c = window.controls();
        // Two blank names with two buttons give four refusals. Spaces alone count as empty.
        for (const QString& name : {QString(), QStringLiteral("  ")}) {
            c.fptname->setText(name);
            for (int button : {NamedRowEditorLayout::AddUpdate, NamedRowEditorLayout::Delete}) {
                w.dialogs().expectMessage("The Rebate Name is empty. Please type the name first.");
                c.vbtutility(button)->click();
            }
        }
        pick(window, "A/C Split System");
        QLineEdit* seer = c.fpdopt(RebateBox::Seer)->editor();
        // The value in force before the typing, to which a refused entry has to return.
        const QString before = c.fpdopt(RebateBox::Seer)->text();
        seer->setFocus();
        seer->selectAll();
        QTest::keyClick(seer, Qt::Key_Delete);
        QTest::keyClicks(seer, "41");
        // While it is being typed, the 41 stands although it is above the limit of 40. The range
        // is checked only on leaving the box.
        QCOMPARE(seer->text(), QStringLiteral("41"));
        w.dialogs().expectMessage("SEER >= must be between 0 and 40.");
        // Moving the focus to the name box is what sets off the range check and its message.
        c.fptname->setFocus();
        QVERIFY_ANSWERED(w.dialogs());
        QCOMPARE(c.fpdopt(RebateBox::Seer)->text(), before);
        QCOMPARE(storedNames(w), SampleNames);
    }

    void storedTextThatIsNoNumberShowsItsLeadingNumber() {
        RateEditorWorld w;
        // The columns hold text, so such values can occur: "n/a" has no leading number and shows
        // as 0, "3.5 or more" shows as 3.5.
        w.execute(File,
                  "UPDATE unitrebate SET EER = 'n/a', HSPF = '3.5 or more' WHERE "
                  "rebatename = ?",
                  {GeoClosed});
        frmrebate window(w.databases);
        QCOMPARE(boxStates(window), (QStringList{"0 off", "0", "3.5", "0 off", "0"}));
        QCOMPARE(window.controls().fptname->text(), GeoClosed);
        QVERIFY(w.dialogs().prompts().isEmpty());
    }

    // Place is the procedure named in the error box and number the one after "Error:". The first
    // two cases fail while the window is being built, the locked file only when something is
    // saved.
    void failuresReachTheErrorBox_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << "missing"
                                      << "Form Load" << 3024;
        QTest::newRow("missing column") << "column"
                                        << "Form Load" << 3265;
        QTest::newRow("file being written") << "locked"
                                            << "vbtutility Click" << 3051;
    }
    void failuresReachTheErrorBox() {
        QFETCH(QString, damage);
        QFETCH(QString, place);
        QFETCH(int, number);
        RateEditorWorld w;
        // Declared outside the branch so that the lock lasts through the save and the checks after
        // it. It stays empty in the other two cases.
        std::optional<Database> holder;
        if (damage == "missing") {
            w.removeFile(File);
        } else if (damage == "column") {
            w.execute(File, "ALTER TABLE unitrebate RENAME TO old");
            // The new table has names and unit types only, so it opens but lacks the columns for
            // the values.
            w.execute(File, "CREATE TABLE unitrebate AS SELECT rebatename, UnitType FROM old");
        }
        // The error box is the result under test and was not laid as an expected message.
        w.dialogs().setFailTest(false);
        frmrebate window(w.databases);
        RebateEditorControls& c = window.controls();
        if (damage == "locked") {
            holder.emplace(w.databases.open(File, Database::Mode::ReadWrite));
            // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first
            // change. The window has loaded by then, so it is the save that fails.
            holder->execute("BEGIN IMMEDIATE");
            c.fptname->setText("New Program");
            c.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        } else {
            // The type rules hold for the start values.
            QCOMPARE(boxStates(window), (QStringList{"14", "12", "0 off", "0 off", "0 off"}));
        }
        // One failure must lead to one box, not to a row of them.
        QCOMPARE(w.dialogs().prompts().size(), 1);
        const auto& box = w.dialogs().prompts().last();
        QCOMPARE(box.title, QStringLiteral("Error!"));
        QVERIFY2(box.text.contains(QStringLiteral("Error: %1").arg(number)), qPrintable(box.text));
        QVERIFY2(box.text.contains("Module: frmrebate"), qPrintable(box.text));
        QVERIFY2(box.text.contains("Procedure: " + place), qPrintable(box.text));
        QVERIFY2(box.text.contains(File), qPrintable(box.text));
        // Still usable: the note opens and the type rules follow a pick.
        c.vbtutility(RebateEditorControls::ShowNote)->click();
        QVERIFY(c.rtbGM->plainText().startsWith("Fan Efficiency"));
        // Neither a failed load nor a failed save may leave the window stuck, so the rules must
        // still follow a new type and bring no further prompt.
        pick(window, "Furnace");
        QCOMPARE(c.fpdopt(RebateBox::Seer)->isEnabled(), false);
        QCOMPARE(w.dialogs().prompts().size(), 1);
        // Destroying the connection drops the open transaction and with it the lock, before the
        // window goes.
        holder.reset();
    }
};

QTEST_MAIN(TestFrmRebate)
#include "tst_frmrebate.moc"
