// The "Bin Analysis" tab's grid buttons on the real window after a four-system calculation:
// which grid each button shows on each system tab with its caption and run hours, printing to
// PDF read back with poppler, and saving read back with Debian's Python csv module and xlrd,
// with the overwrite question's answers and files that cannot be written.
#include "ReadOnlyFolder.h"
#include "ReportsWindow.h"
#include "core/Clock.h"
#include "fixtures/ExternalTool.h"
#include "fixtures/FourSystemJob.h"
#include "fixtures/PdfText.h"
#include "fixtures/RealMessageBoxes.h"
#include "fixtures/WhenModalWaits.h"
#include "form/CustomerBox.h"
#include "form/OptBox.h"
#include "form/SystemRecordLayout.h"
#include "platform/GridExport.h"
#include "platform/QtDialogs.h"
#include "platform/Twips.h"
#include "reports/BinGridPrinting.h"
#include "reports/BinGridSaving.h"
#include "reports/BinGridViews.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMap>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace corvalith;

namespace {
// The exact filter text, compared with what the save dialog is given, so the wording and the order
// of the three forms are both fixed here.
const QString Filter = QStringLiteral(
    "Comma Separated Values (*.csv);;Tab Separated Values (*.tsv);;Excel 97 (*.xls)");
const QString Overwrite = QStringLiteral("Do you want to overwrite the existing file?");

// A window with the four worked systems calculated, on the "Bin Analysis" tab.
struct GridWindow : ReportsWindow {
    // Returns false when loading fails or when a queued message of the calculation was not shown.
    // The grids hold data only after calculate(), so the tab is opened last.
    bool ready() {
        if (!load())
            return false;
        FourSystemJob job(c(), s(), dialogs());
        job.enter();
        job.calculate();
        if (!dialogs().allAnswered())
            return false;
        body.show();
        c().SSTab1->setCurrentTab(3);
        return true;
    }
    // Turns the shown grids back into their vsfdata numbers, so that a test can compare with a
    // plain list such as {9}. An empty list means that none of grids 2 to 13 is shown.
    QList<int> shown() {
        QList<int> indexes;
        for (Grid* grid : BinGridViews::shownGrids(c()))
            for (int index = 2; index <= 13; ++index)
                if (c().vsfdata(index) == grid)
                    indexes << index;
        return indexes;
    }
    // The order cooling, furnace, heat pump, fan must stay the same as in hoursOf(), since tests
    // compare the two lists entry by entry.
    QStringList runHourBoxes() {
        return {c().fpdopt(OptBox::CoolingHours)->text(), c().fpdopt(OptBox::FurnaceHours)->text(),
                c().fpdopt(OptBox::HeatPumpHours)->text(), c().fpdopt(OptBox::FanHours)->text()};
    }
    // The hours come from the window's state rather than from its boxes, which makes them an
    // independent expectation for runHourBoxes().
    QStringList hoursOf(int system) {
        const engine::RunHours& h = s().runHours(SystemSlot(system));
        return {numbers::plainText(h.cooling), numbers::plainText(h.furnace),
                numbers::plainText(h.heatPump), numbers::plainText(h.continuousFan())};
    }
};

// Prints one JSON object with the rows and a log. The csv reader is strict, so malformed quoting
// raises an error instead of being guessed at. xlrd writes its notes to standard output by
// default, which would spoil the JSON; they are collected in the log instead.
const char* Reader = R"(
import csv, io, json, sys
path, form = sys.argv[1], sys.argv[2]
if form == 'xls':
    import xlrd
    log = io.StringIO()
    sheet = xlrd.open_workbook(path, logfile=log).sheet_by_index(0)
    rows = [[c.value for c in sheet.row(r)] for r in range(sheet.nrows)]
    print(json.dumps({"rows": rows, "log": log.getvalue()}))
else:
    with open(path, newline='', encoding='utf-8') as f:
        rows = list(csv.reader(f, delimiter='\t' if form == 'tsv' else ',', strict=True))
    print(json.dumps({"rows": rows, "log": ""}))
)";

// The file read back in the given form: texts, and from a workbook numbers too.
QJsonArray readBack(const QString& path, const QString& form, QString* log) {
    const ExternalTool tool = ExternalTool::python(QString::fromLatin1(Reader), {path, form});
    // A failed tool gives no rows and puts its report in the log, so callers compare the log with
    // an empty string first and see the cause before any cell mismatch.
    if (!tool.ok()) {
        *log = tool.report();
        return {};
    }
    const QJsonObject read = QJsonDocument::fromJson(tool.out).object();
    *log = read.value("log").toString();
    return read.value("rows").toArray();
}

