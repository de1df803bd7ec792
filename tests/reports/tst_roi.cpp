// The "ROI" tab's "Calculate" on the real window: the result boxes of each comparison, the
// missing installation cost, the comparison keys of the job summary, failures, and a picture of
// the tab after the main window's "Calculate".
#include "ReportsWindow.h"
#include "core/Numbers.h"
#include "fixtures/FourSystemJob.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/FuelCombo.h"
#include "form/RoiBox.h"
#include "platform/Grid.h"

#include <QRegularExpression>
#include <QtTest>
#include <functional>

using namespace corvalith;

namespace {
// The values double as positions: pick() takes them as the place in a system list, setCosts() as
// the cost column, and the last test indexes roiCosts and cmbcpr(1) with them. Changing the order
// would make a test enter one system and expect the figures of another.
enum System { Existing, SystemI, SystemII, SystemIII };

// One comparison as the user enters it on the tab.
struct Pair {
    // A default Pair names two real systems but is not flagged for comparison, so
    // failureShowsTheErrorNumber() can pass Pair{} for the comparisons it does not need.
    System from = Existing;
    System to = SystemI;
    double fromInstallation = 0;
    double toInstallation = 0;
    bool compare = false;
};

// The five result boxes of a comparison: savings, ROI, payback, income and loan interest.
using Results = std::array<double, 5>;

// Comparison n sits at index n - 1 in both arrays. Results that a row leaves out are
// value-initialised to 0, which is what the boxes of a comparison not made must show, so
// {Results{430, 0, 0, 0, 0}} also demands fifteen minus five zeros from comparisons 2 and 3.
struct RoiCase {
    std::array<Pair, 3> pairs;
    QString message; // empty: the calculation runs through
    std::array<Results, 3> results{};
    bool ticked = true; // "ROI", "Payback", "Income Int.", "Loan Int."
};

// A window whose systems cost 1575, 1145, 975 and 800 a year to run.
struct RoiWindow : ReportsWindow {
    // Returns a bool instead of checking for itself, so that each test can wrap it in its own
    // QVERIFY and stop there when the window does not load.
    bool ready() {
        if (!load())
            return false;
        setCosts(Existing, "400", "1100", "30", "45");
        setCosts(SystemI, "300", "800", "20", "25");
        setCosts(SystemII, "250", "700", "10", "15");
        setCosts(SystemIII, "200", "600");
        // These two rates are the 4.5 and 7.25 that the income and loan boxes of a calculated
        // comparison are expected to repeat.
        c().fpdroi(RoiBox::IncomeRate)->setValue(4.5);
        c().fpdroi(RoiBox::LoanRate)->setValue(7.25);
        return true;
    }
    void enter(const std::array<Pair, 3>& pairs) {
        for (int n = 3; n >= 1; --n) {
            const Pair& p = pairs[n - 1];
            showComparison(n);
            // The systems are picked before the amounts because the two cost boxes serve whichever
            // systems the shown comparison names.
            pick(0, p.from);
            pick(1, p.to);
            c().fpccost(CostBox::InstallationFrom)->setValue(p.fromInstallation);
            c().fpccost(CostBox::InstallationTo)->setValue(p.toInstallation);
            c().chkdata(DataCheck::Compare)->setValue(p.compare);
        }
    }
    // Switches the four figures of RoiCase::ticked together, for all three comparisons at once.
    void tick(bool ticked) {
        for (int index = 10; index <= 13; ++index)
            c().chkdata(index)->setValue(ticked);
    }
    // Collects the boxes in the order of Results. Each kind of figure has three consecutive boxes,
    // so n only shifts the index: comparison 1 reads fpccost(6) and fpdroi 0, 3, 9 and 12,
    // comparison 3 reads fpccost(8) and fpdroi 2, 5, 11 and 14.
    Results shown(int n) {
        return {c().fpccost(5 + n)->value(), c().fpdroi(n - 1)->value(), c().fpdroi(2 + n)->value(),
                c().fpdroi(8 + n)->value(), c().fpdroi(11 + n)->value()};
    }
    // The click runs the connected code before it returns, so boxes and keys can be read straight
    // afterwards. Messages therefore have to be scripted before this call.
    void calculate() { c().vbt1(0)->click(); }
    // Every comparison key, as a proposal would find it from an older job.
    void staleKeys() {
        // Filling each key with a value no calculation produces lets a test tell a key that was
        // cleared or rewritten from one the run never touched.
        QList<SettingsFile::Entry> entries;
        for (const QString& key : SummaryKeys::roiKeys())
            entries.append({SummaryKeys::section(), key, QStringLiteral("stale")});
        QVERIFY(world.settings().writeBatch(entries));
    }
};

// Answers like the scripted dialogs, first letting the test look at the window.
class WatchingDialogs : public ScriptedDialogs {
public:
    // Runs at the moment a message appears, while the calculation is still waiting for its answer;
    // left unset, the class behaves like its base.
    std::function<void()> onMessage;
    MessageAnswer message(const QString& text, MessageButtons buttons, MessageIcon icon,
                          const QString& title) override {
        // The callback comes before the scripted answer, because once the answer is returned the
        // calculation goes on and could change the boxes.
        if (onMessage)
            onMessage();
        return ScriptedDialogs::message(text, buttons, icon, title);
    }
};

// Adding 1 to both sides is needed because qFuzzyCompare works with a relative tolerance, which is
// no use against an expected 0, and many boxes are expected to be 0. A failed check leaves this
// function but not the calling test; n is there to name the comparison in the report.
void compareResults(const Results& actual, const Results& expected, int n) {
    const char* names[] = {"savings", "ROI", "payback", "income", "loan"};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(qFuzzyCompare(1 + actual[i], 1 + expected[i]),
                 qPrintable(QStringLiteral("comparison %1 %2: %3, not %4")
                                .arg(n)
                                .arg(names[i])
                                .arg(actual[i])
                                .arg(expected[i])));
}

// The word boundaries keep ordinary words out: "Finance" contains "nan" but does not match, while
// "-inf" does, since the minus sign is not a word character.
bool infiniteOrNaN(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\b(inf(inity)?|nan)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch();
}
} // namespace

