// The utility editor on a laid data folder: the start values, the grid, loading a row, saving,
// deleting, names matched whole, refused input and failing files.
#include "RateEditorWorld.h"
#include "fixtures/RealMessageBoxes.h"
#include "refdata/NamedRowEditorLayout.h"
#include "refdata/UtilityBtuBox.h"
#include "refdata/UtilityPriceBox.h"
#include "refdata/UtilityTable.h"
#include "refdata/frmutility.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

using namespace corvalith;
using namespace corvalith::testing;

namespace {

// Tests the utility editor by building its window on a small database of three utilities and
// comparing three things after each action: the boxes, the grid and the rows in the file. Most
// tests change the file first, since the window loads the grid and the first utility while it is
// being built, then queue the prompts they expect and click a button. The helpers read each of the
// three places separately, so a save that reaches the file but not the grid, or the other way
// round, is noticed.
const QString File = QStringLiteral("utility.mdb");
const QString City = QStringLiteral("Sample City Power & Gas");
const QString Rural = QStringLiteral("Sample Rural Electric Cooperative");
const QString Valley = QStringLiteral("Sample Valley Gas Company");

// The name and what the ten value boxes show, in table order.
QStringList shown(frmutility& window) {
    UtilityEditorControls& c = window.controls();
    QStringList texts{c.txtutility->text()};
    for (int field = 0; field < UtilityTable::ValueCount; ++field)
        texts << c.valueBox(field)->editor()->text();
    return texts;
}

// Row 0 is the header and counts in rows(), so the names start at 1 and an empty grid has one row.
QStringList gridNames(frmutility& window) {
    const Grid* grid = window.controls().vsfdata(NamedRowEditorLayout::RowGrid);
    QStringList names;
    for (int row = 1; row < grid->rows(); ++row)
        names << grid->text(row, 0);
    return names;
}

// Reads the file and not the window, so it shows what was really saved or deleted. Rows with the
// same name come in the order of their rowid.
QStringList storedNames(RateEditorWorld& w) {
    QStringList names;
    for (const QStringList& row :
         w.texts(File, "SELECT utility FROM utilitydata ORDER BY utility, rowid"))
        names << row[0];
    return names;
}

// Returns every row of that name, which lets a test check that a save changed the existing row and
// did not add a second one.
std::vector<QStringList> storedRows(RateEditorWorld& w, const QString& name) {
    return w.texts(File,
                   "SELECT utility, summercost, wintercost, hpcost, watts, natcost, therm, lpcost, "
                   "lpgal, oilcost, oilgal FROM utilitydata WHERE utility = ? ORDER BY rowid",
                   {name});
}

// Prices show "$" and three decimals, the other values are plain whole numbers. It is also what
// the window shows after a delete, when it goes back to the first utility.
const QStringList CityShown{City,     "$0.140", "$0.120", "$0.095", "3413",  "$1.050",
                            "100000", "$0.000", "91500",  "$0.000", "140000"};

// Grid rows count the header but the model's rows do not, so grid row 2 is model row 1. The click
// goes to the viewport, because that is the widget the cell positions refer to.
void clickRow(Grid* grid, int row) {
    QTableView* view = grid->view();
    const QRect cell = view->visualRect(view->model()->index(row - 1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

void type(QWidget* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
}

// The editor shown and active, and a price box (fpccost) or another number box (fpdopt) with its
// text selected for typing over; null when the window never became active.
NumberBox* focusedBox(frmutility& window, bool price, int index) {
    window.show();
    window.activateWindow();
    // Focus changes take effect only in an active window, and the checks on leaving a box depend
    // on them. The caller must test for null before using the box.
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    UtilityEditorControls& c = window.controls();
    // The cast gives both branches one pointer type, as the price boxes are of a class of their
    // own.
    NumberBox* box = price ? static_cast<NumberBox*>(c.fpccost(index)) : c.fpdopt(index);
    box->editor()->setFocus();
    box->editor()->selectAll();
    return box;
}

} // namespace

class TestFrmUtility : public QObject {
    Q_OBJECT

private slots:
    void emptyTableShowsStartValuesAndAddsFirstRow() {
        RateEditorWorld w;
        // Emptied before the window is built, because the start values appear only when there is
        // no first utility to load.
        w.execute(File, "DELETE FROM utilitydata");
        frmutility window(w.databases);
        QCOMPARE(window.windowTitle(), QStringLiteral("Corvalith - Utility Database"));
        QCOMPARE(shown(window), (QStringList{"", "$0.080", "$0.080", "$0.080", "3413", "$0.800",
                                             "100000", "$1.750", "91500", "$1.650", "140000"}));
        const Grid* grid = window.controls().vsfdata(NamedRowEditorLayout::RowGrid);
        QCOMPARE(grid->rows(), 1);
        QCOMPARE(grid->cols(), 11);
        QStringList headers;
        for (int col = 0; col < 11; ++col)
            headers << grid->text(0, col);
        QCOMPARE(headers, (QStringList{"Name", "Summer KWH", "Winter KWH", "HP KWH", "Watts",
                                       "Nat Gas/Therm", "BTU/Therm", "LP Gal", "BTU/Gal", "Oil/Gal",
                                       "BTU/Gal"}));
        QCOMPARE(grid->colWidth(0), 2500);
        for (int col = 1; col < 11; ++col)
            QCOMPARE(grid->colWidth(col), 1500);

        // Only the name is typed, so the row that is stored consists of the start values.
        window.controls().txtutility->setText("First Utility");
        w.dialogs().expectMessage("Record Added");
        window.controls().vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        // Plain number texts: no "$", no grouping, no trailing zeros.
        const auto rows = storedRows(w, "First Utility");
        QCOMPARE(rows.size(), size_t(1));
        // The box showed "$0.080" and the file gets 0.08, so it is the number that is saved and
        // not the text on screen.
        QCOMPARE(rows[0], (QStringList{"First Utility", "0.08", "0.08", "0.08", "3413", "0.8",
                                       "100000", "1.75", "91500", "1.65", "140000"}));
        QCOMPARE(gridNames(window), QStringList{"First Utility"});
        QVERIFY_ANSWERED(w.dialogs());
    }

    void loadShowsFirstUtilityAndEveryRowInNameOrder() {
        RateEditorWorld w;
        // The small "a" tests the sorting: by character code it would come after the capital "S"
        // of the other names, so first place means that case is ignored.
        w.execute(File,
                  "INSERT INTO utilitydata (utility, summercost) VALUES ('aardvark Power', NULL)");
        frmutility window(w.databases);
        QCOMPARE(gridNames(window), (QStringList{"aardvark Power", City, Rural, Valley}));
        // A missing value gives an empty box and an empty cell.
        QCOMPARE(shown(window),
                 (QStringList{"aardvark Power", "", "", "", "", "", "", "", "", "", ""}));
        const Grid* grid = window.controls().vsfdata(NamedRowEditorLayout::RowGrid);
        // Row 2 is the first sample utility, now behind the new row. The grid shows values as
        // stored, 0.14, where the box would show $0.140.
        QStringList cells;
        for (int col = 0; col < 11; ++col)
            cells << grid->text(2, col);
        QCOMPARE(cells, (QStringList{City, "0.14", "0.12", "0.095", "3413", "1.05", "100000", "0",
                                     "91500", "0", "140000"}));
        // Drawing must be on again once the grid has been filled, or later changes would stay
        // invisible.
        QVERIFY(grid->redraw());
        QVERIFY(w.dialogs().prompts().isEmpty());
    }

    void clickOnRowLoadsItAndElsewhereNothing() {
        RateEditorWorld w;
        // A utility called like the header: a click on the header row still loads nothing.
        w.execute(File, "INSERT INTO utilitydata (utility, summercost, watts) VALUES ('Name', "
                        "'0.5', '3413')");
        // The utility called "Name" sorts first and is on screen at the start, so the click on row
        // 2 makes a visible change before the other two clicks are tried.
        frmutility window(w.databases);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Grid* grid = window.controls().vsfdata(NamedRowEditorLayout::RowGrid);
        QCOMPARE(gridNames(window), (QStringList{"Name", City, Rural, Valley}));
        clickRow(grid, 2);
        QCOMPARE(shown(window), CityShown);
        QCOMPARE(grid->row(), 2);
        QCOMPARE(grid->col(), 0);

        QHeaderView* header = grid->view()->horizontalHeader();
        // Aims a few pixels into the first header section, whose caption is "Name". Were the
        // header taken for a row, the utility of that name would replace the one on screen.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QTableView* view = grid->view();
        // The last model row is rows() - 2: five grid rows with the header make four model rows,
        // and the last of them has index 3.
        const QRect last = view->visualRect(view->model()->index(grid->rows() - 2, 0));
        // Makes sure there is blank space below the last row, otherwise the next click could miss
        // the viewport and prove nothing.
        QVERIFY(last.bottom() + 20 < view->viewport()->height());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(last.center().x(), last.bottom() + 15));
        QCOMPARE(shown(window), CityShown);
        QVERIFY(w.dialogs().prompts().isEmpty());
    }

    void fourDecimalPriceShowsThreeAndIsStoredWhole() {
        RateEditorWorld w;
        // The first price has one decimal more than the box can show, and the second is large
        // enough to need a grouping comma.
        w.execute(File,
                  "UPDATE utilitydata SET summercost = '0.0955', natcost = '1234.5' "
                  "WHERE utility = ?",
                  {City});
        frmutility window(w.databases);
        QCOMPARE(shown(window)[1], QStringLiteral("$0.096"));
        QCOMPARE(shown(window)[5], QStringLiteral("$1,234.500"));
        w.dialogs()
            .expectMessage("Utility already exists, Do you wish to update existing data?",
                           MessageAnswer::Yes)
            .expectMessage("Record Updated");
        window.controls().vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        const auto rows = storedRows(w, City);
        // Had the save read the shown text, this would be 0.096. The box keeps the full number as
        // long as nobody types into it.
        QCOMPARE(rows[0][1], QStringLiteral("0.0955"));
        QCOMPARE(rows[0][5], QStringLiteral("1234.5"));
        QCOMPARE(rows[0][7], QStringLiteral("0")); // a price of 0 stays the number 0
        const auto& question = w.dialogs().prompts().first();
        QCOMPARE(question.title, QStringLiteral("Save Data"));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
    }

    void updateOfNameInOtherCase_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes writes the values") << true;
        QTest::newRow("No writes nothing") << false;
    }
    void updateOfNameInOtherCase() {
        QFETCH(bool, yes);
        RateEditorWorld w;
        w.execute(File,
                  "UPDATE utilitydata SET utility = 'SAMPLE VALLEY GAS COMPANY' WHERE "
                  "utility = ?",
                  {Valley});
        // The row is found under the mixed-case name although the file now has it in capitals, so
        // the database compares this column without regard to case. The look-up after the save
        // relies on that as well.
        const auto before = storedRows(w, Valley);
        frmutility window(w.databases);
        UtilityEditorControls& c = window.controls();
        // The name is typed without loading its row, so the boxes still hold the first utility's
        // values, and a Yes writes those along with the two numbers set below.
        c.txtutility->setText("sample valley gas company");
        c.fpccost(UtilityPriceBox::NaturalGas)->setValue(1.3);
        c.fpdopt(UtilityBtuBox::NaturalGas)->setValue(1000);
        w.dialogs().expectMessage("Utility already exists, Do you wish to update existing data?",
                                  yes ? MessageAnswer::Yes : MessageAnswer::No);
        // Queued for Yes only: after a No the click must end without another message.
        if (yes)
            w.dialogs().expectMessage("Record Updated");
        c.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        const auto after = storedRows(w, Valley);
        QCOMPARE(after.size(), size_t(1));
        if (yes) {
            // The values of the boxes, which showed the first utility before the typing.
            QCOMPARE(after[0], (QStringList{"SAMPLE VALLEY GAS COMPANY", "0.14", "0.12", "0.095",
                                            "3413", "1.3", "1000", "0", "91500", "0", "140000"}));
        } else {
            QCOMPARE(after, before);
        }
        // The boxes keep what was typed.
        QCOMPARE(c.txtutility->text(), QStringLiteral("sample valley gas company"));
        QCOMPARE(c.fpccost(UtilityPriceBox::NaturalGas)->value(), 1.3);
        // Still three names, so the different spelling did not lead to a second row.
        QCOMPARE(storedNames(w).size(), 3);
    }

    void addOfNewNameKeepsTheBoxes() {
        RateEditorWorld w;
        frmutility window(w.databases);
        UtilityEditorControls& c = window.controls();
        c.txtutility->setText("Sample Metro Electric");
        c.fpccost(UtilityPriceBox::SummerElectric)->setValue(0.2);
        // A BTU box takes numbers below zero, and -5 must come back from the file unchanged. The
        // price boxes start at 0.
        c.fpdopt(UtilityBtuBox::FuelOil)->setValue(-5);
        // Taken after the edits, to show that the refill of the grid following the save does not
        // load another row into the boxes.
        const QStringList typed = shown(window);
        w.dialogs().expectMessage("Record Added");
        c.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        // The new name is sorted in between the others and not added at the end, so the grid is
        // filled afresh after an add.
        QCOMPARE(gridNames(window), (QStringList{City, "Sample Metro Electric", Rural, Valley}));
        QCOMPARE(shown(window), typed);
        QCOMPARE(storedRows(w, "Sample Metro Electric")[0].mid(1),
                 (QStringList{"0.2", "0.12", "0.095", "3413", "1.05", "100000", "0", "91500", "0",
                              "-5"}));
    }

    void namesWithQuotesMatchWhole() {
        RateEditorWorld w;
        // Holds both kinds of quotes and a piece of SQL. Pasted into a statement it would end the
        // text early and could match every row; passed as one value it matches only itself.
        const QString quoted = QStringLiteral("O'Brien \"Power\" ' OR '1'='1");
        w.execute(File, "INSERT INTO utilitydata (utility, summercost) VALUES (?, '0.3')",
                  {quoted});
        // A shorter name that is the beginning of the long one, so a match on part of the name
        // would show up as a change here.
        w.execute(File, "INSERT INTO utilitydata (utility, summercost) VALUES ('O''Brien', '0.4')");
        frmutility window(w.databases);
        UtilityEditorControls& c = window.controls();
        // indexOf() gives -1 for a missing name, which becomes 0 here, the header row, and the
        // check below then stops the test.
        const int row = int(gridNames(window).indexOf(quoted)) + 1;
        QVERIFY(row > 0);
        // Calls the click handler directly, so the window need not be shown for this test.
        window.vsfdataClick(row);
        QCOMPARE(c.txtutility->text(), quoted);
        QCOMPARE(c.fpccost(UtilityPriceBox::SummerElectric)->value(), 0.3);
        c.fpccost(UtilityPriceBox::SummerElectric)->setValue(0.35);
        w.dialogs()
            .expectMessage("Utility already exists, Do you wish to update existing data?",
                           MessageAnswer::Yes)
            .expectMessage("Record Updated");
        c.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        // The three look-ups belong together: the quoted name has its new price, while the similar
        // name and the first utility keep 0.4 and 0.14.
        QCOMPARE(storedRows(w, quoted)[0][1], QStringLiteral("0.35"));
        QCOMPARE(storedRows(w, "O'Brien")[0][1], QStringLiteral("0.4"));
        QCOMPARE(storedRows(w, City)[0][1], QStringLiteral("0.14"));

        w.dialogs()
            .expectMessage("Are You Sure you want to Delete existing Utility Data " + quoted + " ?",
                           MessageAnswer::Ok)
            .expectMessage("Utility Deleted");
        c.vbtutility(NamedRowEditorLayout::Delete)->click();
        // Only the long name is gone, so the delete matches names whole just as the update does.
        QCOMPARE(storedNames(w), (QStringList{"O'Brien", City, Rural, Valley}));
    }

    void deleteAfterLoading_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void deleteAfterLoading() {
        QFETCH(bool, ok);
        RateEditorWorld w;
        frmutility window(w.databases);
        // Grid row 2 is the second utility in name order. Choosing one that is not first makes the
        // return to the first after the delete visible.
        window.vsfdataClick(2);
        QCOMPARE(window.controls().txtutility->text(), Rural);
        w.dialogs().expectMessage("Are You Sure you want to Delete existing Utility Data " + Rural +
                                      " ?",
                                  ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
        // Cancel must not be followed by a note, so for it nothing more is queued.
        if (ok)
            w.dialogs().expectMessage("Utility Deleted");
        window.controls().vbtutility(NamedRowEditorLayout::Delete)->click();
        const auto& question = w.dialogs().prompts().first();
        QCOMPARE(question.title, QStringLiteral("Delete Utility Data"));
        QCOMPARE(question.icon, MessageIcon::Critical);
        QCOMPARE(question.buttons, MessageButtons::OkCancel);
        if (ok) {
            QCOMPARE(w.dialogs().prompts().last().icon, MessageIcon::Information);
            QCOMPARE(storedNames(w), (QStringList{City, Valley}));
            QCOMPARE(gridNames(window), (QStringList{City, Valley}));
            // With its row gone the window loads the first utility that is left. After Cancel the
            // chosen one stays on screen instead.
            QCOMPARE(shown(window), CityShown);
        } else {
            QCOMPARE(storedNames(w), (QStringList{City, Rural, Valley}));
            QCOMPARE(window.controls().txtutility->text(), Rural);
        }
    }

    // The question and the note on the real message boxes, clicked as the user does.
    void deleteAnsweredOnTheRealBoxes_data() {
        QTest::addColumn<int>("click");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("OK") << int(QMessageBox::Ok) << QStringList{City, Valley};
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringList{City, Rural, Valley};
    }
    void deleteAnsweredOnTheRealBoxes() {
        QFETCH(int, click);
        QFETCH(QStringList, left);
        RateEditorWorld w;
        frmutility window(w.databases);
        window.vsfdataClick(2);
        QCOMPARE(window.controls().txtutility->text(), Rural);
        const bool ok = click == QMessageBox::Ok;
        {
            // One button for each box in the order they open. The second Ok is for the closing
            // note, which does not appear after Cancel, and the list of texts checked below shows
            // that.
            RealMessageBoxes boxes({QMessageBox::StandardButton(click), QMessageBox::Ok});
            window.controls().vbtutility(NamedRowEditorLayout::Delete)->click();
            QStringList said{"Are You Sure you want to Delete existing Utility Data " + Rural +
                             " ?"};
            if (ok)
                said << "Utility Deleted";
            QCOMPARE(boxes.texts(), said);
        }
        QCOMPARE(storedNames(w), left);
        QCOMPARE(gridNames(window), left);
    }

    void deleteOfUnknownNameRefillsAndSaysNothing() {
        RateEditorWorld w;
        frmutility window(w.databases);
        window.vsfdataClick(3);
        // The name is typed over a loaded row. The delete goes by the text in the box, so the
        // utility loaded before must still be in the file afterwards.
        window.controls().txtutility->setText("No Such Utility");
        w.dialogs().expectMessage(
            "Are You Sure you want to Delete existing Utility Data No Such Utility ?",
            MessageAnswer::Ok);
        window.controls().vbtutility(NamedRowEditorLayout::Delete)->click();
        // Only the question came up. "Utility Deleted" is said when a row was really removed, and
        // this time none was.
        QCOMPARE(w.dialogs().prompts().size(), 1);
        QCOMPARE(storedNames(w), (QStringList{City, Rural, Valley}));
        QCOMPARE(gridNames(window), (QStringList{City, Rural, Valley}));
        // The refill runs even though nothing was deleted, and it replaces the unknown name with
        // the first utility.
        QCOMPARE(shown(window), CityShown);
    }

    void deletingTheLastUtilityKeepsItsValues() {
        RateEditorWorld w;
        // Leaves a single row, so that the delete below empties the table while the window is
        // open.
        w.execute(File, "DELETE FROM utilitydata WHERE utility <> ?", {Valley});
        frmutility window(w.databases);
        const QStringList before = shown(window);
        QCOMPARE(before[0], Valley);
        w.dialogs()
            .expectMessage("Are You Sure you want to Delete existing Utility Data " + Valley + " ?",
                           MessageAnswer::Ok)
            .expectMessage("Utility Deleted");
        window.controls().vbtutility(NamedRowEditorLayout::Delete)->click();
        QVERIFY(storedNames(w).isEmpty());
        QCOMPARE(window.controls().vsfdata(NamedRowEditorLayout::RowGrid)->rows(), 1);
        QCOMPARE(window.controls().vsfdata(NamedRowEditorLayout::RowGrid)->text(0, 0),
                 QStringLiteral("Name"));
        // There is no first utility left to load, so the boxes keep the deleted one's values. The
        // start values belong to a window opened on an empty table and do not come back here.
        QCOMPARE(shown(window), before);
    }

    void emptyNameIsRefused_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("Add/Update, empty") << 0 << "";
        QTest::newRow("Add/Update, blanks") << 0 << "   ";
        QTest::newRow("Delete, empty") << 1 << "";
    }
    void emptyNameIsRefused() {
        QFETCH(int, button);
        QFETCH(QString, name);
        RateEditorWorld w;
        frmutility window(w.databases);
        // The name is cleared after a named utility has been loaded. That makes this different
        // from a nameless row on screen, which Delete accepts in the next test.
        window.controls().txtutility->setText(name);
        // One warning and no question, so the name is checked before anything is asked or written.
        // A name of blanks counts as empty.
        w.dialogs().expectMessage("The Utility Name is empty. Please type the name first.");
        window.controls().vbtutility(button)->click();
        QCOMPARE(w.dialogs().prompts().last().icon, MessageIcon::Warning);
        QCOMPARE(storedNames(w), (QStringList{City, Rural, Valley}));
        QCOMPARE(gridNames(window), (QStringList{City, Rural, Valley}));
    }

    // A row that came into the table without a name is listed first; a click shows it and
    // Delete removes it.
    void namelessRowCanBeDeleted_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty text") << "''";
        QTest::newRow("NULL") << "NULL";
    }
    void namelessRowCanBeDeleted() {
        QFETCH(QString, stored);
        RateEditorWorld w;
        // The value is put into the statement as SQL text because one of the two cases is the word
        // NULL and the other a quoted empty text.
        w.execute(File,
                  "INSERT INTO utilitydata (utility, summercost) VALUES (" + stored + ", '0.2')");
        frmutility window(w.databases);
        // NULL and empty text look the same in the grid, and both sort before the named rows.
        QCOMPARE(gridNames(window), (QStringList{"", City, Rural, Valley}));
        clickRow(window.controls().vsfdata(NamedRowEditorLayout::RowGrid), 1);
        QCOMPARE(shown(window)[1], QStringLiteral("$0.200"));
        w.dialogs()
            .expectMessage("Are You Sure you want to Delete existing Utility Data  ?",
                           MessageAnswer::Ok)
            .expectMessage("Utility Deleted");
        window.controls().vbtutility(NamedRowEditorLayout::Delete)->click();
        QVERIFY_ANSWERED(w.dialogs());
        // Counted without a name, since a comparison with = finds no row whose name is NULL. Four
        // rows have become three.
        QCOMPARE(w.texts(File, "SELECT count(*) FROM utilitydata")[0][0], QStringLiteral("3"));
        QCOMPARE(gridNames(window), (QStringList{City, Rural, Valley}));
        QCOMPARE(shown(window), CityShown);
    }