// Whether the file holds the cells: each a number exactly where its text shows a number (in a
// workbook), else the text itself.
bool sameCells(const QJsonArray& read, const QList<QStringList>& cells, bool numbersToo) {
    if (read.size() != cells.size())
        return false;
    for (int r = 0; r < cells.size(); ++r) {
        const QJsonArray row = read[r].toArray();
        if (row.size() != cells[r].size())
            return false;
        for (int col = 0; col < row.size(); ++col) {
            const QString& text = cells[r][col];
            // Amounts ("$1,200.00") and fixed decimals ("100.00") are numbers too.
            static const QRegularExpression shownNumber(
                QStringLiteral("^-?(\\$[\\d,]+|\\d+)\\.\\d+$"));
            QString digits = text;
            digits.remove(QLatin1Char('$')).remove(QLatin1Char(','));
            // A text counts as a number when converting it and writing it plainly gives the same
            // text, or when it matches the pattern above. For "$1,200.00" the digits are
            // "1200.00"; the pattern matches the text, so the workbook must hold the number 1200.
            // A text such as "Heat Pump" fails isNumeric and is compared as text.
            const bool number = numbersToo && numbers::isNumeric(digits) &&
                                (numbers::plainText(numbers::converted(digits)) == text ||
                                 shownNumber.match(text).hasMatch());
            // isDouble() makes a number that was stored as text fail, even when its digits are
            // right.
            const bool same =
                number ? row[col].isDouble() && row[col].toDouble() == numbers::converted(digits)
                       : row[col].toString() == text;
            if (!same) {
                // The failing cell is logged because the caller's QVERIFY reports only that the
                // comparison was false.
                qWarning() << "cell" << r << col << text << row[col];
                return false;
            }
        }
    }
    return true;
}
} // namespace

// Qt Test runs the private slots in the order declared here and pairs each _data slot with its
// test by name. The cases share one window, and texts, tabs and hidden grids left by one are still
// there for the next, so a case sets whatever it relies on.
class BinGridsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void gridOfEachButtonOnEachTab_data();
    void gridOfEachButtonOnEachTab();
    void tabPickFollowsTheKindOfGrid();
    void comparisonGridEmptiesTheHours();
    void printsToPdf_data();
    void printsToPdf();
    void printedGridHasItsHeadingAndEveryColumn_data();
    void printedGridHasItsHeadingAndEveryColumn();
    void nothingShownPrintsAndSavesNothing();
    void printFileOfferedIsAFileName_data();
    void printFileOfferedIsAFileName();
    void savesInTheFormOfTheEnding_data();
    void savesInTheFormOfTheEnding();
    void filterChosenWithoutEndingGivesItsForm_data();
    void filterChosenWithoutEndingGivesItsForm();
    void overwriteAnswers();
    void fileThatCannotBeWritten();
    void pictureOfAHeatingGrid();
    void cleanupTestCase();

private:
    GridWindow* m_window = nullptr;
    QTemporaryDir m_dir;
};

void BinGridsTest::initTestCase() {
    // One calculated window serves every case; each case picks its own grid first.
    m_window = new GridWindow;
    // A failure here makes Qt Test skip all the cases, so none of them has to check for an
    // uncalculated window.
    QVERIFY(m_window->ready());
}

void BinGridsTest::gridOfEachButtonOnEachTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("caption");
    const char* systems[] = {"Existing System", "System I", "System II", "System III"};
    const int cooling[] = {2, 3, 4, 5};
    // The heating grids do not follow the tab order: the existing system has grid 9 and the three
    // new systems have 6 to 8. The row for tab 1 and button 1 therefore expects grid 6 and the
    // caption "System I - Heating Bin Data".
    const int heating[] = {9, 6, 7, 8};
    for (int tab = 0; tab < 4; ++tab) {
        QTest::addRow("%s cooling", systems[tab])
            << tab << 0 << cooling[tab]
            << QStringLiteral("%1 - Cooling Bin Data").arg(systems[tab]);
        QTest::addRow("%s heating", systems[tab])
            << tab << 1 << heating[tab]
            << QStringLiteral("%1 - Heating Bin Data").arg(systems[tab]);
    }
}