// QTest keeps the table's cells as meta-type values, so addColumn<RoiCase>() and QFETCH need the
// type declared here, ahead of their use.
Q_DECLARE_METATYPE(RoiCase)

class RoiTest : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs a slot with the one of the same name plus "_data" and runs it once per row;
    // renaming one of the two means renaming the other.
    void results_data();
    void results();
    void keysOfACalculationThatRanThrough();
    void laterMessageComesAfterEarlierResults();
    void comparisonOfAnEmptySlotIsRefused();
    void comparisonWithoutYearlyCostsWritesNoFigures();
    void failureShowsTheErrorNumber();
    void degenerateJobsLeaveNoInfinity_data();
    void degenerateJobsLeaveNoInfinity();
    void roiTabAfterCalculate();
};

void RoiTest::results_data() {
    QTest::addColumn<RoiCase>("c");
    // The unflagged comparisons still name systems with different yearly costs and a real
    // installation cost. If the flag were ignored, they would show savings of 600 and 775 instead
    // of 0.
    const Pair off{Existing, SystemII, 0, 7000, false};
    const Pair offToIII{Existing, SystemIII, 0, 9000, false};
    QTest::newRow("no comparison flagged: every box 0")
        << RoiCase{{Pair{Existing, SystemI, 0, 5000, false}, off, offToIII}, {}, {}, true};
    // A cost of 1 counts as not entered, just like 0, whereas 2 is accepted in the degenerate jobs
    // below. The savings need no installation cost, so 1575 - 1145 = 430 is already shown when the
    // message stops the run.
    QTest::newRow("installation cost of exactly 1 is missing")
        << RoiCase{{Pair{Existing, SystemI, 0, 1, true}, off, offToIII},
                   "Please enter Installation Cost for Comparison 1.",
                   {Results{430, 0, 0, 0, 0}},
                   true};
    QTest::newRow("ordinary comparison")
        << RoiCase{{Pair{Existing, SystemI, 0, 5000, true}, off, offToIII},
                   {},
                   {Results{430, 8.6, 5000.0 / 430, 4.5, 7.25}},
                   true};
    // ROI and payback use the difference between the two installation costs: 7000 - 2000 = 5000,
    // so 170 / 5000 * 100 = 3.4 and 5000 / 170 years. Using the 7000 alone would give about 2.43.
    QTest::newRow("from-system with an installation cost")
        << RoiCase{{Pair{SystemI, SystemII, 2000, 7000, true}, off, offToIII},
                   {},
                   {Results{170, 3.4, 5000.0 / 170, 4.5, 7.25}},
                   true};
    // Going from 800 to 1575 a year loses 775, and the sign carries through: -775 / 5000 * 100 =
    // -15.5. The off rows put other amounts on Existing and System III first; comparison 1 is
    // entered last, so its 0 and 5000 hold.
    QTest::newRow("negative savings: negative ROI and payback")
        << RoiCase{{Pair{SystemIII, Existing, 0, 5000, true}, off, offToIII},
                   {},
                   {Results{-775, -15.5, 5000.0 / -775, 4.5, 7.25}},
                   true};
    // The ROI would divide by 4000 - 4000 = 0, so it stays 0, while the payback is a true 0 / 430.
    // No message is due, as a cost was entered.
    QTest::newRow("equal installation costs leave the ROI 0")
        << RoiCase{{Pair{Existing, SystemI, 4000, 4000, true}, off, offToIII},
                   {},
                   {Results{430, 0, 0, 4.5, 7.25}},
                   true};
    // A system compared with itself saves 1145 - 1145 = 0. The payback divides by the savings, so
    // its box has to stay at 0.
    QTest::newRow("zero savings leave the payback 0")
        << RoiCase{{Pair{SystemI, SystemI, 0, 5000, true}, off, offToIII},
                   {},
                   {Results{0, 0, 0, 4.5, 7.25}},
                   true};
    QTest::newRow("zero savings and equal installation costs")
        << RoiCase{{Pair{SystemII, SystemII, 3000, 3000, true}, off, offToIII},
                   {},
                   {Results{0, 0, 0, 4.5, 7.25}},
                   true};
    // The unflagged comparison in the middle must keep even its interest boxes at 0 although both
    // rates are entered. For comparison 3 the ROI is 775 / 9000 * 100, written as 775 / 90.
    QTest::newRow("interest boxes show the rates of flagged comparisons") << RoiCase{
        {Pair{Existing, SystemI, 0, 5000, true}, off, Pair{Existing, SystemIII, 0, 9000, true}},
        {},
        {Results{430, 8.6, 5000.0 / 430, 4.5, 7.25}, Results{},
         Results{775, 775.0 / 90, 9000.0 / 775, 4.5, 7.25}},
        true};
    // The same cost of 1 that stops the run above passes here, because the installation cost is
    // asked for only when a figure that uses it is ticked.
    QTest::newRow("nothing ticked: savings only, no cost asked")
        << RoiCase{{Pair{Existing, SystemI, 0, 1, true}, off, offToIII},
                   {},
                   {Results{430, 0, 0, 0, 0}},
                   false};
}

