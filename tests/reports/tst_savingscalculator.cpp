// The savings calculator on the real windows: opening and closing it, the refresh from the
// "ROI" tab, its box events with how often each calculation runs, the colours, the failures,
// the 39 job summary keys read back by Debian's Python, and a picture after a refresh.
#include "ReportsWindow.h"
#include "fixtures/ExternalTool.h"
#include "form/DataCheck.h"
#include "reports/MainWindowReportWindows.h"
#include "reports/SavingsBoxes.h"
#include "reports/frmyear.h"
#include "shell/WindowRegistry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include <utility>

using namespace corvalith;
using R = SavingsRole;

namespace {
enum System { Existing, SystemI, SystemII, SystemIII };

const QString Incomplete = QStringLiteral(
    "Incomplete Information, please click on refresh or enter information in ROI Screen\"");

// One comparison of the "ROI" tab: its systems and their installation costs (one cost per
// system, whichever comparison shows it).
struct Pair {
    System from;
    System to;
    double fromInstallation;
    double toInstallation;
};
using Pairs = std::array<Pair, 3>;
const Pairs FromExisting{
    {{Existing, SystemI, 0, 1200}, {Existing, SystemII, 0, 2400}, {Existing, SystemIII, 0, 3600}}};

// A window whose systems cost 1575, 1145, 975 and 800 a year to run, so that Existing saves
// 430 against System I, 600 against II and 775 against III, and II saves 175 against III.
struct SavingsWindow : ReportsWindow {
    bool ready(const Pairs& pairs = FromExisting) {
        if (!load())
            return false;
        setCosts(Existing, "400", "1100", "30", "45");
        setCosts(SystemI, "300", "800", "20", "25");
        setCosts(SystemII, "250", "700", "10", "15");
        setCosts(SystemIII, "200", "600");
        for (int n = 3; n >= 1; --n) {
            const Pair& p = pairs[n - 1];
            showComparison(n);
            pick(0, p.from);
            pick(1, p.to);
            c().fpccost(4)->setValue(p.fromInstallation);
            c().fpccost(5)->setValue(p.toInstallation);
            c().chkdata(DataCheck::Compare)->setValue(true);
        }
        c().vbt1(0)->click();
        c().vbt1(11)->click();
        return calculator() != nullptr;
    }
    frmyear* calculator() {
        return static_cast<MainWindowReportWindows&>(body.context().reportWindows())
            .savingsCalculator();
    }
    SavingsCalculatorControls& y() { return calculator()->controls(); }
    NumberBox* box(int n, R role) { return SavingsBoxes(y(), n).box(role); }
    double value(int n, R role) { return box(n, role)->value(); }
    // The loan and life of comparison n, entered quietly: each box alone would start the
    // calculations on half-filled figures.
    void terms(int n, double rate, double months, double life, double inflation) {
        quietly(n, R::InterestRate, rate);
        quietly(n, R::Term, months);
        quietly(n, R::Life, life);
        quietly(n, R::Inflation, inflation);
    }
    void quietly(int n, R role, double value) {
        QSignalBlocker quiet(box(n, role));
        box(n, role)->setValue(value);
    }
    void leave(int n, R role) {
        bool cancel = false;
        emit box(n, role)->validate(cancel);
    }
    void type(int n, R role, const QString& keys) {
        box(n, role)->editor()->selectAll();
        QTest::keyClicks(box(n, role)->editor(), keys);
    }
    void refresh(int n) {
        const int buttons[] = {1, 3, 5};
        y().vbtyear(buttons[n - 1])->click();
    }
};

bool infiniteOrNaN(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\b(inf(inity)?|nan)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}

// Every box and savings key holds a number or nothing.
void verifyNoInfinity(SavingsWindow& w) {
    for (int index : w.y().fpccost.indexes())
        QVERIFY(!infiniteOrNaN(w.y().fpccost(index)->text()) &&
                !infiniteOrNaN(w.y().fpccost(index)->editor()->text()));
    for (int index : w.y().fdsrate.indexes())
        QVERIFY(!infiniteOrNaN(w.y().fdsrate(index)->text()) &&
                !infiniteOrNaN(w.y().fdsrate(index)->editor()->text()));
    for (const QString& key : SummaryKeys::savingsCalculatorKeys())
        QVERIFY2(!infiniteOrNaN(w.key(key)), qPrintable(key));
}

struct RefreshCase {
    int comparison;
    Pairs pairs;
    double rate, months, life, inflation;
    // Investment, first-year savings, monthly payment, financed cost, total savings.
    std::array<double, 5> expected;
};
} // namespace