void BinGridsTest::gridOfEachButtonOnEachTab() {
    QFETCH(int, tab);
    QFETCH(int, button);
    QFETCH(int, grid);
    QFETCH(QString, caption);
    GridWindow& w = *m_window;
    w.c().vbtgrd(3)->click(); // so a tab pick below starts nothing
    w.c().gridTab->setCurrentTab(tab);
    w.c().vbtgrd(button)->click();
    // Comparing the whole list checks two things at once: the right grid is shown, and the $/MBTUH
    // grid from the first click is hidden again.
    QCOMPARE(w.shown(), QList<int>{grid});
    QVERIFY2(w.c().vsfdata(grid)->rows() > 1, "the calculated grid has rows");
    QCOMPARE(w.c().Label33->text(), caption);
    QCOMPARE(w.c().Label33->styleSheet(),
             button == 0 ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
    QCOMPARE(w.runHourBoxes(), w.hoursOf(tab));
    // Equal texts would also result if the hours were all zero on both sides; the lower bound on
    // the fan hours rules that out.
    QVERIFY(w.c().fpdopt(OptBox::FanHours)->value() > 0 &&
            w.c().fpdopt(OptBox::FanHours)->value() < 8760);
}

// Only the tab changes in the second half, with no button clicked. Heating was shown for tab 0, so
// tab 2 must bring up its heating grid, number 7, and not its cooling grid, number 4.
void BinGridsTest::tabPickFollowsTheKindOfGrid() {
    GridWindow& w = *m_window;
    w.c().gridTab->setCurrentTab(0);
    w.c().vbtgrd(1)->click();
    QCOMPARE(w.shown(), QList<int>{9});
    w.c().gridTab->setCurrentTab(2); // "System 2"
    QCOMPARE(w.shown(), QList<int>{7});
    QCOMPARE(w.c().Label33->text(), QStringLiteral("System II - Heating Bin Data"));
    QCOMPARE(w.runHourBoxes(), w.hoursOf(2));
    // If both systems had the same hours, boxes left over from tab 0 would pass the comparison
    // above.
    QVERIFY(w.hoursOf(2) != w.hoursOf(0));
}

void BinGridsTest::comparisonGridEmptiesTheHours() {
    GridWindow& w = *m_window;
    w.c().gridTab->setCurrentTab(0);
    // A cooling grid is shown first so that the hour boxes are filled; otherwise finding them
    // empty afterwards would prove nothing.
    w.c().vbtgrd(0)->click();
    w.c().vbtgrd(3)->click();
    QCOMPARE(w.shown(), QList<int>{10});
    QVERIFY(w.c().vsfdata(10)->isRowHidden(65));
    QCOMPARE(w.c().Label33->text(), QStringLiteral("$/MBTUH"));
    QCOMPARE(w.c().Label33->styleSheet(), QStringLiteral("color: rgb(0, 128, 0)"));
    // Four empty texts, one for each box that runHourBoxes() reads.
    QCOMPARE(w.runHourBoxes(), QStringList(4, QString()));
    // The comparison grid belongs to no single system, so a tab pick must leave the grid, its
    // caption and the empty hours as they are.
    w.c().gridTab->setCurrentTab(1);
    QCOMPARE(w.shown(), QList<int>{10});
    QCOMPARE(w.runHourBoxes(), QStringList(4, QString()));
    QCOMPARE(w.c().Label33->text(), QStringLiteral("$/MBTUH"));
}

void BinGridsTest::printsToPdf_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("customer");
    QTest::addColumn<QString>("title");
    // The document name drops each part whose box is empty, label included, as the two rows
    // without a job show.
    const QString full = QStringLiteral(
        "Corvalith - Job: 2024-17 - Customer: Jane Roe - Consultant: Al Vendor - $/MBTUH");
    QTest::newRow("portrait, job and people") << 2 << true << full;
    QTest::newRow("landscape, job and people") << 4 << true << full;
    QTest::newRow("portrait, no job") << 2 << false << QStringLiteral("Corvalith - $/MBTUH");
    QTest::newRow("landscape, no job") << 4 << false << QStringLiteral("Corvalith - $/MBTUH");
}

