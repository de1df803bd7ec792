/*
 * Drives Grid through its own calls and checks the outcome both there and in the Qt table view it
 * exposes, so that what a caller sets is also what the view shows. Grid counts the header as row 0
 * while the view's model holds data rows only, so grid row n is model row n - 1 and captions are
 * read with headerData. Widths are set in twips and compared with the view's pixels through Twips.
 * Each test builds its own Grid, so no state passes between them. Calls outside the grid must end
 * in an Error.
 */
#include "core/Error.h"
#include "platform/ControlErrors.h"
#include "platform/Grid.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace corvalith;

// QTest runs the private slots as tests. alignmentPerColumn_data is not a test of its own: it
// fills the table over whose rows alignmentPerColumn is repeated.
class TestGrid : public QObject {
    Q_OBJECT
private slots:
    void headerRowAndCells();
    void rowsCutBackAndGrow();
    void hiddenRowsAndColsKeepValues();
    void widthsFollowTwips();
    void autoSizeFitsLongestText();
    void alignmentPerColumn_data();
    void alignmentPerColumn();
    void addItemFromTabSeparatedText();
    void cellBackColours();
    void currentAndSelectedRows();
    void clickReportsCell();
    void redrawAndFontSize();
    void cellsOutsideTheGridAreErrors();
};

