// Grids saved as comma text, tab text and Excel 97, read back by outside readers: Debian's
// Python csv module and xlrd. Cells with separators, quotes and line breaks, numbers and texts
// that only look like numbers, hidden rows and columns, long string tables, and failures.
#include "core/Error.h"
#include "fixtures/ExternalTool.h"
#include "platform/Grid.h"
#include "platform/GridExport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;

namespace {

// The cells every form must give back.
QList<QStringList> sampleCells() {
    // Most cells stand for a case: a comma, quotes, a line break and a tab inside a text, an empty
    // cell, a leading zero, a trailing zero, an exponent, a currency amount and characters outside
    // ASCII. The byte checks below rely on the first two captions and on "-3" being the last cell.
    return {
        {"Bin Midpoint", "Type", "CFactor", "Bin Cost"},
        {"-33", "Heat Pump", "0.9", "12.5"},
        {"-28", "Furnace, gas", "say \"hi\"", "1E-05"},
        {"2 lines\r\nhere", "tab\there", "", "$1,200.00"},
        {"0012", "1.50", "°F – ü 中", "-3"},
    };
}

// The first row sets the number of columns, so the list must not be empty and no row may be longer
// than the first.
void fill(Grid& grid, const QList<QStringList>& cells) {
    grid.setCols(int(cells[0].size()));
    grid.setRows(int(cells.size()));
    for (int row = 0; row < cells.size(); ++row)
        for (int col = 0; col < cells[row].size(); ++col)
            grid.setText(row, col, cells[row][col]);
}

// The sample cells with a hidden row and a hidden column among them, holding "Hidden".
void fillWithHidden(Grid& grid) {
    // The column goes in first, so that cells[0].size() already counts it when the hidden row is
    // made. The grid becomes 6 rows by 5 columns, with row 2 and column 2 hidden; without them it
    // is sampleCells again.
    QList<QStringList> cells = sampleCells();
    for (QStringList& row : cells)
        row.insert(2, QStringLiteral("Hidden"));
    cells.insert(2, QStringList(cells[0].size(), QStringLiteral("Hidden")));
    fill(grid, cells);
    grid.setRowHidden(2, true);
    grid.setColHidden(2, true);
}

// Output that is not JSON gives an empty list and a cell that is not a string gives an empty text,
// so both show up as a difference when compared with the expected cells.
QList<QStringList> fromJson(const QByteArray& json) {
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(json).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

// Takes the path and the separator. newline='' keeps line breaks inside a cell as they were
// written, and strict=True makes the reader raise an error on malformed input instead of accepting
// it.
const char* CsvReader = R"(
import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2], strict=True))))
)";

// Every cell as [type, value, number format]; the log holds whatever xlrd warns of (at verbosity 1
// it also tells what it found, which is left out).
const char* XlsReader = R"(
import io, json, sys, xlrd
log = io.StringIO()
book = xlrd.open_workbook(sys.argv[1], logfile=log, verbosity=1, formatting_info=True)
sheet = book.sheet_by_index(0)
def shown(c):
    return book.format_map[book.xf_list[c.xf_index].format_key].format_str
cells = [[[c.ctype, c.value, shown(c)] for c in sheet.row(r)] for r in range(sheet.nrows)]
complaints = [line for line in log.getvalue().splitlines()
              if any(mark in line for mark in ("WARNING", "ERROR", "NOTE", "***", "!!!"))]
print(json.dumps({"sheets": book.nsheets, "name": sheet.name, "log": "\n".join(complaints),
                  "rows": sheet.nrows, "cols": sheet.ncols, "cells": cells}))
)";

// The cell types as xlrd numbers them in ctype.
constexpr int XlText = 1;
constexpr int XlNumber = 2;

// A failed run is only reported as a warning and gives an empty object. Its missing log then reads
// as an empty one, so callers must also check the counts of sheets or rows to notice the failure.
QJsonObject readXls(const QString& path) {
    const ExternalTool tool = ExternalTool::python(QString::fromLatin1(XlsReader), {path});
    if (!tool.ok())
        qWarning().noquote() << tool.report();
    return QJsonDocument::fromJson(tool.out).object();
}

} // namespace