void BinGridsTest::printsToPdf() {
    QFETCH(int, button);
    QFETCH(bool, customer);
    QFETCH(QString, title);
    GridWindow& w = *m_window;
    // The boxes are emptied explicitly in the rows without a job, because the shared window still
    // holds the texts of the rows before.
    w.c()
        .txtcust(CustomerBox::JobNumber)
        ->setText(customer ? QStringLiteral("2024-17") : QString());
    w.c().txtcust(CustomerBox::Name)->setText(customer ? QStringLiteral("Jane Roe") : QString());
    w.c()
        .txtcust(CustomerBox::SalesConsultant)
        ->setText(customer ? QStringLiteral("Al Vendor") : QString());
    w.c().vbtgrd(3)->click();
    Grid* grid = w.c().vsfdata(10);
    const double fontSize = grid->fontSize();
    // The size is checked again after printing. A grid already at 8 could not reveal a print that
    // left the font at that size.
    QVERIFY(fontSize != 8);

    // Button and customer flag go into the name, as in "grid-2-1.pdf", so each row reads its own
    // file and not one left by another row.
    const QString path = m_dir.filePath(QStringLiteral("grid-%1-%2.pdf").arg(button).arg(customer));
    // The answer is queued before the click, because the dialog is asked for while the click is
    // still being handled.
    w.dialogs().expectPrinter(true, path);
    w.c().vbtgrd(button)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(grid->fontSize(), fontSize);
    // With the font back, each column must again be wide enough for its header in that font.
    // Column widths are in twips, so the measured pixel width is converted before comparing.
    for (int col = 0; col < grid->cols(); ++col)
        QVERIFY(grid->colWidth(col) >=
                Twips::fromPixels(
                    QFontMetrics(grid->view()->font()).horizontalAdvance(grid->text(0, col))));

    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    QCOMPARE(pdf.title, title);
    for (const QSizeF& size : pdf.pageSizes)
        QCOMPARE(size.width() > size.height(), button == 4);
    // Every word of every shown cell, the header's included, is printed.
    QMap<QString, int> printed;
    // Words are counted, not just looked up: a word that stands in three shown cells must be
    // printed at least three times. More is allowed, since the heading and headers repeated on
    // further pages add to the count.
    for (const QString& word : pdf.texts())
        ++printed[word];
    QMap<QString, int> cells;
    int shownRows = 0;
    for (int row = 0; row < grid->rows(); ++row) {
        if (grid->isRowHidden(row))
            continue;
        // Adds 1 for a data row and 0 for the header row, as the comparison converts to an
        // integer.
        shownRows += row > 0;
        for (int col = 0; col < grid->cols(); ++col)
            if (!grid->isColHidden(col))
                for (const QString& word : grid->text(row, col).split(' ', Qt::SkipEmptyParts))
                    ++cells[word];
    }
    // Guards the loop below, which would pass without checking much if nearly all rows were
    // hidden.
    QVERIFY(shownRows >= 30);
    for (auto it = cells.begin(); it != cells.end(); ++it)
        QVERIFY2(printed.value(it.key()) >= it.value(), qPrintable(it.key()));
    QVERIFY(printed.contains(QStringLiteral("Furnace")));
    QVERIFY(pdf.inMargin(36).isEmpty());

    // A cancelled printer dialog prints nothing and gives the grid its font back too.
    const QString cancelled = m_dir.filePath(QStringLiteral("cancelled.pdf"));
    w.dialogs().expectPrinter(false, cancelled);
    w.c().vbtgrd(button)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QVERIFY(!QFile::exists(cancelled));
    QCOMPARE(grid->fontSize(), fontSize);
}

void BinGridsTest::printedGridHasItsHeadingAndEveryColumn_data() {
    QTest::addColumn<int>("kind"); // vbtgrd: 0 cooling, 1 heating, 3 $/MBTUH
    QTest::addColumn<int>("button");
    // Button 2 of the same group prints in portrait and button 4 in landscape, so three kinds of
    // grid give six rows.
    for (int kind : {0, 1, 3}) {
        const char* name = kind == 0 ? "cooling" : kind == 1 ? "heating" : "$/MBTUH";
        QTest::addRow("%s, portrait", name) << kind << 2;
        QTest::addRow("%s, landscape", name) << kind << 4;
    }
}