Q_DECLARE_METATYPE(RefreshCase)

class SavingsCalculatorTest : public QObject {
    Q_OBJECT
private slots:
    void opensModelessAndCloseKeepsTheBoxes();
    void refreshTakesTheRoiTab_data();
    void refreshTakesTheRoiTab();
    void eachChangeRunsItsCalculationsOnce();
    void monthlyInvestmentColour();
    void lifeZeroShowsTheMessageAndKeepsWhatWasWritten();
    void noTermIsACashPurchase();
    void aLendersLoanAndCompoundedSavings();
    void incompleteFiguresAreToldOnce();
    void failuresLeaveNoInfinity_data();
    void failuresLeaveNoInfinity();
    void comparisonsWithoutFiguresWriteNone();
    void noSavingsOnTheRoiTabGivesNoFigures_data();
    void noSavingsOnTheRoiTabGivesNoFigures();
    void summaryKeysReadBackByPython();
    void previewReportOpensTheTemplateChooser();
    void pictureAfterRefresh();
};

void SavingsCalculatorTest::opensModelessAndCloseKeepsTheBoxes() {
    SavingsWindow w;
    QVERIFY(w.ready());
    frmyear* window = w.calculator();
    QCOMPARE(WindowRegistry::instance().window(QStringLiteral("frmyear")), window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Corvalith - Savings Calculator"));
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(w.y().SSTab1->count(), 3);
    QCOMPARE(w.y().fpccost.size(), 27);
    QCOMPARE(w.y().fdsrate.size(), 18);
    // Zeros at the first opening, but no first-year savings until a refresh gives them.
    for (int index : w.y().fpccost.indexes()) {
        const bool savings = index == SavingsBoxes::place(R::FirstYearSavings, 1).index ||
                             index == SavingsBoxes::place(R::FirstYearSavings, 2).index ||
                             index == SavingsBoxes::place(R::FirstYearSavings, 3).index;
        QCOMPARE(w.y().fpccost(index)->editor()->text(),
                 savings ? QString() : QStringLiteral("$0.00"));
    }
    QVERIFY(w.y().Label1->text().endsWith("living styles.This software does not reflect actual "
                                          "operating costs."));
    QVERIFY(w.y().Label1->font().bold());

    w.terms(1, 0, 12, 3, 2);
    w.refresh(1);
    const double total = w.value(1, R::TotalSavings);
    w.y().vbtyear(2)->click();
    QVERIFY(!window->isVisible());
    w.c().vbt1(11)->click();
    QCOMPARE(w.calculator(), window); // not loaded again
    QVERIFY(window->isVisible());
    QCOMPARE(w.value(1, R::TotalSavings), total);
    QCOMPARE(w.value(1, R::Life), 3.0);

    // The exit road closes it with the other windows.
    UnloadAllForms();
    QVERIFY(!window->isVisible());
}

void SavingsCalculatorTest::refreshTakesTheRoiTab_data() {
    QTest::addColumn<RefreshCase>("c");
    // 430 + 430 x 1.02 + 430 x 1.02^2
    QTest::newRow("Comparison I") << RefreshCase{
        1, FromExisting, 0, 12, 3, 2, {1200, 430, 100, 1200, 1315.972}};
    Pairs ten = FromExisting;
    ten[1].toInstallation = 10000;
    QTest::newRow("Comparison II at 7 %")
        << RefreshCase{2, ten, 7, 60, 1, 0, {10000, 600, 198.012, 11880.72, 600}};
    const Pairs costlier{{{Existing, SystemI, 0, 1200},
                          {Existing, SystemII, 0, 4800},
                          {SystemII, SystemIII, 4800, 1200}}};
    // 175 + 175 x 1.1
    QTest::newRow("Comparison III, the from-system costing more")
        << RefreshCase{3, costlier, 0, 12, 2, 10, {-3600, 175, 300, 3600, 367.5}};
}

void SavingsCalculatorTest::refreshTakesTheRoiTab() {
    QFETCH(RefreshCase, c);
    SavingsWindow w;
    QVERIFY(w.ready(c.pairs));
    w.showComparison(c.comparison == 1 ? 2 : 1);
    w.terms(c.comparison, c.rate, c.months, c.life, c.inflation);
    w.refresh(c.comparison);

    QVERIFY(w.c().optcomp(c.comparison - 1)->value());
    const int n = c.comparison;
    QCOMPARE(w.value(n, R::Investment), c.expected[0]);
    QCOMPARE(w.value(n, R::FirstYearSavings), c.expected[1]);
    QCOMPARE(w.value(n, R::MonthlyPayment), c.expected[2]);
    QCOMPARE(w.value(n, R::TotalMonthlyPayment), c.expected[2]);
    QCOMPARE(w.value(n, R::FinancedCost), c.expected[3]);
    const double total = c.expected[4];
    QCOMPARE(w.value(n, R::TotalSavings), total);
    QCOMPARE(w.value(n, R::SavingsLessInvestment), total - c.expected[3]);
    const double monthly = numbers::roundHalfEven(total / (c.life * 12), 4);
    QCOMPARE(w.value(n, R::AverageMonthlySavings), monthly);
    QCOMPARE(w.value(n, R::MonthlyInvestment), numbers::roundHalfEven(c.expected[2] - monthly, 4));
    QVERIFY(qFuzzyCompare(w.value(n, R::TotalRoi), total / c.expected[3] * 100));
    QVERIFY(qFuzzyCompare(w.value(n, R::AnnualRoi), total / c.expected[3] * 100 / c.life));
    // The other comparisons are not touched.
    for (int other = 1; other <= 3; ++other)
        if (other != n)
            QCOMPARE(w.box(other, R::TotalSavings)->text(), QStringLiteral("0"));
    QCOMPARE(w.key(QStringLiteral("tsav%1").arg(n)), w.box(n, R::TotalSavings)->text());
    QVERIFY_ANSWERED(w.dialogs());
}

void SavingsCalculatorTest::eachChangeRunsItsCalculationsOnce() {
    SavingsWindow w;
    QVERIFY(w.ready());
    w.terms(1, 0, 12, 3, 2);
    // Each savings calculation starts the total at 0, then writes the first year's savings
    // into it: one such value per calculation.
    NumberBox* total = w.box(1, R::TotalSavings);
    int started = 0;
    QObject::connect(total, &NumberBox::changed,
                     [&] { started += total->value() == w.value(1, R::FirstYearSavings); });
    auto runs = [&] { return std::exchange(started, 0); };
    w.refresh(1);
    QCOMPARE(runs(), 1);
    w.box(1, R::Investment)->setValue(2400);
    QCOMPARE(runs(), 1);
    QCOMPARE(w.value(1, R::MonthlyPayment), 200.0);
    w.box(1, R::Life)->setValue(3.4); // still three years
    QCOMPARE(runs(), 1);
    w.box(1, R::InterestRate)->setValue(6);
    QCOMPARE(runs(), 1);
    w.box(1, R::FirstYearSavings)->setValue(500);
    QCOMPARE(runs(), 1);

    // A typed payment is calculated again over the typed one; the savings are not.
    const double payment = w.value(1, R::MonthlyPayment);
    w.box(1, R::MonthlyPayment)->setValue(1);
    QCOMPARE(w.value(1, R::MonthlyPayment), payment);
    QCOMPARE(runs(), 0);

    // Comparisons II and III recalculate as I does. A changed amount writes no job summary,
    // a changed rate or life does.
    w.terms(2, 0, 12, 3, 2);
    w.quietly(2, R::Investment, 1200);
    const QByteArray before = w.world.settingsBytes();
    w.box(2, R::FirstYearSavings)->setValue(1000);
    QCOMPARE(w.value(2, R::TotalSavings), 3060.4);
    QCOMPARE(w.world.settingsBytes(), before);
    w.box(2, R::Life)->setValue(1);
    QCOMPARE(w.key("tsav2"), QStringLiteral("1000"));
    QCOMPARE(runs(), 0); // Comparison I was not calculated

    // Leaving a box recalculates without writing the job summary.
    w.terms(3, 0, 12, 3, 2);
    w.quietly(3, R::Investment, 1200);
    w.quietly(3, R::FirstYearSavings, 1000);
    const QByteArray written = w.world.settingsBytes();
    bool cancel = false;
    emit w.box(3, R::InterestRate)->validate(cancel); // payment, then savings
    QCOMPARE(w.value(3, R::TotalSavings), 3060.4);
    QCOMPARE(w.value(3, R::MonthlyPayment), 100.0);
    QCOMPARE(w.world.settingsBytes(), written);
    QVERIFY_ANSWERED(w.dialogs());
}

void SavingsCalculatorTest::monthlyInvestmentColour() {
    SavingsWindow w;
    QVERIFY(w.ready());
    const QColor green(0, 255, 0);
    const QColor cyan(0, 255, 255);
    for (int n = 1; n <= 3; ++n) {
        w.terms(n, 0, 12, 1, 0);
        w.box(n, R::Investment)->setValue(1200);
        w.box(n, R::FirstYearSavings)->setValue(2400); // 200 a month against 100
        QCOMPARE(w.value(n, R::MonthlyInvestment), -100.0);
        QCOMPARE(w.box(n, R::MonthlyInvestment)->backColor(), green);
        w.box(n, R::FirstYearSavings)->setValue(1200);
        QCOMPARE(w.value(n, R::MonthlyInvestment), 0.0);
        QCOMPARE(w.box(n, R::MonthlyInvestment)->backColor(), cyan);
        w.box(n, R::MonthlyInvestment)->setValue(-1); // typed, it follows too
        QCOMPARE(w.box(n, R::MonthlyInvestment)->backColor(), green);
    }
}

void SavingsCalculatorTest::lifeZeroShowsTheMessageAndKeepsWhatWasWritten() {
    SavingsWindow w;
    QVERIFY(w.ready());
    w.terms(1, 0, 12, 3, 2);
    w.refresh(1);
    const double average = w.value(1, R::AverageMonthlySavings);
    const qsizetype shown = w.dialogs().prompts().size();
    w.box(1, R::Life)->setValue(0);
    QCOMPARE(w.dialogs().prompts().size(), shown); // nothing while the user types
    w.dialogs().expectMessage(Incomplete);
    w.leave(1, R::Life);
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().prompts().last().buttons, MessageButtons::Ok);
    QCOMPARE(w.value(1, R::TotalSavings), 0.0);
    QCOMPARE(w.value(1, R::SavingsLessInvestment), -1200.0);
    // The failing step's box and those after it show nothing, nor hold the last life's figures.
    QVERIFY(average != 0);
    for (R role : {R::AverageMonthlySavings, R::MonthlyInvestment, R::TotalRoi, R::AnnualRoi})
        QCOMPARE(w.box(1, role)->shownText(), QString());
    QCOMPARE(w.key("life1"), QStringLiteral("0"));
    QCOMPARE(w.key("tsav1"), QStringLiteral("0"));
    QCOMPARE(w.key("amsav1"), QString());
    verifyNoInfinity(w);
}