class TestGridExport : public QObject {
    Q_OBJECT
private slots:
    void separatedTextReadsBack_data();
    void separatedTextReadsBack();
    void excelReadsBackWithoutWarnings();
    void excelStringTableGoesOnInContinueRecords();
    void excelRefusesWhatTheFormatCannotHold();
    void failedSaveLeavesTheFileAlone();

private:
    // Shared by the tests and removed with the test object. The comma and tab runs both save to
    // grid.txt, the second over the first.
    QTemporaryDir m_dir;
};

void TestGridExport::separatedTextReadsBack_data() {
    // The format travels as an int and is cast back in the test. The separator is a text because
    // it is also handed to the Python reader as an argument.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma") << int(GridFileFormat::CommaSeparated) << ",";
    QTest::newRow("tab") << int(GridFileFormat::TabSeparated) << "\t";
}

void TestGridExport::separatedTextReadsBack() {
    QFETCH(int, format);
    QFETCH(QString, separator);
    Grid grid;
    fillWithHidden(grid);
    const QString path = m_dir.filePath(QStringLiteral("grid.txt"));
    GridExport::save(grid, path, GridFileFormat(format));

    const ExternalTool tool =
        ExternalTool::python(QString::fromLatin1(CsvReader), {path, separator});
    QVERIFY2(tool.ok(), qPrintable(tool.report()));
    // Equal to the sample without the "Hidden" cells, so the hidden row and column were left out
    // and the rest closed up.
    QCOMPARE(fromJson(tool.out), sampleCells());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The first byte is already the caption's, so no byte order mark comes before it.
    QVERIFY(bytes.startsWith("Bin Midpoint" + separator.toLatin1() + "Type"));
    // The last row ends with a line break like the others.
    QVERIFY(bytes.endsWith("-3\r\n"));
    QCOMPARE(bytes.count("\r\n"), 6); // five rows and the line break inside a cell
    // A cell with quotes is put in quotes itself and each inner quote is doubled.
    QVERIFY(bytes.contains("\"say \"\"hi\"\"\""));
    QVERIFY(bytes.contains(QStringLiteral("°F – ü 中").toUtf8()));
    QVERIFY(!bytes.contains("Hidden"));
}

void TestGridExport::excelReadsBackWithoutWarnings() {
    Grid grid;
    fillWithHidden(grid);
    const QString path = m_dir.filePath(QStringLiteral("grid.xls"));
    GridExport::save(grid, path, GridFileFormat::Excel97);

    const QJsonObject book = readXls(path);
    QCOMPARE(book.value("log").toString(), QString());
    QCOMPARE(book.value("sheets").toInt(), 1);
    QCOMPARE(book.value("rows").toInt(), 5);
    QCOMPARE(book.value("cols").toInt(), 4);
    const QJsonArray rows = book.value("cells").toArray();
    const QList<QStringList> expected = sampleCells();
    // Numbers with the format that shows them as the grid does; "0012" and "1E-05" are
    // texts of their own.
    const QMap<QString, std::pair<double, QString>> numbers{
        {"-33", {-33, "General"}},     {"0.9", {0.9, "General"}},
        {"12.5", {12.5, "General"}},   {"-28", {-28, "General"}},
        {"1E-05", {1e-05, "General"}}, {"-3", {-3, "General"}},
        {"1.50", {1.5, "0.00"}},       {"$1,200.00", {1200, "\"$\"#,##0.00"}}};
    for (int r = 0; r < expected.size(); ++r) {
        for (int col = 0; col < expected[r].size(); ++col) {
            const QJsonArray cell = rows[r].toArray()[col].toArray();
            const QString text = expected[r][col];
            // Names the cell in a failure message. The cell's own text is filled in last, so a
            // percent sign in it could not be taken for a place marker.
            const QString where = QStringLiteral("cell %1,%2 \"%3\"").arg(r).arg(col).arg(text);
            if (numbers.contains(text)) {
                QVERIFY2(cell[0].toInt() == XlNumber, qPrintable(where));
                QCOMPARE(cell[1].toDouble(), numbers[text].first);
                QCOMPARE(cell[2].toString(), numbers[text].second);
            } else {
                // This holds for the empty cell too: it is expected as a text cell with an empty
                // string, not as a missing one.
                QVERIFY2(cell[0].toInt() == XlText, qPrintable(where));
                QCOMPARE(cell[1].toString(), text);
            }
        }
    }
}

