// A grid printed to PDF through the printer dialog's answer, read back with poppler: the
// document name as title, Letter paper in the orientation, the heading, every shown cell once,
// nothing in the margins, a grid scaled to the page's width, and rows and columns that go on
// over further pages.
#include "fixtures/PdfText.h"
#include "platform/Grid.h"
#include "platform/GridPrinter.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {
// PDF positions and page sizes are counted in points, 72 to the inch.
constexpr double HalfInch = 36; // points

// 65 rows by a number of columns of texts found nowhere else, columns fitted at 8 points.
void fill(Grid& grid, int cols = 16) {
    // Each text carries its row and column, with letters between the numbers, so r1c12 and r11c2
    // stay different. None has a space, so each is read back as one word and can be counted.
    grid.setCols(cols);
    grid.setRows(66);
    for (int col = 0; col < cols; ++col) {
        grid.setText(0, col, QStringLiteral("Head%1").arg(col));
        for (int row = 1; row < 66; ++row)
            grid.setText(row, col, QStringLiteral("r%1c%2").arg(row).arg(col));
    }
    // The font comes before autoSize, since the columns are fitted to texts measured in the
    // current font.
    grid.setFontSize(8);
    grid.autoSize(0, cols - 1);
}
} // namespace

class TestGridPrint : public QObject {
    Q_OBJECT
private slots:
    void printsEveryCellInsideTheMargins_data();
    void printsEveryCellInsideTheMargins();
    void hiddenRowsAndColumnsAreNotPrinted();
    void cancelledDialogPrintsNothing();

private:
    QTemporaryDir m_dir;
};

void TestGridPrint::printsEveryCellInsideTheMargins_data() {
    // Sixteen columns must all be on the first page in either orientation. Forty are too many for
    // the width even when scaled, so they go on over further pages.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("cols");
    QTest::addColumn<bool>("fitsAcross"); // all columns on the first page
    QTest::newRow("portrait, scaled to the width") << int(QPageLayout::Portrait) << 16 << true;
    QTest::newRow("landscape") << int(QPageLayout::Landscape) << 16 << true;
    QTest::newRow("portrait, too wide to scale") << int(QPageLayout::Portrait) << 40 << false;
}

void TestGridPrint::printsEveryCellInsideTheMargins() {
    QFETCH(int, orientation);
    QFETCH(int, cols);
    QFETCH(bool, fitsAcross);
    Grid grid;
    fill(grid, cols);
    const QString path =
        m_dir.filePath(QStringLiteral("grid-%1-%2.pdf").arg(orientation).arg(cols));
    ScriptedDialogs dialogs;
    // The answer has to be in place before print opens the dialog: true accepts it and sends the
    // output to this path.
    dialogs.expectPrinter(true, path);
    // The colon, slashes and dollar sign must reach both the dialog and the PDF title unchanged.
    const QString name = QStringLiteral("Corvalith - Job: 17 - $/MBTUH");
    const QStringList heading{QStringLiteral("Titleword"), QStringLiteral("Subtitleword")};
    QVERIFY(GridPrinter::print(grid,
                               {name, QPageLayout::Orientation(orientation), 720, true, heading}));
    QCOMPARE(dialogs.prompts().last().text, name);

    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    QCOMPARE(pdf.title, name);
    QVERIFY2(pdf.pages >= 2, "65 rows at 8 points take more than one page");
    // Letter is 8.5 by 11 inches, which is 612 by 792 points; landscape swaps the two.
    const QSizeF letter =
        orientation == QPageLayout::Landscape ? QSizeF(792, 612) : QSizeF(612, 792);
    for (const QSizeF& size : pdf.pageSizes)
        QCOMPARE(size, letter);

    // Each cell printed once, but the first column, which begins every page.
    const QStringList words = pdf.texts();
    for (int col = 0; col < cols; ++col) {
        QVERIFY(words.contains(QStringLiteral("Head%1").arg(col)));
        for (int row = 1; row < 66; ++row) {
            const QString cell = QStringLiteral("r%1c%2").arg(row).arg(col);
            // Column 0 is repeated where the columns go on over further pages, so its cells only
            // have to be present. Any other cell missing or printed twice fails.
            QVERIFY2(col == 0 ? words.contains(cell) : words.count(cell) == 1, qPrintable(cell));
        }
    }
    // The heading and the first column's header begin every page, the heading above it.
    for (int page = 1; page <= pdf.pages; ++page) {
        // Maps each word on this page to the top of its box. Tops grow downwards, so a smaller
        // value lies higher on the page.
        QMap<QString, double> tops;
        for (const PdfText::Word& word : pdf.words)
            if (word.page == page)
                tops.insert(word.text, word.box.top());
        // Presence is checked first, because looking up a missing word with [] would add it with a
        // top of 0 and blur the comparisons below.
        QVERIFY2(tops.contains("Titleword") && tops.contains("Subtitleword") &&
                     tops.contains("Head0"),
                 qPrintable(QStringLiteral("page %1").arg(page)));
        QVERIFY(tops["Titleword"] < tops["Subtitleword"]);
        QVERIFY(tops["Subtitleword"] < tops["Head0"]);
    }
    bool lastOnFirstPage = false;
    // If the last caption is on page 1, all columns fitted across: Head15 for 16 columns, Head39
    // for 40.
    for (const PdfText::Word& word : pdf.words)
        lastOnFirstPage |= word.page == 1 && word.text == QStringLiteral("Head%1").arg(cols - 1);
    QCOMPARE(lastOnFirstPage, fitsAcross);
    // Every word returned here is a failure, and the first one ends the test with its text and
    // place.
    for (const PdfText::Word& word : pdf.inMargin(HalfInch))
        QFAIL(qPrintable(QStringLiteral("\"%1\" on page %2 lies in the margin at %3,%4")
                             .arg(word.text)
                             .arg(word.page)
                             .arg(word.box.left())
                             .arg(word.box.top())));
}

void TestGridPrint::hiddenRowsAndColumnsAreNotPrinted() {
    Grid grid;
    fill(grid);
    // Rows 1 to 20 are hidden, so r20c0 and r21c0 below are the two sides of the edge.
    for (int row = 1; row <= 20; ++row)
        grid.setRowHidden(row, true);
    grid.setColHidden(3, true);
    const QString path = m_dir.filePath(QStringLiteral("hidden.pdf"));
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(true, path);
    QVERIFY(
        GridPrinter::print(grid, {QStringLiteral("hidden"), QPageLayout::Landscape, 720, true}));
    const QStringList words = PdfText::read(path).texts();
    QVERIFY(words.contains(QStringLiteral("r21c0")));
    QVERIFY(!words.contains(QStringLiteral("r20c0")));
    QVERIFY(!words.contains(QStringLiteral("Head3")));
    // Row 30 is shown, so this cell can be missing only because of its column. Its neighbour r30c4
    // shows that the next column is still printed.
    QVERIFY(!words.contains(QStringLiteral("r30c3")));
    QVERIFY(words.contains(QStringLiteral("r30c4")));
}

void TestGridPrint::cancelledDialogPrintsNothing() {
    Grid grid;
    fill(grid);
    // This path is used by no other test here, so a file found there could only come from this
    // print.
    const QString path = m_dir.filePath(QStringLiteral("cancelled.pdf"));
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(false, path);
    // A cancelled dialog makes print return false, and it must not leave even an empty file
    // behind.
    QVERIFY(!GridPrinter::print(grid, {QStringLiteral("x"), QPageLayout::Portrait, 720, true}));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestGridPrint)
#include "tst_gridprint.moc"