    // What can stand in a box while it is edited but is no number it takes, or one past its
    // decimals or range, is told on leaving it, naming the box, and the box keeps what it held.
    void leavingWithNoNumberIsTold_data() {
        QTest::addColumn<bool>("price");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Place 1 takes the caption of the box and place 2 the text as typed, so the user learns
        // which box is meant and what was wrong with it.
        const QString notANumber = "%1: \"%2\" is not a number. Type decimals after a point, as "
                                   "in 0.15, and no other characters.";
        QTest::newRow("letter in a price")
            << true << 1 << "1.2x" << notANumber.arg("Nat. Gas/Therm", "1.2x");
        QTest::newRow("minus in a price")
            << true << 1 << "-" << notANumber.arg("Nat. Gas/Therm", "-");
        QTest::newRow("negative price") << true << 1 << "-1"
                                        << "Nat. Gas/Therm must be between 0 and 9000000000.";
        QTest::newRow("letter in a BTU value")
            << false << 5 << "e" << notANumber.arg("BTU/Therm", "e");
        QTest::newRow("BTU value below its range")
            << false << 5 << "-9999999999"
            << "BTU/Therm must be between -9000000000 and 9000000000.";
        QTest::newRow("fourth decimal of a price") << true << 1 << "0.1234"
                                                   << "Nat. Gas/Therm takes at most 3 decimals.";
        QTest::newRow("price above its range")
            << true << 1 << "90000000000"
            << "Nat. Gas/Therm must be between 0 and 9000000000.";
    }
    void leavingWithNoNumberIsTold() {
        QFETCH(bool, price);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        RateEditorWorld w;
        frmutility window(w.databases);
        UtilityEditorControls& c = window.controls();
        NumberBox* box = focusedBox(window, price, index);
        QVERIFY(box);
        // Taken before typing. The box's text() gives what it holds, which can differ from the
        // text standing in its editor.
        const QString before = box->text();
        type(box->editor(), typed);
        QCOMPARE(box->text(), before); // also while it stands: a save takes no part of it
        // Queued before the focus moves, because the message comes up while setFocus() is still
        // running.
        w.dialogs().expectMessage(message);
        c.txtutility->setFocus();
        QVERIFY_ANSWERED(w.dialogs());
        // The refused text is dropped as a whole: "1.2x" does not leave 1.2 behind, nor is a price
        // over the range cut down to its limit.
        QCOMPARE(box->text(), before);
        QCOMPARE(w.dialogs().prompts().last().icon, MessageIcon::Warning);
        // The window goes on.
        c.txtutility->setText("After Refusal");
        // A save straight after the refusal must go through with a single message, so the refused
        // entry leaves nothing that blocks it.
        w.dialogs().expectMessage("Record Added");
        c.vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        QCOMPARE(storedRows(w, "After Refusal").size(), size_t(1));
    }