// No term is a cash purchase: no monthly payment, the investment the whole cost, and every
// figure worked out from it. A term typed then finances it.
void SavingsCalculatorTest::noTermIsACashPurchase() {
    SavingsWindow w;
    Pairs pairs = FromExisting;
    pairs[0].toInstallation = 11500;
    QVERIFY(w.ready(pairs));
    w.setCosts(SystemI, "50", "141"); // 1,384 a year below Existing
    w.c().vbt1(0)->click();
    QCOMPARE(w.c().fpccost(6)->value(), 1384.0);
    w.terms(1, 0, 0, 20, 3);
    w.refresh(1);
    QVERIFY_ANSWERED(w.dialogs());

    const std::pair<R, const char*> shown[] = {{R::Investment, "$11,500.00"},
                                               {R::MonthlyPayment, "$0.00"},
                                               {R::FinancedCost, "$11,500.00"},
                                               {R::TotalMonthlyPayment, "$0.00"},
                                               {R::TotalSavings, "$37,188.60"},
                                               {R::SavingsLessInvestment, "$25,688.60"},
                                               {R::AverageMonthlySavings, "$154.95"},
                                               {R::MonthlyInvestment, "-$154.95"},
                                               {R::TotalRoi, "323.38"},
                                               {R::AnnualRoi, "16.17"}};
    for (const auto& [role, text] : shown)
        QCOMPARE(w.box(1, role)->shownText(), QLatin1String(text));
    QCOMPARE(w.key("tsavl1"), QStringLiteral("25688.5985"));
    QCOMPARE(w.key("mpay1"), QStringLiteral("0"));

    w.box(1, R::Term)->setValue(60);
    QCOMPARE(w.value(1, R::MonthlyPayment), 191.6667);
    QCOMPARE(w.key("tsavl1"), QStringLiteral("25688.5965")); // 37,188.5985 less 60 x 191.6667
    verifyNoInfinity(w);
}