void TestGrid::headerRowAndCells() {
    Grid grid;
    grid.setCols(3);
    // A grid has its header row before setRows is ever called, so captions can be written at once.
    QCOMPARE(grid.rows(), 1);
    grid.setText(0, 0, "Job#");
    grid.setText(0, 1, "Name");
    grid.setRows(3);
    grid.setText(2, 1, "Smith");
    QCOMPARE(grid.text(0, 0), QStringLiteral("Job#"));
    QCOMPARE(grid.view()->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Name"));
    QCOMPARE(grid.text(2, 1), QStringLiteral("Smith"));
    // Grid row 2 is model row 1, because the header is not a row of the model.
    QCOMPARE(grid.view()->model()->index(1, 1).data().toString(), QStringLiteral("Smith"));
    QCOMPARE(grid.text(1, 1), QString());

    // Clearing empties captions and cells alike but keeps the size.
    grid.clear();
    QCOMPARE(grid.text(0, 0), QString());
    QCOMPARE(grid.text(2, 1), QString());
    QCOMPARE(grid.rows(), 3);
}

void TestGrid::rowsCutBackAndGrow() {
    Grid grid;
    grid.setCols(2);
    grid.setRows(4);
    // The text goes in the last row, so it would show up again after the cut to one row if growing
    // back to four only uncovered the old cells.
    grid.setText(3, 0, "old");
    grid.setRows(1);
    grid.setRows(4);
    QCOMPARE(grid.text(3, 0), QString()); // cut rows are gone for good
    grid.setRows(0);
    QCOMPARE(grid.rows(), 1); // the header row stays
}

void TestGrid::hiddenRowsAndColsKeepValues() {
    Grid grid;
    grid.setCols(4);
    grid.setRows(66);
    // Column 0 names the row each line started in, so a row can still be recognised after others
    // are inserted before it.
    for (int row = 1; row < 66; ++row)
        grid.setText(row, 0, QString::number(row) + ".0");
    grid.setText(5, 2, "CFactor value");
    for (int row = 1; row <= 19; ++row)
        grid.setRowHidden(row, true);
    grid.setColHidden(2, true);
    grid.setColWidth(3, 1500);

    // Rows 19 and 20 are the two sides of the edge: the last hidden row and the first shown one.
    // View row 18 is grid row 19.
    QVERIFY(grid.isRowHidden(19));
    QVERIFY(!grid.isRowHidden(20));
    QVERIFY(grid.view()->isRowHidden(18));
    QCOMPARE(grid.text(19, 0), QStringLiteral("19.0"));
    QCOMPARE(grid.text(5, 2), QStringLiteral("CFactor value"));
    QVERIFY(grid.isColHidden(2));
    // Hiding must not stop writes: code may keep values in a hidden column and read them back.
    grid.setText(7, 2, "written while hidden");
    QCOMPARE(grid.text(7, 2), QStringLiteral("written while hidden"));

    // A hidden row keeps its state when rows are added before it.
    grid.addItem("new", 1);
    // The new row 1 pushes old rows 1 to 19 down to 2 to 20. Row 20 was shown before and is hidden
    // now, so the hidden state has moved with its row, as the text "19.0" confirms.
    QVERIFY(grid.isRowHidden(20));
    QCOMPARE(grid.text(20, 0), QStringLiteral("19.0"));

    grid.setColHidden(2, false);
    QVERIFY(grid.view()->columnWidth(2) > 0);
    // Written in row 5, the text is now in row 6 because of the row added above.
    QCOMPARE(grid.text(6, 2), QStringLiteral("CFactor value"));
}

void TestGrid::widthsFollowTwips() {
    Grid grid;
    grid.setCols(3);
    // There are 1440 twips to an inch. At 96 dots per inch 1500 twips are 1500 * 96 / 1440 = 100
    // pixels, and 2880 twips are 192. The expected values use the real dpi, so the test holds on
    // other screens too.
    grid.setColWidth(0, 1500);
    grid.setColWidth(1, 2880);
    const double dpi = Twips::dotsPerInch();
    QCOMPARE(grid.colWidth(0), 1500);
    QCOMPARE(grid.view()->columnWidth(0), qRound(1500 * dpi / 1440));
    QCOMPARE(grid.view()->columnWidth(1), qRound(2 * dpi)); // two inches
    QCOMPARE(Twips::toPixels(Twips::PerInch), qRound(dpi));
    QCOMPARE(Twips::fromPixels(qRound(dpi)), 1440);

    // A hidden column keeps its width for when it is shown again.
    grid.setColHidden(0, true);
    QCOMPARE(grid.colWidth(0), 1500);
    // A width set while the column is hidden must not show it, yet has to be the one used on
    // showing: 1000 twips are 66.7 pixels at 96 dpi, rounded to 67.
    grid.setColWidth(0, 1000);
    grid.setColHidden(0, false);
    QCOMPARE(grid.view()->columnWidth(0), qRound(1000 * dpi / 1440));
}

void TestGrid::autoSizeFitsLongestText() {
    Grid grid;
    grid.setCols(3);
    grid.setRows(3);
    // Columns 0 and 1 start too narrow and column 2 far too wide, so that one call has to widen
    // and narrow.
    grid.setColWidth(0, 100);
    grid.setColWidth(1, 100);
    grid.setColWidth(2, 9000);
    grid.setText(0, 0, "CFM");
    grid.setText(1, 0, "1200");
    grid.setText(2, 0, "A much longer cell text than the rest");
    grid.setText(0, 1, "Watts@.5in SP");
    grid.setText(1, 1, "9");
    grid.setText(1, 2, "x");
    grid.autoSize(0, 2);

    // Measured with the view's own font, as another font would give other text widths.
    const QFontMetrics metrics(grid.view()->font());
    const int longest = metrics.horizontalAdvance("A much longer cell text than the rest");
    QVERIFY(grid.view()->columnWidth(0) >= longest);
    // The upper bound leaves 30 pixels for padding, so a column that is merely made generously
    // wide fails.
    QVERIFY(grid.view()->columnWidth(0) < longest + 30);
    // The caption counts when it is the longest text.
    QVERIFY(grid.view()->columnWidth(1) >= metrics.horizontalAdvance("Watts@.5in SP"));
    // Autosize narrows too.
    QVERIFY(grid.colWidth(2) < 9000);
    // After autosizing, the width in twips is the one the view's pixels give, so the two units
    // agree.
    QCOMPARE(grid.colWidth(0), Twips::fromPixels(grid.view()->columnWidth(0)));

    // A bigger font gives wider columns.
    const int before = grid.view()->columnWidth(0);
    // Twice the font gives nearly twice the text width. Half as much again is asked for, since
    // padding and rounding need not double: a column of 200 pixels must pass 300.
    grid.setFontSize(grid.fontSize() * 2);
    grid.autoSize(0);
    QVERIFY(grid.view()->columnWidth(0) > before * 3 / 2);
    // So does a smaller font set on the view itself, though its texts were measured before.
    const int wide = grid.colWidth(0);
    QFont small = grid.view()->font();
    // This font does not go through grid.setFontSize, so autoSize has to notice it by itself. A
    // width remembered for the text alone would still be the wide one.
    small.setPointSizeF(small.pointSizeF() / 4);
    grid.view()->setFont(small);
    grid.autoSize(0);
    QVERIFY(grid.colWidth(0) < wide / 2);
    grid.setFontSize(grid.fontSize() * 4);

    // A text met again in a later column widens that column as well.
    grid.setText(2, 2, "A much longer cell text than the rest");
    grid.autoSize(0, 2);
    QCOMPARE(grid.colWidth(2), grid.colWidth(0));
}

// The alignments are passed as plain numbers and cast to GridAlignment in the test. Value 9
// depends on the cell's text: "abc" goes left and "12.5" right, both centred vertically.
void TestGrid::alignmentPerColumn_data() {
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("left top") << 0 << "a" << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("left centre") << 1 << "a" << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("left bottom") << 2 << "a" << int(Qt::AlignLeft | Qt::AlignBottom);
    QTest::newRow("centre") << 4 << "a" << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("right centre") << 7 << "a" << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("general text") << 9 << "abc" << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("general number") << 9 << "12.5" << int(Qt::AlignRight | Qt::AlignVCenter);
}

void TestGrid::alignmentPerColumn() {
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(int, expected);
    Grid grid;
    grid.setCols(2);
    grid.setRows(2);
    grid.setText(1, 1, text);
    grid.setColAlignment(1, GridAlignment(alignment));
    // The leading tab leaves column 0 empty and puts the text in column 1 of grid row 2. The loop
    // below then reads model rows 0 and 1, one filled before the alignment was set and one after.
    grid.addItem("\t" + text); // a row added later takes the column's alignment too
    for (int row = 0; row < 2; ++row)
        QCOMPARE(grid.view()->model()->index(row, 1).data(Qt::TextAlignmentRole).toInt(), expected);
    QCOMPARE(int(grid.colAlignment(1)), alignment);
    // Column 0 was given no alignment and must not pick up its neighbour's.
    QCOMPARE(grid.view()->model()->index(0, 0).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));

    // The caption cell has an alignment of its own: left until set, the cells' left alone.
    QAbstractItemModel* model = grid.view()->model();
    grid.setText(0, 1, text);
    // Even a numeric caption such as "12.5" stays left here, although the column below it is
    // already aligned.
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    grid.setCaptionAlignment(1, GridAlignment(alignment));
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), expected);
    QCOMPARE(int(grid.captionAlignment(1)), alignment);
    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignLeft | Qt::AlignVCenter));
    // The other direction: changing the cells' alignment later must leave the caption as it was
    // set.
    grid.setColAlignment(1, GridAlignment::LeftTop);
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), expected);
}