    void storedTextThatIsNoNumberShowsItsLeadingNumber() {
        RateEditorWorld w;
        // Three forms of text in number columns: no digits at all, a number with words after it,
        // and a number between a blank and a letter. They show as 0, 1.5 and 139000.
        w.execute(File,
                  "UPDATE utilitydata SET summercost = 'abc', natcost = '1.5 per therm', "
                  "oilgal = ' 139000x' WHERE utility = ?",
                  {City});
        frmutility window(w.databases);
        const QStringList texts = shown(window);
        QCOMPARE(texts[1], QStringLiteral("$0.000"));
        QCOMPARE(texts[5], QStringLiteral("$1.500"));
        QCOMPARE(texts[10], QStringLiteral("139000"));
        QCOMPARE(gridNames(window), (QStringList{City, Rural, Valley}));
        QVERIFY(w.dialogs().prompts().isEmpty());
    }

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
        // Holds the second connection to the file. It is declared out here so that its lock lasts
        // beyond the if block, through the click and the checks.
        std::optional<Database> holder;
        if (damage == "missing") {
            w.removeFile(File);
        } else if (damage == "column") {
            w.execute(File, "ALTER TABLE utilitydata RENAME TO old");
            // The copy has the right table name but only two of the eleven columns, so opening the
            // file works and the failure comes from reading the fields.
            w.execute(File, "CREATE TABLE utilitydata AS SELECT utility, summercost FROM old");
        }
        // The error box is not queued with expectMessage(), as its text is checked piece by piece
        // further down. Its appearance must therefore not fail the test by itself.
        w.dialogs().setFailTest(false);
        // The damage is done by now, so a missing file or column fails while the window is being
        // built, and the error names "Form Load" as its place.
        frmutility window(w.databases);
        if (damage == "locked") {
            // Another program writes the file: reading goes on, writing is refused.
            holder.emplace(w.databases.open(File, Database::Mode::ReadWrite));
            // Takes the write lock at once and keeps it, while other connections can still read.
            // The grid is therefore filled as usual and the add is the first step to fail.
            holder->execute("BEGIN IMMEDIATE");
            QCOMPARE(gridNames(window), (QStringList{City, Rural, Valley}));
            window.controls().txtutility->setText("New Utility");
            window.controls().vbtutility(NamedRowEditorLayout::AddUpdate)->click();
        }
        // One failure gives one box, however many columns or steps were still to come.
        QCOMPARE(w.dialogs().prompts().size(), 1);
        const auto& box = w.dialogs().prompts().last();
        QCOMPARE(box.title, QStringLiteral("Error!"));
        // The number, module, procedure and file are looked for one by one, so the wording around
        // them is free to change.
        QVERIFY2(box.text.contains(QStringLiteral("Error: %1").arg(number)), qPrintable(box.text));
        QVERIFY2(box.text.contains("Module: frmutility"), qPrintable(box.text));
        QVERIFY2(box.text.contains("Procedure: " + place), qPrintable(box.text));
        QVERIFY2(box.text.contains(File), qPrintable(box.text));
        // The window goes on, and Close closes it.
        window.show();
        QVERIFY(window.controls().vbtutility(NamedRowEditorLayout::Close)->isEnabled());
        window.controls().vbtutility(NamedRowEditorLayout::Close)->click();
        QVERIFY(!window.isVisible());
        holder.reset();
    }

    void closeDropsTheBoxes() {
        RateEditorWorld w;
        frmutility window(w.databases);
        window.show();
        // Typed but not saved, so there is something to lose. Close must neither ask about it nor
        // write it to the file.
        window.controls().txtutility->setText("Typed Only");
        window.controls().vbtutility(NamedRowEditorLayout::Close)->click();
        QVERIFY(!window.isVisible());
        QVERIFY(w.dialogs().prompts().isEmpty());
        QCOMPARE(storedNames(w), (QStringList{City, Rural, Valley}));
    }
};

QTEST_MAIN(TestFrmUtility)
#include "tst_frmutility.moc"