// $14,500 at 6.9 % over 120 months, as a bank gives it, and $1,208 a year over 15 years at
// 3 % inflation, each year's on the year before's: as the boxes show them.
void SavingsCalculatorTest::aLendersLoanAndCompoundedSavings() {
    SavingsWindow w;
    Pairs pairs = FromExisting;
    pairs[0].toInstallation = 14500;
    QVERIFY(w.ready(pairs));
    w.setCosts(SystemI, "100", "267"); // 1,208 a year below Existing
    w.c().vbt1(0)->click();
    w.terms(1, 6.9, 120, 15, 3);
    w.refresh(1);
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.box(1, R::FirstYearSavings)->shownText(), QStringLiteral("$1,208.00"));
    QCOMPARE(w.box(1, R::MonthlyPayment)->shownText(), QStringLiteral("$167.61"));
    QCOMPARE(w.box(1, R::FinancedCost)->shownText(), QStringLiteral("$20,113.31"));
    QCOMPARE(w.box(1, R::TotalSavings)->shownText(), QStringLiteral("$22,467.49"));
    QCOMPARE(w.box(1, R::SavingsLessInvestment)->shownText(), QStringLiteral("$2,354.18"));
}

void SavingsCalculatorTest::failuresLeaveNoInfinity_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("incomplete");
    QTest::newRow("term 0, paid in cash") << "term" << false;
    QTest::newRow("term 0, nothing to finance") << "term, no investment" << true;
    QTest::newRow("financed cost 0 with savings") << "no financed cost" << true;
    QTest::newRow("financed cost 0, no savings") << "no financed cost, no savings" << true;
}