void RoiTest::results() {
    QFETCH(RoiCase, c);
    RoiWindow w;
    QVERIFY(w.ready());
    w.enter(c.pairs);
    w.tick(c.ticked);
    // Planted after the entries and right before the run, so whatever the keys hold afterwards is
    // the work of this calculation.
    w.staleKeys();
    if (!c.message.isEmpty())
        w.dialogs().expectMessage(c.message);
    w.calculate();
    QVERIFY_ANSWERED(w.dialogs());
    // The request for a missing cost is a plain notice with an OK button; the error box in
    // failureShowsTheErrorNumber() has the critical icon.
    if (!c.message.isEmpty()) {
        QCOMPARE(w.dialogs().prompts().last().icon, MessageIcon::None);
        QCOMPARE(w.dialogs().prompts().last().buttons, MessageButtons::Ok);
    }
    for (int n = 1; n <= 3; ++n)
        compareResults(w.shown(n), c.results[n - 1], n);

    // A stopped calculation leaves no figure a proposal could take for this job's; one that
    // ran through writes every key, a comparison not made with its systems and no figures.
    QStringList notMade;
    // Lists the savings, ROI and payback keys of the unflagged comparisons, such as "roi2". Their
    // system and cost keys are left out of the list, since those must be written for a comparison
    // not made too.
    for (int n = 1; n <= 3; ++n)
        for (const SummaryKeys::NamedKey& result : SummaryKeys::Results)
            if (!c.pairs[n - 1].compare)
                notMade << QString::fromLatin1(result.name) + QString::number(n);
    // After a message every key must be empty, including those of comparisons that were fine.
    // Otherwise only the notMade keys may be empty, and "stale" is wrong in either case.
    for (const QString& key : SummaryKeys::roiKeys()) {
        const QString value = w.key(key);
        if (!c.message.isEmpty() || notMade.contains(key))
            QVERIFY2(value.isEmpty(), qPrintable(key + "=" + value));
        else
            QVERIFY2(value != QLatin1String("stale") && !value.isEmpty(),
                     qPrintable(key + "=" + value));
    }
}

