/*
 * Brings up one page or panel of the loaded main window at a time and measures its live widgets
 * for overflow, cut labels and columns out of view. MainWindowPictures does the measuring and
 * returns a text or list that is empty when all fits; the verify helpers turn anything else into a
 * failure naming the place. A widget must be on show and laid out before it is measured, so the
 * tests switch to it and let events run first. Saved pictures are for people to look at and decide
 * no result.
 */
#include "BodyFixture.h"
#include "CalculateFixture.h"
#include "app/manual/MainWindowPictures.h"
#include "engine/WorkedExpected.h"
#include "fixtures/JobEntry.h"
#include "form/CostBox.h"
#include "form/OptButton.h"
#include "mainwindow/frmopt.h"
#include "platform/Grid.h"
#include "platform/Panel.h"
#include "platform/TabControl.h"
#include "shell/frmSplash.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextDocument>
#include <QtTest>

using namespace corvalith;
namespace w = corvalith::engine::worked;

namespace {

// With CORVALITH_SCREENSHOTS set, the pictures are saved there to be looked at.
void save(const QImage& image, const QString& name) {
    // An unset variable reads as an empty string, which skips the saving. The folder must already
    // exist, because QImage::save does not create it and a failed save fails the test.
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(image.save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

// A page fits when what it asks for fits the window's content area.
void verifyFits(QWidget* page, const QString& what) {
    // QVERIFY2 returns from this helper only: the failure is recorded, but the calling test goes
    // on to its next check.
    const QString overflow = MainWindowPictures::overflow(*page);
    QVERIFY2(overflow.isEmpty(), qPrintable(what + QStringLiteral(" ") + overflow));
}

// Every visible label's text is wholly shown: its width holds its text.
void verifyLabelsUncut(QWidget* page, const QString& what) {
    const QStringList cut = MainWindowPictures::cutLabels(*page);
    QVERIFY2(cut.isEmpty(),
             qPrintable(what + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
}

// Searches all descendants, hidden ones too, for the exact text and gives the first match, or null
// if there is none, so callers check the result.
QLabel* labelWithText(QWidget* root, const QString& text) {
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// Widgets with different parents have different origins; mapping to one root makes their
// rectangles comparable. The root must be an ancestor of the widget.
QRect geometryIn(QWidget* widget, QWidget* root) {
    return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

// Every shown column of the grid ends inside its view: none is pushed out of sight.
void verifyColumnsInView(Grid* grid, const QString& what) {
    const QStringList out = MainWindowPictures::columnsOutOfView(*grid);
    QVERIFY2(out.isEmpty(),
             qPrintable(what + QStringLiteral(": ") + out.join(QStringLiteral("; "))));
}

// A grid on a tab that is not current is not visible, so the grid's tab has to be chosen first.
// The search starts at 2 because grid 1 is the ECM table of the motor panel. Gives null when no
// grid is on show.
Grid* shownGrid(MainWindowControls& c) {
    for (int index = 2; index <= 13; ++index)
        if (c.vsfdata(index)->isVisible())
            return c.vsfdata(index);
    return nullptr;
}

} // namespace

// The main window as a user sees it at 1280x800: each tab, the inner pages, the panels over the
// tabs, the bin grids after "Calculate", and how long the road from the splash takes.
class ScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void everyTabRenders();
    void innerPagesAndPanelsFit();
    void captionsBesideTheirControls();
    void binAnalysisAfterCalculate();
    void splashTickToVisibleMainWindow();
};

void ScreenshotsTest::everyTabRenders() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& body = f.body();
    MainWindowPictures pictures(body, f.c());
    // Nothing in this test calls show(), so the window has to be up once MainWindowPictures has
    // been made.
    QVERIFY(QTest::qWaitForWindowExposed(&body));
    for (int tab = 0; tab < f.c().SSTab1->count(); ++tab) {
        // Comes before the checks because nothing else in the loop brings this tab forward.
        const QImage image = pictures.tab(tab);
        QCOMPARE(image.size(), MainWindowPictures::WindowSize);
        QWidget* page = f.c().SSTab1->page(tab);
        verifyFits(page, QStringLiteral("tab %1").arg(tab));
        verifyLabelsUncut(page, f.c().SSTab1->tabCaption(tab));
        save(image, QStringLiteral("tab%1").arg(tab));
    }
}

void ScreenshotsTest::innerPagesAndPanelsFit() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& body = f.body();
    auto& c = f.c();
    MainWindowPictures pictures(body, c);
    for (int tab = 1; tab < c.SSTab2->count(); ++tab) {
        const QImage image = pictures.unitPage(tab);
        // The inner tabs sit on main tab 2, so the fit is measured on that whole page, while the
        // labels are read from the inner page alone.
        verifyFits(c.SSTab1->page(2), c.SSTab2->tabCaption(tab));
        verifyLabelsUncut(c.SSTab2->page(tab), c.SSTab2->tabCaption(tab));
        save(image, QStringLiteral("unit-tab%1").arg(tab));
    }
    // Puts the first inner page back, so the search panels are not measured over the last page
    // visited.
    c.SSTab2->setCurrentTab(0);
    for (Panel* panel : {c.Frame17, c.Frame24}) {
        const QString name =
            panel == c.Frame17 ? QStringLiteral("search-outdoor") : QStringLiteral("search-indoor");
        // Each panel is hidden again after its checks, so only one of the two adds to the size of
        // the page.
        panel->setVisible(true);
        QCoreApplication::processEvents();
        verifyFits(c.SSTab1->page(2), name);
        verifyLabelsUncut(panel, name);
        save(pictures.grab(), name);
        panel->setVisible(false);
    }

    c.SSTab1->setCurrentTab(1);
    const std::pair<Panel*, const char*> panels[] = {
        {c.fropen, "finder"}, {c.Frame6, "motor"}, {c.Frame16, "cfactor"}};
    for (const auto& [panel, name] : panels) {
        panel->setVisible(true);
        // These panels lie over the tab's content; one that is visible but lower in the stacking
        // order would be covered in the picture.
        panel->raise();
        QCoreApplication::processEvents();
        verifyFits(panel, QString::fromLatin1(name));
        verifyLabelsUncut(panel, QString::fromLatin1(name));
        if (panel == c.Frame6)
            verifyColumnsInView(c.vsfdata(1), QStringLiteral("ECM table"));
        if (panel == c.Frame16) {
            // The help text shows whole, in its own lines.
            auto* text = panel->findChild<QPlainTextEdit*>();
            QVERIFY(text);
            // lineCount() counts wrapped lines and blockCount() counts paragraphs, so they are
            // equal only when no paragraph wraps: five paragraphs with one wrapped once give 6
            // against 5.
            QCOMPARE(text->document()->lineCount(), text->blockCount());
            const QFontMetrics metrics(text->font());
            // With wrapping off the counts above agree however long a line is, so each line's
            // width is measured as well.
            for (const QString& line : text->toPlainText().split(QLatin1Char('\n')))
                QVERIFY2(metrics.horizontalAdvance(line) <= text->viewport()->width(),
                         qPrintable(line));
            QVERIFY(text->viewport()->height() >= text->blockCount() * metrics.lineSpacing());
        }
        save(body.grab().toImage(), QStringLiteral("panel-%1").arg(QString::fromLatin1(name)));
        panel->setVisible(false);
    }
    // The finder's search text starts as the wildcard of one character.
    QCOMPARE(c.txtfind->text(), QStringLiteral("?"));
}

// A caption reads with its control: on its row, or right beside it.
void ScreenshotsTest::captionsBesideTheirControls() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& body = f.body();
    auto& c = f.c();
    // This test makes no MainWindowPictures, so it sets the size itself; the positions compared
    // below depend on it.
    body.resize(1280, 800);
    body.show();

    c.SSTab1->setCurrentTab(1);
    // Lets the layout of the newly chosen tab settle, since geometry read earlier could be out of
    // date.
    QCoreApplication::processEvents();
    QLabel* electricity = labelWithText(&body, QStringLiteral("Electricity/KWH"));
    QVERIFY(electricity);
    const QRect price = geometryIn(c.fpccost(CostBox::SummerElectric), &body);
    const int middle = geometryIn(electricity, &body).center().y();
    QVERIFY2(middle >= price.top() && middle <= price.bottom(),
             "Electricity/KWH sits on the row of its prices");

    c.SSTab1->setCurrentTab(5);
    QCoreApplication::processEvents();
    const std::pair<const char*, const char*> fractions[] = {
        {"ROI (%) =", "Operating Cost Savings"}, {"Payback (Yrs.) =", "Initial System Investment"}};
    for (const auto& [equals, over] : fractions) {
        QLabel* left = labelWithText(&body, QString::fromLatin1(equals));
        QVERIFY(left);
        const QRect leftRect = geometryIn(left, &body);
        QLabel* numerator = nullptr;
        // The same words may stand elsewhere in the window, so the label must also be on the row:
        // its centre less than one label height away. With a height of 16, centres 15 apart match
        // and 16 apart do not. If several match, the last is taken.
        for (QLabel* label : body.findChildren<QLabel*>())
            if (label->text() == QString::fromLatin1(over) &&
                std::abs(geometryIn(label, &body).center().y() - leftRect.center().y()) <
                    leftRect.height())
                numerator = label;
        QVERIFY2(numerator, equals);
        // QRect::right() is the last pixel inside the rectangle, so touching labels have a gap of
        // 1: one at x 100 with width 50 ends at 149 and its neighbour starts at 150. A negative
        // gap means they overlap.
        const int gap = geometryIn(numerator, &body).left() - leftRect.right();
        QVERIFY2(gap >= 0 && gap < 40,
                 qPrintable(QStringLiteral("%1 gap %2").arg(equals).arg(gap)));
    }
}

// The Existing worked example (air conditioner with gas furnace) calculated with "Calculate":
// the grid shown has its header and its rows, and its columns fit their captions.
void ScreenshotsTest::binAnalysisAfterCalculate() {
    CalculateFixture f;
    QVERIFY(f.load());
    const engine::SystemInputs in = w::airConditionerGasFurnaceInputs();
    JobEntry entry(f.c(), f.s());
    entry.generalInformation(in);
    for (int column = 1; column < 4; ++column)
        entry.emptySystem(column);
    entry.system(0, in);
    // The warnings come up during the click on Calculate, so they have to be announced before it.
    for (const char* warning : w::airConditionerGasFurnace().warnings)
        f.world.dialogs().expectMessage(QString::fromUtf8(warning));
    f.body.resize(1280, 800);
    f.body.show();
    f.c().gridTab->setCurrentTab(0);

    f.c().vbtopt(OptButton::Calculate)->click();
    QVERIFY_ANSWERED(f.world.dialogs());

    f.c().SSTab1->setCurrentTab(3);
    for (int button : {1, 0}) { // heating, then cooling
        f.c().vbtgrd(button)->click();
        QCoreApplication::processEvents();
        // Looked up again after each click, because the button decides which grid is visible.
        Grid* grid = shownGrid(f.c());
        QVERIFY(grid);
        // Row 0 holds the captions, so more than one row means at least one row of results.
        QVERIFY2(grid->rows() > 1, "the calculated grid has rows");
        auto* view = grid->findChild<QTableView*>();
        QVERIFY(view);
        QHeaderView* header = view->horizontalHeader();
        QVERIFY(header->isVisible() && header->height() > 0);
        for (int col = 0; col < grid->cols(); ++col) {
            // A hidden section has size 0 and would fail the width check though nobody sees it.
            if (view->isColumnHidden(col))
                continue;
            const QString caption = grid->text(0, col);
            QVERIFY2(header->sectionSize(col) >= header->fontMetrics().horizontalAdvance(caption),
                     qPrintable(caption));
        }
        verifyFits(f.c().SSTab1->page(3), QStringLiteral("Bin Analysis"));
        save(f.body.grab().toImage(),
             QStringLiteral("bin-analysis-%1").arg(button == 1 ? "heating" : "cooling"));
    }
}

// From the splash timer's tick to the main window on screen, on the full sample data.
void ScreenshotsTest::splashTickToVisibleMainWindow() {
    WindowTestFixture world;
    // Null until the splash callback sets it, and null again if the window is destroyed. Declared
    // before the splash because the callback holds a reference to it.
    QPointer<frmopt> window;
    auto* splash = new frmSplash([&] { window = frmopt::ShowMain(); });
    // The splash has no parent and is not deleted here, so it frees itself when it closes.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->Load();
    splash->show();
    // Runs the event loop while waiting, without which the splash timer could not tick. The
    // pointer is tested first because it is null until then.
    QTRY_VERIFY_WITH_TIMEOUT(window && window->isVisible(), 10000);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY2(window->controls().cmbbindata(1)->count() > 40, "the full station list is loaded");
    // Deleted by hand while the fixture is still alive, since locals are destroyed only after this
    // line.
    delete window.data();
}

QTEST_MAIN(ScreenshotsTest)
#include "tst_screenshots.moc"