// On Letter paper, the first page shows the caption, the job and the date above the grid and
// every shown column; a grid that still needs more pages begins each with its first column.
void BinGridsTest::printedGridHasItsHeadingAndEveryColumn() {
    QFETCH(int, kind);
    QFETCH(int, button);
    GridWindow& w = *m_window;
    // The heading carries the print date, so a fixed day is needed to expect the text "Printed
    // 03/14/2026".
    Clock::setFixedToday(QDate(2026, 3, 14));
    w.c().txtcust(CustomerBox::JobNumber)->setText(QStringLiteral("2024-17"));
    w.c().txtcust(CustomerBox::Name)->setText(QStringLiteral("Jane Roe"));
    w.c().txtcust(CustomerBox::SalesConsultant)->setText(QString());
    w.c().gridTab->setCurrentTab(0);
    w.c().vbtgrd(kind)->click();
    const QString caption = w.c().Label33->text();
    // value(0) gives a null pointer when no grid is shown, which the next check reports instead of
    // a crash on first use.
    Grid* grid = BinGridViews::shownGrids(w.c()).value(0);
    QVERIFY(grid);

    const QString path = m_dir.filePath(QStringLiteral("heading-%1-%2.pdf").arg(kind).arg(button));
    w.dialogs().expectPrinter(true, path);
    w.c().vbtgrd(button)->click();
    // Released before the first check, since a failing check returns at once and would leave the
    // date fixed. This does not bring back the day set by the ReportsWindow constructor, so a
    // later case that depends on the date has to fix its own.
    Clock::setFixedToday(QDate());
    QVERIFY_ANSWERED(w.dialogs());
    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    // Page sizes are in points, 72 to the inch: Letter is 8.5 by 11 inches, which gives 612 by
    // 792, swapped for landscape.
    const QSizeF letter = button == 4 ? QSizeF(792, 612) : QSizeF(612, 792);
    for (const QSizeF& size : pdf.pageSizes)
        QCOMPARE(size, letter);

    // Joins a page's words in the order they were read and ends each with a space, so that a
    // search for a text between two spaces finds whole words only.
    auto wordsOf = [&](int page) {
        QString line;
        for (const PdfText::Word& word : pdf.words)
            if (word.page == page)
                line += word.text + QLatin1Char(' ');
        return line;
    };
    const QString first = wordsOf(1);
    QVERIFY2(first.startsWith(caption + QLatin1Char(' ')), qPrintable(first.left(80)));
    QVERIFY(first.contains(QStringLiteral("Job: 2024-17 Customer: Jane Roe Printed 03/14/2026")));
    // An empty consultant box must leave out the label too, not print it with nothing behind it.
    QVERIFY(!first.contains(QStringLiteral("Consultant")));
    // Ligatures ("ﬀ") read back as the letters they join.
    const QStringList firstWords =
        first.normalized(QString::NormalizationForm_KC).split(QLatin1Char(' '));
    // Headers are checked word by word because a header broken over several lines does not read
    // back as one piece. Finding them on page one shows that no shown column was moved to a later
    // page.
    for (int col = 0; col < grid->cols(); ++col)
        if (!grid->isColHidden(col))
            for (const QString& word : grid->text(0, col).split(' ', Qt::SkipEmptyParts))
                QVERIFY2(firstWords.contains(word), qPrintable(grid->text(0, col)));
    const QString firstColumn = grid->text(0, 0);
    // Runs only for a grid that needs more than one page; each further page must repeat the
    // caption and the first column's header.
    for (int page = 2; page <= pdf.pages; ++page) {
        const QString words = wordsOf(page);
        QVERIFY2(words.startsWith(caption + QLatin1Char(' ')), qPrintable(words.left(80)));
        QVERIFY2(words.contains(QLatin1Char(' ') + firstColumn + QLatin1Char(' ')),
                 qPrintable(QStringLiteral("page %1").arg(page)));
    }
}

void BinGridsTest::nothingShownPrintsAndSavesNothing() {
    GridWindow& w = *m_window;
    // Hides the same range of grids that GridWindow::shown() looks through. They stay hidden after
    // this case, so a later one has to click a grid button first.
    for (int index = 2; index <= 13; ++index)
        w.c().vsfdata(index)->setVisible(false);
    w.c().vbtgrd(2)->click();
    w.c().vbtgrd(4)->click();
    w.dialogs().expectMessage(QStringLiteral("No grid is shown to save."));
    w.c().vbtgrd(5)->click();
    QVERIFY_ANSWERED(w.dialogs());
    // The message being the last prompt shows that no file dialog was opened after it.
    QCOMPARE(w.dialogs().prompts().last().kind, ScriptedDialogs::Kind::Message);
}