void RoiTest::keysOfACalculationThatRanThrough() {
    RoiWindow w;
    QVERIFY(w.ready());
    // System I's installation cost is one figure for both comparisons that name it: the last
    // entered, 5000. System III's 9000.5 is kept as 9000 and shown so when its comparison is.
    w.enter({Pair{Existing, SystemI, 0, 5000, true}, Pair{Existing, SystemII, 0, 7000, false},
             Pair{SystemI, SystemIII, 250, 9000.5, true}});
    // enter() leaves comparison 1 on display, so this switch reloads the box from the stored 9000.
    // The expected roi3 depends on it: 345 / (9000 - 5000) * 100 = 8.625, where 9000.5 would give
    // about 8.624.
    w.showComparison(3);
    w.calculate();
    // Comparison 2 is not flagged, yet its systems, yearly costs and installation costs are
    // expected; only savings2, roi2 and pay2 are blank.
    const std::pair<const char*, QString> expected[] = {{"comp1a", "Existing"},
                                                        {"opt1a", "1575"},
                                                        {"inst1a", "0"},
                                                        {"comp1b", "System I"},
                                                        {"opt1b", "1145"},
                                                        {"inst1b", "5000"},
                                                        {"comp2a", "Existing"},
                                                        {"opt2a", "1575"},
                                                        {"inst2a", "0"},
                                                        {"comp2b", "System II"},
                                                        {"opt2b", "975"},
                                                        {"inst2b", "7000"},
                                                        {"comp3a", "System I"},
                                                        {"opt3a", "1145"},
                                                        {"inst3a", "5000"},
                                                        {"comp3b", "System III"},
                                                        {"opt3b", "800"},
                                                        {"inst3b", "9000"},
                                                        {"savings1", "430"},
                                                        {"savings2", ""},
                                                        {"savings3", "345"},
                                                        {"roi1", "8.6"},
                                                        {"roi2", ""},
                                                        {"roi3", "8.625"},
                                                        {"pay1", numbers::plainText(5000.0 / 430)},
                                                        {"pay2", ""},
                                                        {"pay3", numbers::plainText(4000.0 / 345)}};
    // Three comparisons with six keys for their two systems and three for their results make 27;
    // the check fails if a row is dropped from the table or added to it.
    QCOMPARE(int(std::size(expected)), 27);
    for (const auto& [key, value] : expected)
        QCOMPARE(w.key(QString::fromLatin1(key)), value);
}