void TestGrid::addItemFromTabSeparatedText() {
    Grid grid;
    grid.setCols(3);
    // Without a position a row goes to the end. The grid has only its header here, so this one
    // becomes row 1.
    grid.addItem("A-100\tSmith, J.\tPat");
    grid.addItem("B-200\t\t");
    grid.addItem("C-300");          // missing cells are empty
    grid.addItem("D\te\tf\textra"); // cells past the last column are dropped
    // Put in at row 1, it moves the four rows above down by one: "A-100" to 2, "B-200" to 3,
    // "C-300" to 4 and "D" to 5. The checks below use these new places.
    grid.addItem("first\tx\ty", 1);
    QCOMPARE(grid.rows(), 6);
    QCOMPARE(grid.text(1, 0), QStringLiteral("first"));
    QCOMPARE(grid.text(2, 1), QStringLiteral("Smith, J."));
    QCOMPARE(grid.text(3, 2), QString());
    QCOMPARE(grid.text(4, 0), QStringLiteral("C-300"));
    QCOMPARE(grid.text(4, 1), QString());
    QCOMPARE(grid.text(5, 2), QStringLiteral("f"));
    grid.removeItem(1);
    QCOMPARE(grid.text(1, 0), QStringLiteral("A-100"));
    QCOMPARE(grid.rows(), 5);
}