void BinGridsTest::printFileOfferedIsAFileName_data() {
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("offered");
    QTest::newRow("two customers") << "2024-17"
                                   << "Smith/Jones"
                                   << "Corvalith - Job 2024-17 - Customer SmithJones - $MBTUH";
    // The two spaces before "Tab" are intended: the bar between them is removed and the spaces
    // around it stay. The tab and delete characters at the end vanish, and the caption's own slash
    // goes too, giving "$MBTUH".
    QTest::newRow("every character no file name holds")
        << "A\\1:*?" << QStringLiteral("\"Roe\" <Jane> | Tab\t") + QChar(0x7f)
        << "Corvalith - Job A1 - Customer Roe Jane  Tab - $MBTUH";
}

// The real printer dialog of a grid's print: the file it offers to print to is the document
// name without what a file name cannot hold; the print job keeps its name.
void BinGridsTest::printFileOfferedIsAFileName() {
    QFETCH(QString, job);
    QFETCH(QString, customer);
    QFETCH(QString, offered);
    GridWindow& w = *m_window;
    w.c().txtcust(CustomerBox::JobNumber)->setText(job);
    w.c().txtcust(CustomerBox::Name)->setText(customer);
    w.c().txtcust(CustomerBox::SalesConsultant)->clear();
    w.c().vbtgrd(3)->click();

    QtDialogs real;
    // install() hands back the dialogs used so far, and the guard puts them back on every way out,
    // including a failed check. As the guard is declared after the real dialogs, it runs before
    // they are destroyed.
    Dialogs* scripted = Dialogs::install(&real);
    const auto back = qScopeGuard([&] { Dialogs::install(scripted); });
    QString whileOpen;
    QString fileField;
    // The click below does not return while the dialog is open, so the work is queued first and
    // runs inside the dialog's own event loop. Checks in the lambda leave only the lambda, which
    // is why the values are copied out and compared after the click.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        whileOpen = dialog->printer()->docName();
        if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            fileField = field->text();
        // Rejecting the dialog ends the blocked click without printing anything.
        dialog->reject();
    });
    w.c().vbtgrd(2)->click();

    QCOMPARE(whileOpen, offered);
    // The file field takes the document name on X11 only.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QVERIFY2(fileField.endsWith("/" + offered + ".pdf"), qPrintable(fileField));
    QVERIFY_ANSWERED(w.dialogs());

    // Closed, the printer has the document's own name back.
    QPrinter printer;
    const QString name = BinGridPrinting::documentName(job, customer, QString(), "$/MBTUH");
    printer.setDocName(name);
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    QVERIFY(!real.choosePrinter(printer));
    QCOMPARE(printer.docName(), name);
}

void BinGridsTest::savesInTheFormOfTheEnding_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("form");
    QTest::newRow("csv") << "grid.csv"
                         << "csv";
    QTest::newRow("tsv") << "grid.tsv"
                         << "tsv";
    QTest::newRow("xls") << "grid.xls"
                         << "xls";
    QTest::newRow("upper-case TSV") << "GRID.TSV"
                                    << "tsv";
    QTest::newRow("upper-case XLS") << "Grid.XLS"
                                    << "xls";
    // Any ending that is not one of the three forms is expected to give comma separated text,
    // while the file keeps the name that was typed.
    QTest::newRow("an ending of no form") << "grid.txt"
                                          << "csv";
    QTest::newRow("xlsx is not xls") << "grid.xlsx"
                                     << "csv";
    // The form depends on the last three characters, not on a dot: "heatingxls" ends in "xls" and
    // is a workbook, whereas "grid.xlsx" ends in "lsx" and is not.
    QTest::newRow("no dot, last three characters") << "heatingxls"
                                                   << "xls";
}