// The first run fills the boxes of all three comparisons, so the zeros expected for comparison 3
// at the second run's message prove that old results are cleared before the new ones are worked
// out.
void RoiTest::laterMessageComesAfterEarlierResults() {
    RoiWindow w;
    QVERIFY(w.ready());
    w.enter({Pair{Existing, SystemI, 0, 5000, true}, Pair{Existing, SystemII, 0, 7000, true},
             Pair{Existing, SystemIII, 0, 9000, true}});
    w.calculate();
    compareResults(w.shown(3), {775, 775.0 / 90, 9000.0 / 775, 4.5, 7.25}, 3);
    w.showComparison(2);
    w.c().fpccost(CostBox::InstallationTo)->setValue(0);

    std::array<Results, 3> atMessage;
    {
        WatchingDialogs dialogs;
        // Takes the figures as the user sees them behind the message. The comparison after the run
        // then shows that nothing is added or withdrawn once it is answered.
        dialogs.onMessage = [&] {
            for (int n = 1; n <= 3; ++n)
                atMessage[n - 1] = w.shown(n);
        };
        dialogs.expectMessage("Please enter Installation Cost for Comparison 2.");
        w.calculate();
        QVERIFY_ANSWERED(dialogs);
    }
    compareResults(atMessage[0], {430, 8.6, 5000.0 / 430, 4.5, 7.25}, 1);
    compareResults(atMessage[1], {600, 0, 0, 0, 0}, 2);
    compareResults(atMessage[2], {}, 3);
    for (int n = 1; n <= 3; ++n)
        compareResults(w.shown(n), atMessage[n - 1], n);
    // The box still shows 8.6 for comparison 1, and the first run had written the key, but the
    // stopped run must have emptied it.
    QCOMPARE(w.key("roi1"), QString());
}

// A slot with unit "None" and furnace "None" costs nothing to run: its 0 is no system, and
// comparing with it would give the whole other system's cost as savings.
void RoiTest::comparisonOfAnEmptySlotIsRefused() {
    RoiWindow w;
    QVERIFY(w.ready());
    // Costs of "0" are figures, unlike the missing ones in the next test. Without the refusal,
    // comparison 2 would claim 1575 - 0 = 1575 a year in savings.
    w.setCosts(SystemII, "0", "0", "0", "0");
    w.s().records.setField(FuelCombo::OutdoorType, SystemII, QStringLiteral("None"));
    w.s().records.setField(FuelCombo::IndoorFuel, SystemII, QStringLiteral("None"));
    // System II stands once as the system changed to and once as the one changed from, so both
    // sides of the check are covered.
    w.enter({Pair{Existing, SystemI, 0, 5000, true}, Pair{Existing, SystemII, 0, 5000, true},
             Pair{SystemII, SystemIII, 0, 9000, true}});
    w.dialogs().expectMessage(QStringLiteral(
        "System II has no unit and no furnace: Comparison 2 has no savings, ROI or payback."));
    w.dialogs().expectMessage(QStringLiteral(
        "System II has no unit and no furnace: Comparison 3 has no savings, ROI or payback."));
    w.calculate();
    QVERIFY_ANSWERED(w.dialogs());
    compareResults(w.shown(1), {430, 8.6, 5000.0 / 430, 4.5, 7.25}, 1);
    compareResults(w.shown(2), {}, 2);
    compareResults(w.shown(3), {}, 3);
    // Unlike a missing installation cost, an empty slot does not stop the run: the message is
    // answered, the next comparison follows, and comparison 1 keeps its key.
    QCOMPARE(w.key("roi1"), QStringLiteral("8.6"));
    for (const char* key : {"savings2", "roi2", "pay2", "savings3", "roi3", "pay3"})
        QCOMPARE(w.key(QString::fromLatin1(key)), QString());
    QCOMPARE(w.c().MSChart1(2)->columnCount(), 3); // the two rates and Comparison I
}