// A missing loan term or investment is missing information, not a fault of the program: each
// says so in the incomplete-information message, never in the error box.
void SavingsCalculatorTest::failuresLeaveNoInfinity() {
    QFETCH(QString, what);
    QFETCH(bool, incomplete);
    SavingsWindow w;
    QVERIFY(w.ready());
    w.terms(2, 7, 12, 3, 2);
    w.refresh(2);
    R left = R::Term;
    if (what.startsWith("term")) {
        if (what.contains("no investment"))
            w.quietly(2, R::Investment, 0);
        w.box(2, R::Term)->setValue(0);
    } else {
        if (what.contains("no savings"))
            w.box(2, R::FirstYearSavings)->setValue(0);
        w.box(2, R::InterestRate)->setValue(0);
        w.box(2, R::Investment)->setValue(0);
        left = R::Investment;
    }
    if (incomplete)
        w.dialogs().expectMessage(Incomplete);
    w.leave(2, left);
    QVERIFY_ANSWERED(w.dialogs());
    verifyNoInfinity(w);
}

void SavingsCalculatorTest::incompleteFiguresAreToldOnce() {
    SavingsWindow w;
    QVERIFY(w.load()); // a new job: nothing on the "ROI" tab
    w.c().vbt1(11)->click();
    QVERIFY(w.calculator());
    auto shown = [&] { return w.dialogs().prompts().size(); };

    // The refresh tells once, in the one message.
    w.dialogs().expectMessage(Incomplete);
    w.refresh(1);
    QCOMPARE(shown(), 1);
    // Typing and leaving the boxes tell nothing more, and every key reaches its box.
    const struct {
        R role;
        const char* keys;
        double value;
    } typed[] = {{R::Life, "20", 20}, {R::InterestRate, "6.5", 6.5}, {R::Term, "0", 0}};
    for (const auto& t : typed) {
        w.type(1, t.role, QString::fromLatin1(t.keys));
        QCOMPARE(w.box(1, t.role)->editor()->text(), QString::fromLatin1(t.keys));
        QCOMPARE(w.value(1, t.role), t.value);
        w.leave(1, t.role);
    }
    QCOMPARE(shown(), 1);
    // Asked again, it tells again.
    w.dialogs().expectMessage(Incomplete);
    w.refresh(1);
    QCOMPARE(shown(), 2);

    // A calculator never refreshed: told when the user first leaves a box, then not again.
    w.type(2, R::Life, QStringLiteral("15"));
    QCOMPARE(shown(), 2);
    QCOMPARE(w.value(2, R::Life), 15.0);
    w.dialogs().expectMessage(Incomplete);
    w.leave(2, R::Life);
    QCOMPARE(shown(), 3);
    w.type(2, R::Term, QStringLiteral("12"));
    w.leave(2, R::Term);
    w.type(2, R::Inflation, QStringLiteral("3"));
    w.leave(2, R::Inflation);
    QCOMPARE(shown(), 3);
    QCOMPARE(w.value(2, R::Term), 12.0);
    QVERIFY_ANSWERED(w.dialogs());
    verifyNoInfinity(w);
}