void BinGridsTest::savesInTheFormOfTheEnding() {
    QFETCH(QString, name);
    QFETCH(QString, form);
    GridWindow& w = *m_window;
    w.c().gridTab->setCurrentTab(1);
    w.c().vbtgrd(1)->click();
    Grid* grid = w.c().vsfdata(6);
    QVERIFY(grid->isColHidden(2)); // CFactor, hidden on screen and so not saved
    // A comma and double quotes in one cell force the writer to quote the cell and double the
    // inner quotes; without that the strict reader would fail or split it into two cells.
    grid->setText(3, 1, QStringLiteral("Heat Pump, \"2 stage\""));

    const QString path = m_dir.filePath(name);
    w.dialogs().expectSaveFile(path).expectMessage(QStringLiteral("Saved!"));
    w.c().vbtgrd(5)->click();
    QVERIFY_ANSWERED(w.dialogs());
    // The last prompt is the "Saved!" message, so the save dialog is the one before it.
    const ScriptedDialogs::Prompt& dialog = w.dialogs().prompts()[w.dialogs().prompts().size() - 2];
    QCOMPARE(dialog.filter, Filter);
    // The dialog must not ask about overwriting, because the window puts its own question, which
    // overwriteAnswers() tests.
    QVERIFY(!dialog.confirmOverwrite);
    QCOMPARE(w.dialogs().prompts().last().buttons, MessageButtons::Ok);

    QString log;
    const QJsonArray read = readBack(path, form, &log);
    QCOMPARE(log, QString());
    const QList<QStringList> cells = GridExport::cells(*grid);
    QVERIFY(!cells[0].contains(QStringLiteral("CFactor")));
    // With the hidden column 2 left out, the next column moves up into its place in the saved
    // cells.
    QCOMPARE(cells[0][2], QStringLiteral("Bldg Loss"));
    QVERIFY(cells.size() > 10);
    QVERIFY(sameCells(read, cells, form == QLatin1String("xls")));
}

void BinGridsTest::filterChosenWithoutEndingGivesItsForm_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("form");
    QTest::newRow("Excel 97") << "Excel 97 (*.xls)"
                              << "xls";
    QTest::newRow("Tab Separated Values") << "Tab Separated Values (*.tsv)"
                                          << "tsv";
}

// On the real save dialog: the user picks the filter and types a name without an ending.
void BinGridsTest::filterChosenWithoutEndingGivesItsForm() {
    QFETCH(QString, filter);
    QFETCH(QString, form);
    GridWindow& w = *m_window;
    w.c().gridTab->setCurrentTab(2);
    w.c().vbtgrd(1)->click();
    // The name has no dot, so the chosen filter has to supply the ending: "heating-xls" must
    // become "heating-xls.xls".
    const QString typed = m_dir.filePath(QStringLiteral("heating-") + form);
    // Registered before the click for the same reason as any answer to a modal dialog: the click
    // blocks until the dialog closes.
    corvalith::testing::whenModalWaits<QFileDialog>("the save dialog", [&](QFileDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(types && name);
        const int index = types->findText(filter);
        QVERIFY(index >= 0);
        // The filter is changed with the arrow key, one entry at a time, so the dialog sees a
        // user's choice and not just a new index.
        while (types->currentIndex() < index)
            QTest::keyClick(types, Qt::Key_Down);
        dialog.setDirectory(m_dir.path());
        name->clear();
        QTest::keyClicks(name, QFileInfo(typed).fileName());
        QTest::keyClick(name, Qt::Key_Return);
    });
    {
        corvalith::testing::RealMessageBoxes boxes({QMessageBox::Ok});
        w.c().vbtgrd(5)->click();
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Saved!")});
    }
    // No file may appear under the bare typed name, neither instead of the completed one nor
    // beside it.
    QVERIFY(!QFile::exists(typed));
    QString log;
    const QJsonArray read = readBack(typed + QLatin1Char('.') + form, form, &log);
    QCOMPARE(log, QString());
    QVERIFY(sameCells(read, GridExport::cells(*w.c().vsfdata(7)), form == QLatin1String("xls")));
}

