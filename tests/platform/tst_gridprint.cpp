// A grid printed to PDF through the printer dialog's answer, read back with poppler: the
// document name as title, the orientation, every shown cell once, nothing in the margins, and
// rows and columns that go on over further pages.
#include "fixtures/PdfText.h"
#include "platform/Grid.h"
#include "platform/GridPrinter.h"
#include "platform/testing/ScriptedDialogs.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {
constexpr double HalfInch = 36; // points

// 65 rows by 16 columns of texts found nowhere else, columns fitted at 8 points.
void fill(Grid& grid) {
    grid.setCols(16);
    grid.setRows(66);
    for (int col = 0; col < 16; ++col) {
        grid.setText(0, col, QStringLiteral("Head%1").arg(col));
        for (int row = 1; row < 66; ++row)
            grid.setText(row, col, QStringLiteral("r%1c%2").arg(row).arg(col));
    }
    grid.setFontSize(8);
    grid.autoSize(0, 15);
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
    QTest::addColumn<int>("orientation");
    QTest::newRow("portrait") << int(QPageLayout::Portrait);
    QTest::newRow("landscape") << int(QPageLayout::Landscape);
}

void TestGridPrint::printsEveryCellInsideTheMargins() {
    QFETCH(int, orientation);
    Grid grid;
    fill(grid);
    const QString path = m_dir.filePath(QStringLiteral("grid-%1.pdf").arg(orientation));
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(true, path);
    const QString name = QStringLiteral("Corvalith - Job: 17 - $/MBTUH");
    QVERIFY(GridPrinter::print(grid, {name, QPageLayout::Orientation(orientation), 720, true}));
    QCOMPARE(dialogs.prompts().last().text, name);

    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    QCOMPARE(pdf.title, name);
    QVERIFY2(pdf.pages >= 2, "65 rows at 8 points take more than one page");
    for (const QSizeF& size : pdf.pageSizes)
        QCOMPARE(size.width() > size.height(), orientation == QPageLayout::Landscape);

    const QStringList words = pdf.texts();
    for (int col = 0; col < 16; ++col) {
        QVERIFY(words.contains(QStringLiteral("Head%1").arg(col)));
        for (int row = 1; row < 66; ++row) {
            const QString cell = QStringLiteral("r%1c%2").arg(row).arg(col);
            QVERIFY2(words.count(cell) == 1, qPrintable(cell));
        }
    }
    // The header row heads every page.
    QSet<int> headed;
    for (const PdfText::Word& word : pdf.words)
        if (word.text.startsWith(QLatin1String("Head")))
            headed.insert(word.page);
    QCOMPARE(int(headed.size()), pdf.pages);
    for (const PdfText::Word& word : pdf.inMargin(HalfInch))
        QFAIL(qPrintable(QStringLiteral("\"%1\" on page %2 lies in the margin at %3,%4")
                             .arg(word.text)
                             .arg(word.page)
                             .arg(word.box.left())
                             .arg(word.box.top())));
    if (orientation == QPageLayout::Portrait) {
        // Sixteen columns do not fit across a portrait page: the rest go on further pages.
        int firstColumnPages = 0;
        for (const PdfText::Word& word : pdf.words)
            firstColumnPages += word.text == QLatin1String("Head0");
        QVERIFY(firstColumnPages < pdf.pages);
    }
}

void TestGridPrint::hiddenRowsAndColumnsAreNotPrinted() {
    Grid grid;
    fill(grid);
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
    QVERIFY(!words.contains(QStringLiteral("r30c3")));
    QVERIFY(words.contains(QStringLiteral("r30c4")));
}

void TestGridPrint::cancelledDialogPrintsNothing() {
    Grid grid;
    fill(grid);
    const QString path = m_dir.filePath(QStringLiteral("cancelled.pdf"));
    ScriptedDialogs dialogs;
    dialogs.expectPrinter(false, path);
    QVERIFY(!GridPrinter::print(grid, {QStringLiteral("x"), QPageLayout::Portrait, 720, true}));
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestGridPrint)
#include "tst_gridprint.moc"