// A comparison that was never refreshed holds the zeros of a fresh window: no figure of the
// job, so its keys stay empty, whatever is typed into its rates. A refresh or a typed
// investment gives it figures; emptied results take them away again.
void SavingsCalculatorTest::comparisonsWithoutFiguresWriteNone() {
    SavingsWindow w;
    QVERIFY(w.ready());
    const auto keysOf = [&](int n) {
        QStringList values;
        for (const SummaryKeys::NamedKey& stem : SummaryKeys::SavingsCalculator)
            values << w.key(QLatin1String(stem.name) + QString::number(n));
        return values;
    };
    const QStringList none(13);
    w.terms(1, 6.9, 120, 15, 3);
    w.refresh(1);
    w.box(2, R::Life)->setValue(15);
    w.box(3, R::Term)->setValue(60);
    QCOMPARE(w.key("sysinv1"), QStringLiteral("1200"));
    QCOMPARE(w.key("trm1"), QStringLiteral("120"));
    QCOMPARE(keysOf(2), none);
    QCOMPARE(keysOf(3), none);

    w.box(3, R::Investment)->setValue(5000);
    w.box(3, R::Life)->setValue(10);
    QCOMPARE(w.key("sysinv3"), QStringLiteral("5000"));
    QCOMPARE(w.key("mpay3"), w.box(3, R::MonthlyPayment)->text());

    w.calculator()->calculator().clearResults();
    w.box(1, R::Inflation)->setValue(2);
    QCOMPARE(keysOf(1), none);
    QCOMPARE(keysOf(3), none);
    QVERIFY_ANSWERED(w.dialogs());
}

// A refresh takes no saving from a "System Savings" box that the results left empty, nor from
// the 0 of a comparison no ROI Calculate made: the savings figures stay empty and the user is
// told the information is incomplete; the loan's figures stand.
void SavingsCalculatorTest::noSavingsOnTheRoiTabGivesNoFigures_data() {
    QTest::addColumn<bool>("calculated");
    QTest::newRow("a fresh window's 0") << false;
    QTest::newRow("an emptied savings box") << true;
}