void BinGridsTest::overwriteAnswers() {
    GridWindow& w = *m_window;
    w.c().gridTab->setCurrentTab(0);
    w.c().vbtgrd(0)->click();
    const QString existing = m_dir.filePath(QStringLiteral("existing.csv"));
    // Puts the known content "old" on disk. The file is closed when the lambda ends, so the bytes
    // are there before the first save.
    auto lay = [&] {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    };
    // Gives an empty array when the file cannot be opened, so a missing file fails a comparison
    // with "old" instead of ending the test early.
    auto content = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    lay();

    // Cancel: nothing written, no message after.
    w.dialogs().expectSaveFile(existing).expectMessage(Overwrite, MessageAnswer::Cancel);
    w.c().vbtgrd(5)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().prompts().last().icon, MessageIcon::Question);
    QCOMPARE(w.dialogs().prompts().last().buttons, MessageButtons::YesNoCancel);
    QCOMPARE(content(existing), QByteArray("old"));

    // No: the dialog again with the same filter; a new name is saved, the old file stays.
    const QString other = m_dir.filePath(QStringLiteral("other.csv"));
    w.dialogs()
        .expectSaveFile(existing)
        .expectMessage(Overwrite, MessageAnswer::No)
        .expectSaveFile(other)
        .expectMessage(QStringLiteral("Saved!"));
    // Marks where this round starts among all prompts so far. The save dialog is at before, the
    // question at before + 1 and the second save dialog at before + 2.
    const qsizetype before = w.dialogs().prompts().size();
    w.c().vbtgrd(5)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().prompts()[before].filter, Filter);
    QCOMPARE(w.dialogs().prompts()[before + 2].filter, Filter);
    QCOMPARE(content(existing), QByteArray("old"));
    // The cooling grid's first two headers prove that the new file holds the grid and not just
    // some bytes.
    QVERIFY(content(other).startsWith("Deg/Bin,Gain/Deg,"));

    // No, then a cancelled dialog: nothing more.
    w.dialogs()
        .expectSaveFile(existing)
        .expectMessage(Overwrite, MessageAnswer::No)
        .expectSaveFile(QString());
    w.c().vbtgrd(5)->click();
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(content(existing), QByteArray("old"));

    // Yes replaces it.
    w.dialogs()
        .expectSaveFile(existing)
        .expectMessage(Overwrite, MessageAnswer::Yes)
        .expectMessage(QStringLiteral("Saved!"));
    w.c().vbtgrd(5)->click();
    QVERIFY_ANSWERED(w.dialogs());
    // Both files come from the same unchanged grid, so equal bytes show that the old content was
    // replaced completely and not appended to.
    QCOMPARE(content(existing), content(other));

    // A dialog cancelled at once: no message at all.
    const qsizetype prompts = w.dialogs().prompts().size();
    w.dialogs().expectSaveFile(QString());
    w.c().vbtgrd(5)->click();
    // Exactly one more prompt, the dialog itself, so neither a question nor a message followed.
    QCOMPARE(w.dialogs().prompts().size(), prompts + 1);
}

void BinGridsTest::fileThatCannotBeWritten() {
    GridWindow& w = *m_window;
    w.c().vbtgrd(3)->click();
    const QString folder = m_dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/grid.xls");
    {
        // The block closes the file, which writes out its content, before the folder is locked.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    {
        // The lock lasts only for this block. Write access must be back for the second save below
        // and for the temporary folder's removal at the end.
        ReadOnlyFolder locked(folder);
        // Makes sure the lock really works for the current user; otherwise the save would succeed
        // and the case would test nothing.
        QVERIFY(!locked.writable());
        w.dialogs().expectSaveFile(path).expectMessage(Overwrite, MessageAnswer::Yes);
        w.dialogs().expectMessage(QString());
        w.c().vbtgrd(5)->click();
        QVERIFY_ANSWERED(w.dialogs());
    }
    const ScriptedDialogs::Prompt& message = w.dialogs().prompts().last();
    QVERIFY2(message.text.startsWith(QStringLiteral("The grid could not be saved to ") + path +
                                     QStringLiteral(": ")),
             qPrintable(message.text));
    // 33 is the length of the fixed text: 31 characters up to the path and 2 for the colon and
    // space after it. Anything longer holds at least one character of a reason.
    QVERIFY(message.text.size() > path.size() + 33); // the reason follows
    QCOMPARE(message.icon, MessageIcon::Warning);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // noticed.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"grid.xls"});

    // The window goes on working.
    w.dialogs().expectSaveFile(path).expectMessage(Overwrite, MessageAnswer::Yes);
    w.dialogs().expectMessage(QStringLiteral("Saved!"));
    w.c().vbtgrd(5)->click();
    QVERIFY_ANSWERED(w.dialogs());
}

void BinGridsTest::pictureOfAHeatingGrid() {
    GridWindow& w = *m_window;
    w.c().gridTab->setCurrentTab(2);
    w.c().vbtgrd(1)->click();
    // The window has to be on screen with its pending events handled, or the picture could show an
    // earlier state of the tab.
    QVERIFY(QTest::qWaitForWindowExposed(&w.body));
    QCoreApplication::processEvents();
    const QImage picture = w.body.grab().toImage();
    QVERIFY(!picture.isNull());
    // The picture is written only when this variable names a folder; otherwise the case just
    // checks that the window can be drawn to an image.
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(picture.save(folder + QStringLiteral("/bin-analysis-system-ii-heating.png")));
}

void BinGridsTest::cleanupTestCase() {
    // Qt Test calls this even when initTestCase() failed; deleting a null pointer does nothing.
    // The window's destructor also releases the fixed date.
    delete m_window;
}

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(BinGridsTest)
#include "tst_bingrids.moc"