// A main window "Calculate" stopped before System II left it without yearly costs: its 0 is no
// cost, and the comparison that names it has no figures for a proposal.
void RoiTest::comparisonWithoutYearlyCostsWritesNoFigures() {
    RoiWindow w;
    QVERIFY(w.ready());
    // Null strings leave the system without yearly costs, as opposed to costs of 0. No message is
    // scripted, so the run has to pass over the comparison silently.
    w.setCosts(SystemII, QString(), QString());
    w.enter({Pair{Existing, SystemI, 0, 5000, true}, Pair{Existing, SystemII, 0, 7000, true},
             Pair{Existing, SystemIII, 0, 9000, false}});
    w.staleKeys();
    w.calculate();
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.key("savings1"), QStringLiteral("430"));
    // These keys were "stale" before the run, so an empty value shows they were cleared, not
    // merely skipped.
    for (const char* key : {"savings2", "roi2", "pay2"})
        QCOMPARE(w.key(QString::fromLatin1(key)), QString());
    QCOMPARE(w.key("comp2b"), QStringLiteral("System II"));
}

void RoiTest::failureShowsTheErrorNumber() {
    RoiWindow w;
    QVERIFY(w.ready());
    w.enter({Pair{Existing, SystemI, 0, 5000, true}, Pair{}, Pair{}});
    w.calculate();
    // Kept from a run that succeeded, to be compared with the key after the failing one.
    const QString roi1 = w.key("roi1");
    QCOMPARE(roi1, QStringLiteral("8.6"));

    // An amount the whole-dollar table cannot hold: the box's own event says so first.
    w.dialogs().expectMessage(QString()); // the error box of the value event
    // Both messages are scripted before setValue() because the box's event raises the first one at
    // once; calculate() raises the second.
    w.dialogs().expectMessage("Error # 6 - Please report Error number if problem continues.");
    w.c().fpccost(CostBox::InstallationTo)->setValue(5e9);
    w.calculate();
    QVERIFY_ANSWERED(w.dialogs());
    QCOMPARE(w.dialogs().prompts().last().icon, MessageIcon::Critical);
    // What was done before stays: the boxes were zeroed, the keys are the last run's.
    compareResults(w.shown(1), {}, 1);
    // A failure differs here from a missing cost: the keys are not emptied, so roi1 is still 8.6
    // although its box shows 0.
    QCOMPARE(w.key("roi1"), roi1);

    // A usable amount is enough to recover, with nothing left over from the failure: 430 / 10000 *
    // 100 = 4.3.
    w.c().fpccost(CostBox::InstallationTo)->setValue(10000);
    w.calculate();
    QCOMPARE(w.key("roi1"), QStringLiteral("4.3"));
}

void RoiTest::degenerateJobsLeaveNoInfinity_data() {
    QTest::addColumn<QString>("job");
    QTest::newRow("all costs 0") << "zero";
    QTest::newRow("equal installation costs") << "equal";
    QTest::newRow("no savings") << "same";
    QTest::newRow("nothing ticked") << "unticked";
}