void TestGrid::cellBackColours() {
    Grid grid;
    grid.setCols(2);
    for (const char* maker : {"A", "B", "C"})
        grid.addItem(maker);
    const QColor base = grid.view()->palette().color(QPalette::Base);
    const QColor cyan(192, 255, 255);
    // The background as the view gets it from the model, for a grid row counted with the header.
    const auto shown = [&](int row, int col) {
        return grid.view()->model()->index(row - 1, col).data(Qt::BackgroundRole);
    };
    // A cell without a colour answers with the palette's base colour, but its model gives no
    // background at all, which leaves the painting to the view.
    QCOMPARE(grid.cellBackColor(2, 0), base);
    QVERIFY(!shown(2, 0).isValid());

    grid.setCellBackColor(2, 0, cyan);
    QCOMPARE(grid.cellBackColor(2, 0), cyan);
    QCOMPARE(shown(2, 0).value<QColor>(), cyan);
    QCOMPARE(grid.cellBackColor(2, 1), base); // one cell, not the row

    // The colour travels with its row when rows come and go before it.
    grid.addItem("first", 1);
    // "B" starts in row 2 and moves to 3 behind the new row. The two removals then drop "first"
    // and "A", so "B" ends in row 1, still cyan.
    QCOMPARE(grid.cellBackColor(3, 0), cyan);
    QCOMPARE(grid.cellBackColor(2, 0), base);
    grid.removeItem(1);
    grid.removeItem(1);
    QCOMPARE(grid.text(1, 0), QStringLiteral("B"));
    QCOMPARE(grid.cellBackColor(1, 0), cyan);

    // An invalid QColor takes the cell's colour away again.
    grid.setCellBackColor(1, 0, QColor());
    QCOMPARE(grid.cellBackColor(1, 0), base);
    grid.setCellBackColor(2, 1, cyan);
    // Rows 1 and 2 are left here, "B" and "C". Clearing must take the colours as well as the
    // texts.
    grid.clear();
    QCOMPARE(grid.cellBackColor(2, 1), base);
    grid.setCellBackColor(2, 1, cyan);
    grid.setRows(1);
    grid.setRows(3);
    QCOMPARE(grid.cellBackColor(2, 1), base); // rows cut away take their colours along

    QVERIFY_THROWS_EXCEPTION(Error, grid.setCellBackColor(0, 0, cyan)); // the header row
    // With three rows the last valid row is 2, and with two columns the last valid column is 1, so
    // these calls are one past the end.
    QVERIFY_THROWS_EXCEPTION(Error, grid.cellBackColor(3, 0));
    QVERIFY_THROWS_EXCEPTION(Error, grid.setCellBackColor(1, 2, cyan));
}

void TestGrid::currentAndSelectedRows() {
    Grid grid;
    grid.setCols(2);
    grid.setRows(5);
    // No row is current at first, even though the grid has four data rows.
    QCOMPARE(grid.row(), -1);
    grid.setSelection(Grid::Selection::ManyRows);
    grid.setRow(3);
    QCOMPARE(grid.row(), 3);
    grid.setRowSelected(2, true);
    grid.setRowSelected(4, true);
    // Row 3 is current but not in the list: the current row and the selected rows are kept apart
    // in this mode. The list comes in ascending order.
    QCOMPARE(grid.selectedRows(), (QList<int>{2, 4}));
    QVERIFY(grid.isRowSelected(4));
    // The header row can be asked about and answers false instead of throwing.
    QVERIFY(!grid.isRowSelected(0));
    grid.setRowSelected(2, false);
    QCOMPARE(grid.selectedRows(), QList<int>{4});
}