void TestGridExport::excelStringTableGoesOnInContinueRecords() {
    // About 40 KB of distinct strings, one of them longer than a whole record.
    QList<QStringList> cells{{"Row", "Text", "Long"}};
    // Row 200 gets 10,000 characters. The euro sign is not in Latin-1, so they take two bytes
    // each, 20,000 in all, while a record of this format holds at most 8,224 bytes. That one
    // string therefore has to run over at least three records, and the short ones around it show
    // whether reading stays in step.
    for (int row = 1; row <= 400; ++row)
        cells.append({QString::number(row), QStringLiteral("text %1 ").arg(row).repeated(6),
                      row == 200 ? QStringLiteral("ü€").repeated(5000) : QString()});
    Grid grid;
    fill(grid, cells);
    const QString path = m_dir.filePath(QStringLiteral("long.xls"));
    GridExport::save(grid, path, GridFileFormat::Excel97);

    const QJsonObject book = readXls(path);
    QCOMPARE(book.value("log").toString(), QString());
    const QJsonArray rows = book.value("cells").toArray();
    QCOMPARE(rows.size(), cells.size());
    // Starts below the captions. The row numbers were written as texts and come back as numbers,
    // while the long strings must match to the last character.
    for (int r = 1; r < cells.size(); ++r) {
        QCOMPARE(rows[r].toArray()[0].toArray()[1].toDouble(), double(r));
        QCOMPARE(rows[r].toArray()[1].toArray()[1].toString(), cells[r][1]);
        QCOMPARE(rows[r].toArray()[2].toArray()[1].toString(), cells[r][2]);
    }
}

void TestGridExport::excelRefusesWhatTheFormatCannotHold() {
    Grid wide;
    // An Excel 97 sheet has 256 columns, so this is one too many. The header row alone is enough
    // to make the grid that wide.
    wide.setCols(257);
    QVERIFY_THROWS_EXCEPTION(Error,
                             GridExport::encode(GridExport::cells(wide), GridFileFormat::Excel97));
    Grid longCell;
    longCell.setCols(1);
    longCell.setText(0, 0, QString(32768, QLatin1Char('x')));
    QVERIFY_THROWS_EXCEPTION(
        Error, GridExport::encode(GridExport::cells(longCell), GridFileFormat::Excel97));
    // 32,767 characters are the most a cell can hold. The limit itself must pass and one more must
    // fail, which pins the check to the exact place.
    longCell.setText(0, 0, QString(32767, QLatin1Char('x')));
    QVERIFY(!GridExport::encode(GridExport::cells(longCell), GridFileFormat::Excel97).isEmpty());
}

void TestGridExport::failedSaveLeavesTheFileAlone() {
    Grid grid;
    fill(grid, sampleCells());
    // A "folder" that is a file cannot take the new file.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    // Closed before the save, so that its content is on disk and the same QFile can be opened
    // again for reading at the end.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    try {
        // The path goes through "blocker" as if it were a folder, so the target can't be created
        // on any account.
        GridExport::save(grid, blocker + QStringLiteral("/grid.csv"),
                         GridFileFormat::CommaSeparated);
        QFAIL("the save went through");
    } catch (const Error& error) {
        QCOMPARE(error.number(), 75);
        QVERIFY(!error.description().isEmpty());
    }
    // The file in the way must still hold what was written before the failed save.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

QTEST_MAIN(TestGridExport)
#include "tst_gridexport.moc"