void RoiTest::degenerateJobsLeaveNoInfinity() {
    QFETCH(QString, job);
    RoiWindow w;
    QVERIFY(w.ready());
    if (job == "zero")
        for (int column = 0; column < 4; ++column)
            w.setCosts(column, "0", "0", "0", "0");
    if (job == "same")
        for (int column = 0; column < 4; ++column)
            w.setCosts(column, "500", "500");
    const double installation = job == "zero" ? 0 : 6000;
    w.enter({Pair{Existing, SystemI, installation, installation, true},
             Pair{SystemI, SystemII, 0, job == "equal" ? 0.0 : 4000.0, true},
             Pair{SystemII, SystemIII, 2, 2, true}});
    if (job == "zero")
        w.dialogs().expectMessage("Please enter Installation Cost for Comparison 1.");
    if (job == "equal")
        w.dialogs().expectMessage("Please enter Installation Cost for Comparison 2.");
    if (job == "unticked") {
        // No system left for the charts: said by each cost refresh from System III's box on,
        // three option boxes and the summary's.
        for (int refresh = 0; refresh < 5; ++refresh)
            w.dialogs().expectMessage("You must select at least one system to display!");
        // Unticking a system's box refreshes the charts immediately, so the five messages have to
        // be scripted before these lines.
        w.tick(false);
        for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
            w.c().chkdata(index)->setValue(0);
    }
    w.calculate();
    w.reports().DoInit();
    QVERIFY_ANSWERED(w.dialogs());

    // findChildren() searches the whole tree, so boxes and grids on tabs not in view are checked
    // as well.
    for (auto* box : w.body.findChildren<QLineEdit*>())
        QVERIFY2(!infiniteOrNaN(box->text()), qPrintable(box->text()));
    for (auto* grid : w.body.findChildren<Grid*>())
        for (int row = 0; row < grid->rows(); ++row)
            for (int col = 0; col < grid->cols(); ++col)
                QVERIFY2(!infiniteOrNaN(grid->text(row, col)), qPrintable(grid->text(row, col)));
    const QStringList keys = SummaryKeys::jobSummaryKeys() + SummaryKeys::roiKeys();
    for (const QString& key : keys)
        QVERIFY2(!infiniteOrNaN(w.key(key)), qPrintable(key + "=" + w.key(key)));
    // The stored costs are checked as numbers, since a bad value here need not be visible in a box
    // or key.
    for (const double figure : w.s().roiCosts)
        QVERIFY(std::isfinite(figure));
}

// The four worked systems calculated with the main window's "Calculate", each comparing
// Existing with one new system.
void RoiTest::roiTabAfterCalculate() {
    // Uses load() and not ready(): the yearly costs have to come from the job's own calculation,
    // not from the fixed figures of the other tests.
    RoiWindow w;
    QVERIFY(w.load());
    FourSystemJob job(w.c(), w.s(), w.dialogs());
    job.enter();
    w.enter({Pair{Existing, SystemI, 0, 6500, true}, Pair{Existing, SystemII, 0, 9800, true},
             Pair{Existing, SystemIII, 0, 18500, true}});
    w.c().fpdroi(RoiBox::IncomeRate)->setValue(2.5);
    w.c().fpdroi(RoiBox::LoanRate)->setValue(6.9);
    w.showRoiTab();
    job.calculate();
    QVERIFY_ANSWERED(w.dialogs());

    // The figures follow the costs the calculation stored.
    QVERIFY(w.c().optcomp(0)->value());
    const RoiCostTable& costs = w.s().roiCosts;
    for (int system = 0; system < 4; ++system)
        QVERIFY(costs[system] > 0);
    // Comparison n names system n, so costs[n] and installation[n - 1] belong together; the
    // amounts must match the pairs entered above.
    const double installation[] = {6500, 9800, 18500};
    for (int n = 1; n <= 3; ++n) {
        const double savings = costs[Existing] - costs[n];
        compareResults(
            w.shown(n),
            {savings, savings / installation[n - 1] * 100, installation[n - 1] / savings, 2.5, 6.9},
            n);
        QCOMPARE(w.key(QStringLiteral("savings%1").arg(n)), numbers::plainText(savings));
        QCOMPARE(w.key(QStringLiteral("comp%1b").arg(n)), w.c().cmbcpr(1)->itemText(n));
    }
    // The job summary is this job's: the totals as shown, the equipment as stored.
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(w.key(SummaryKeys::sizePrefix(column) + "syscost"), w.c().fpcsys(column)->text());
        QCOMPARE(w.key(SummaryKeys::equipmentPrefix(column) + "typeac"),
                 w.s().records.field(8, column));
    }

    // Lets pending layout and paint events run before the tab is grabbed.
    QCoreApplication::processEvents();
    const QImage picture = w.body.grab().toImage();
    QVERIFY(!picture.isNull());
    // The picture is saved only when the variable is set. The folder must already exist, because
    // saving does not create it and a failed save fails the test.
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(picture.save(folder + QStringLiteral("/roi-after-calculate.png")));
}

QTEST_MAIN(RoiTest)
#include "tst_roi.moc"