void SavingsCalculatorTest::noSavingsOnTheRoiTabGivesNoFigures() {
    QFETCH(bool, calculated);
    SavingsWindow w;
    if (calculated) {
        QVERIFY(w.ready());
        w.c().fpccost(CostBox::Savings)->clear();
    } else {
        QVERIFY(w.load());
        w.c().fpccost(CostBox::InstallationTo)->setValue(1200);
        w.c().vbt1(11)->click();
        QVERIFY(w.calculator());
    }
    w.terms(1, 0, 12, 15, 3);
    w.dialogs().expectMessage(Incomplete);
    w.refresh(1);
    QVERIFY_ANSWERED(w.dialogs());
    QVERIFY(w.box(1, R::FirstYearSavings)->isEmpty());
    for (R role : {R::TotalSavings, R::SavingsLessInvestment, R::AverageMonthlySavings,
                   R::MonthlyInvestment, R::TotalRoi, R::AnnualRoi})
        QVERIFY2(w.box(1, role)->isEmpty(), qPrintable(w.box(1, role)->text()));
    QCOMPARE(w.value(1, R::MonthlyPayment), 100.0);
    QCOMPARE(w.key("tsav1"), QString());
}

void SavingsCalculatorTest::summaryKeysReadBackByPython() {
    SavingsWindow w;
    QVERIFY(w.ready());
    w.terms(1, 0, 12, 3, 2);
    w.terms(2, 7, 60, 10, 3.5);
    w.terms(3, 4.25, 36, 15, 1);
    for (int n = 1; n <= 3; ++n)
        w.refresh(n);

    const ExternalTool python = ExternalTool::python(QStringLiteral(R"(
import configparser, json, sys
parser = configparser.RawConfigParser()
parser.optionxform = str
parser.read(sys.argv[1], encoding='utf-8')
print(json.dumps({"keys": list(parser['Summary'].keys()), "values": dict(parser['Summary'])}))
)"),
                                                     {w.world.settingsPath()});
    QVERIFY2(python.ok(), qPrintable(python.report()));
    const QJsonObject read = QJsonDocument::fromJson(python.out).object();
    const QStringList expected = SummaryKeys::savingsCalculatorKeys();
    QCOMPARE(expected.size(), 39);
    QStringList inFile;
    for (const QVariant& key : read.value("keys").toVariant().toList())
        if (expected.contains(key.toString()))
            inFile.append(key.toString());
    QCOMPARE(inFile, expected);
    const QJsonObject values = read.value("values").toObject();
    int index = 0;
    for (R role : SavingsBoxes::SummaryOrder) {
        for (int n = 1; n <= 3; ++n) {
            const QString key = expected[index++];
            QCOMPARE(values.value(key).toString(), w.box(n, role)->text());
        }
    }
    QCOMPARE(values.value("tsav1").toString(), QStringLiteral("1315.972"));
    QCOMPARE(values.value("sysinv3").toString(), QStringLiteral("3600"));
    QCOMPARE(values.value("intr3").toString(), QStringLiteral("4.25"));
}

void SavingsCalculatorTest::previewReportOpensTheTemplateChooser() {
    SavingsWindow w;
    QVERIFY(w.ready());
    const QByteArray before = w.world.settingsBytes();
    for (int button : {0, 4, 6})
        w.y().vbtyear(button)->click();
    QCOMPARE(w.calls.count("frmprt1"), 3);
    QCOMPARE(w.world.settingsBytes(), before);
    QCOMPARE(w.box(1, R::TotalSavings)->text(), QStringLiteral("0"));
}

void SavingsCalculatorTest::pictureAfterRefresh() {
    SavingsWindow w;
    QVERIFY(w.ready());
    w.terms(1, 6.5, 60, 15, 3);
    w.refresh(1);
    QVERIFY_ANSWERED(w.dialogs());
    frmyear* window = w.calculator();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QImage picture = window->grab().toImage();
    QVERIFY(!picture.isNull());
    // Every caption fits beside its box.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label != w.y().Label1 && label->isVisible())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(picture.save(folder + QStringLiteral("/savings-calculator-after-refresh.png")));
}

QTEST_MAIN(SavingsCalculatorTest)
#include "tst_savingscalculator.moc"