void TestGrid::clickReportsCell() {
    Grid grid;
    grid.setCols(3);
    grid.setRows(4);
    grid.setSelection(Grid::Selection::Rows);
    grid.resize(400, 300);
    grid.show();
    // The cell's rectangle and the mouse events depend on a view that is laid out, so the window
    // must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QList<int> rowsSeen;
    connect(&grid, &Grid::clicked, this, [&](int row, int col) {
        // QCOMPARE returns from the lambda only, not from the test, but a mismatch is still
        // recorded as a failure.
        QCOMPARE(grid.row(), row); // the current row is set before the event
        rowsSeen << row << col;
    });
    QSignalSpy doubled(&grid, &Grid::doubleClicked);
    // Model row 1 is grid row 2, hence the pair 2, 2 expected below. visualRect counts from the
    // viewport's corner, so the clicks go to the viewport and not to the view.
    const QRect cell = grid.view()->visualRect(grid.view()->model()->index(1, 2));
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, cell.center());
    // Exactly one pair also shows that a single click is reported once.
    QCOMPARE(rowsSeen, (QList<int>{2, 2}));
    QCOMPARE(grid.selectedRows(), QList<int>{2});
    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(doubled.count(), 1);
    QCOMPARE(doubled.at(0).at(0).toInt(), 2);
}

void TestGrid::redrawAndFontSize() {
    Grid grid;
    grid.setCols(2);
    grid.setRedraw(false);
    QVERIFY(!grid.view()->updatesEnabled());
    // Rows added while painting is off must still count: 500 of them and the header make 501.
    for (int i = 0; i < 500; ++i)
        grid.addItem(QString::number(i) + "\tx");
    grid.setRedraw(true);
    QVERIFY(grid.view()->updatesEnabled());
    QCOMPARE(grid.rows(), 501);

    grid.setFontSize(10);
    QCOMPARE(grid.fontSize(), 10.0);
    QCOMPARE(grid.view()->horizontalHeader()->font().pointSizeF(), 10.0);
    // The default section size of the vertical header is the row height, which has to follow the
    // font.
    const int small = grid.view()->verticalHeader()->defaultSectionSize();
    grid.setFontSize(20);
    QVERIFY(grid.view()->verticalHeader()->defaultSectionSize() > small);
    QVERIFY_THROWS_EXCEPTION(Error, grid.setFontSize(0));
}

void TestGrid::cellsOutsideTheGridAreErrors() {
    Grid grid;
    grid.setCols(2);
    grid.setRows(2);
    // True only if the call throws an Error with the number for a bad index. No throw or another
    // number gives false, so the check covers the kind of error as well.
    const auto expectIndexError = [](const std::function<void()>& call) {
        try {
            call();
            return false;
        } catch (const Error& error) {
            return error.number() == ErrorNumber::InvalidArrayIndex;
        }
    };
    QVERIFY(expectIndexError([&] { grid.text(2, 0); }));
    QVERIFY(expectIndexError([&] { grid.setText(1, 2, "x"); }));
    QVERIFY(expectIndexError([&] { grid.setText(-1, 0, "x"); }));
    QVERIFY(expectIndexError([&] { grid.setColWidth(5, 100); }));
    // Row 0 exists but is the header, which cannot be removed. For addItem, row 4 would leave a
    // gap behind the last row, 1.
    QVERIFY(expectIndexError([&] { grid.removeItem(0); }));
    QVERIFY(expectIndexError([&] { grid.addItem("x", 4); }));
}

// QTEST_MAIN supplies a main with the application object that widgets need. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
