// The window is always the job. Seeded random walks of what a user does on the real main
// window, and fixed sequences that once broke it, checked after every step: after a Calculate
// that runs to its end every figure is what the engine gives on the inputs held; after a save
// (or an Open) a fresh program that opens the job shows what the window shows; after anything
// else no figure is other than empty or current, a printed report included; and a save or a
// switch of slot or tab changes no input of any system.
//
// What the customer reads is seen too: each of the seven printed reports and the sample proposal
// merged in the Proposal View show each figure as the window's box it comes from shows it.
//
// So are the bodies of the heat-loss, hours-per-bin and operating-hours reports, the cost per
// MBTUH and fuel cost per bin charts against the grids, the bin grids' caption and hidden rows,
// the "Graphs" tab's hour views, the sample proposal printed through the Proposal View's Print
// tool, and the savings calculator's loan figures against a computation of the walk's own.
//
// Not seen yet: the pictures the cost per MBTUH and fuel cost per bin reports print.
//
// CORVALITH_WALK_SEED (first seed), CORVALITH_WALK_SEQUENCES and CORVALITH_WALK_STEPS set the
// random walks; sequence i takes seed + i, and a seed that is a multiple of 5 starts on the
// program just started rather than with a job entered. With CORVALITH_WALK_GO_ON set, a walk
// goes on past a broken invariant and tells every one it meets; with CORVALITH_WALK_TRACE set,
// it tells each step as it takes it.
#include "CustomerSteps.h"
#include "PrintedFigures.h"
#include "ReopenedJob.h"
#include "UserWalk.h"
#include "form/CustomerBox.h"

#include <QtTest>
#include <cstdio>

using namespace corvalith;

namespace {

using Expect = WalkInvariants::Expect;

int setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// QTest cuts long messages short: the whole of each goes to the error output first.
void tell(const QStringList& broken) {
    for (const QString& broke : broken)
        std::fprintf(stderr, "%s\n", qPrintable(broke));
}

bool goOn() {
    return qEnvironmentVariableIsSet("CORVALITH_WALK_GO_ON");
}

// One walk on a window of its own: each step taken, then the invariants of its kind checked.
class Walk {
public:
    explicit Walk(QString name) : m_name(std::move(name)) {}

    bool ready() const { return m_window.loaded; }
    WalkWindow& window() { return m_window; }

    // "" when the step was taken and every invariant holds; else what broke.
    QString take(const WalkStep& step) {
        ++m_steps;
        const UserWalk::Action* action = CustomerSteps::find(step.action);
        if (!action)
            return failure(step, QStringLiteral("no such action"));
        WalkWindow& w = m_window;
        w.answers.takeMessages();
        if (qEnvironmentVariableIsSet("CORVALITH_WALK_TRACE"))
            std::fprintf(stderr, "%s step %d %s\n", qPrintable(m_name), m_steps,
                         qPrintable(step.text()));
        // A save or a switch shows or keeps the job: it changes none of its inputs.
        const bool keepsInputs =
            action->kind == UserWalk::Kind::Save || action->kind == UserWalk::Kind::Switch;
        WalkInvariants::AllInputs before;
        if (keepsInputs)
            before = w.invariants().systemInputs();
        const QString shownJob = w.c().txtcust(CustomerBox::JobNumber)->text();
        const WalkOracle::SystemFanFlags shownFlags = w.figureFlags;
        const QString undone = action->run(w, step.args);
        const QStringList told = w.answers.takeMessages();
        if (undone.isEmpty())
            keepFanFlags(*action, step, told, shownJob, shownFlags);
        if (qEnvironmentVariableIsSet("CORVALITH_WALK_TRACE") && !told.isEmpty())
            std::fprintf(stderr, "  told: %s\n", qPrintable(told.join(QStringLiteral(" | "))));
        if (!undone.isEmpty())
            return failure(step, QStringLiteral("could not be done: ") + undone, told);
        QStringList breaches = check(*action, step);
        if (keepsInputs)
            breaches += WalkInvariants::changedInputs(before, w.invariants().systemInputs());
        return breaches.isEmpty() ? QString()
                                  : failure(step, breaches.join(QStringLiteral("; ")), told);
    }

    int steps() const { return m_steps; }

private:
    // Which fan flags the figures on screen and in each saved job were made with: the flags
    // are no job's, so a job reopened may show figures of other flags than those in force.
    void keepFanFlags(const UserWalk::Action& action, const WalkStep& step, const QStringList& told,
                      const QString& shownJob, const WalkOracle::SystemFanFlags& shownFlags) {
        WalkWindow& w = m_window;
        const QString name = QLatin1String(action.name);
        if (action.kind == UserWalk::Kind::Save) {
            w.saved(shownJob);
        } else if (action.kind == UserWalk::Kind::Open) {
            // "Yes" saved the job shown, if the Open asked.
            if (step.args.value(1) == QLatin1String("Yes") &&
                told.contains(MainWindowJobs::SaveQuestion))
                w.flagsAtSave.insert(shownJob, shownFlags);
            if (step.args.value(1) != QLatin1String("Cancel"))
                w.figureFlags = w.openedFlags(step.args[0], w.invariants().systemsCalculated());
        } else if (action.kind == UserWalk::Kind::Calculate) {
            w.figuresMade(w.invariants().systemsCalculated());
        } else if (name == QLatin1String("fanFlag") || name == QLatin1String("job")) {
            // A flag changed empties every figure, and so does a job entered (which sets the
            // flags of its own): what comes next is made with the flags shown.
            w.figuresMade(4);
        }
    }

    QStringList check(const UserWalk::Action& action, const WalkStep& step) {
        WalkWindow& w = m_window;
        WalkInvariants invariants = w.invariants();
        QStringList breaches = invariants.twoBoxes() + w.recordInputsDiffer();
        const bool opened = action.kind == UserWalk::Kind::Open && step.args.value(1) != "Cancel";
        const bool calculated = action.kind == UserWalk::Kind::Calculate || opened;
        const Expect expect =
            calculated && invariants.calculateFinishes() ? Expect::Current : Expect::EmptyOrCurrent;
        for (const QString& breach : invariants.figures(expect))
            breaches << (expect == Expect::Current ? QStringLiteral("after a Calculate: ")
                                                   : QString()) +
                            breach;
        if (action.kind == UserWalk::Kind::Print)
            breaches +=
                PrintedFigures::check(UserWalk::printedPath(w), invariants.printableAmounts());
        breaches += CustomerSteps::outputs(action, w, step.args);
        if (action.kind == UserWalk::Kind::Save || opened) {
            const QString job =
                opened ? step.args[0] : w.c().txtcust(CustomerBox::JobNumber)->text();
            for (const QString& breach : ReopenedJob::check(w, job))
                breaches << QStringLiteral("reopened: ") + breach;
        }
        return breaches;
    }

    QString failure(const WalkStep& step, const QString& what, const QStringList& told = {}) const {
        QString text =
            QStringLiteral("%1, step %2 %3: %4").arg(m_name).arg(m_steps).arg(step.text(), what);
        if (!told.isEmpty())
            text += QStringLiteral(" [the step was told: ") +
                    told.mid(0, 4).join(QStringLiteral(" | ")) + QLatin1Char(']');
        return text;
    }

    QString m_name;
    WalkWindow m_window;
    int m_steps = 0;
};

// A fixed walk's steps, each "action|argument|...", taken on the program as it started: a walk
// with no "job" step works on the default screen. "job|6|..." enters the four-system job:
// Existing an air conditioner with a GAMA gas furnace, System I an ARI heat pump with a manual
// electric furnace, System II a manufacturer heat pump with a gas furnace, System III a manual
// geothermal unit with an oil furnace. Picks 0 to 7 are the six jobs' systems.
struct FixedWalk {
    const char* name;
    QStringList steps;
    // A fault the walk meets that is not mended yet: until it is, the walk is expected to break.
    const char* knownFault = nullptr;
};

const QList<FixedWalk>& fixedWalks() {
    static const QList<FixedWalk> walks{
        // The Open's own save writes the change typed after the last save, and the Open then
        // shows the job as that save wrote it.
        {"changes kept by the Open's save",
         {"job|6|R6-1", "calculate", "print|roi", "print|costs", "save", "load|18|56000",
          "open|R6-1|Yes"}},
        // ROI, payback, savings and operating costs go with the results they came from.
        {"ROI figures follow the station",
         {"job|6|R6-2", "calculate", "station|IL|Chicago", "print|roi"}},
        {"ROI figures follow the heat loss", {"job|6|R6-2", "calculate", "load|18|52000"}},
        // A slot's high-efficiency fan, its watts and its fan cost come back with the job.
        {"indoor fan type comes back", {"job|6|R6-3", "system|1|6", "fan|12", "calculate", "save"}},
        // A Calculate that stops leaves no figure that later inputs do not empty.
        {"a stopped Calculate freezes nothing",
         {"job|6|R6-4", "calculate", "type|2|1|0", "calculate", "station|IL|Chicago"}},
        // A slot's columns of the cost-per-MBTUH grid are its present system's.
        {"comparison columns of the present system",
         {"job|6|R6-5", "system|0|3", "pick|0|7|Nat. Gas", "pick|0|14|SHG80-M60", "calculate",
          "system|0|1", "pick|0|7|None", "calculate"}},
        // One rule for every input a figure comes from: the slot's own boxes too.
        {"figures follow a typed EER", {"job|6|R6-6", "calculate", "type|0|2|13.5"}},
        {"figures follow a typed AFUE", {"job|6|R6-6", "calculate", "type|2|22|85"}},
        {"figures follow a typed rating", {"job|6|R6-6", "calculate", "type|3|40|25.4"}},
        {"figures follow a furnace picked again",
         {"job|6|R6-6", "calculate", "pick|0|14|SGF96-080V"}},
        // What a slot's figures depend on is saved and restored: a reopened job gives them.
        {"typed ratings reopen with their figures",
         {"job|6|R6-7", "type|3|40|33.4", "calculate", "save"}},
        {"a refused Open's Calculate shows no stale figures",
         {"job|4|R6-8", "system|3|3", "type|3|40|33.4", "slot|1", "calculate", "save",
          "open|R6-8|No"}},
        // An electric furnace's kW and BTU boxes show one value.
        {"an electric furnace picked again",
         {"job|6|R6-9", "load|18|60000", "system|3|1", "pick|3|14|MAN-EL15"}},
        // Found by the random walks. The COP toggles are the window's, not the slot's: a pick in
        // one slot sets them, and no other slot's figures may come from that.
        {"figures follow the COP toggles",
         {"job|5|R6-14", "slot|1", "calculate", "pick|1|11|SCA-M36V"}},
        // A system's installation cost is one value: the ROI tab, the comparison table and the
        // savings calculator take the same.
        {"installation costs in one place",
         {"job|6|R6-13", "installed|1|System I|Existing|1500|4500", "savings|3"}},
        // The savings calculator's figures go with the installation costs they came from,
        // whether or not a Calculate ran.
        {"savings calculator figures follow the installation costs",
         {"job|5|R6-19", "savings|1", "installed|1|System I|Existing|1500|6000"}},
        // A system picked into a comparison brings its operating cost at once.
        {"operating costs of the systems picked",
         {"job|6|R6-20", "calculate", "installed|1|System II|System III|0|7000"}},
        // An ROI Calculate that asks for an installation cost leaves no ROI key of before.
        {"an ROI Calculate short of an installation cost",
         {"job|3|R6-21", "calculate", "compare|3|1", "installed|1|System II|System III|0|7000",
          "calculate"}},
        // A pick of the heat-pump mode it already has empties the system's heating and
        // cooling costs: the rest of its figures go with them, and nothing is worked out from
        // the rest.
        {"figures follow the costs a pick empties",
         {"job|3|R6-22", "system|1|2", "calculate", "mode|1|4|Operate Heat Pump Down to TBP",
          "slot|0", "tick|8"}},
        // After a Calculate that stops, a comparison of a system it did not work out has no
        // figures: its costs are missing, not 0.
        {"no comparison of a system the Calculate did not reach",
         {"job|1|R6-23", "pick|1|10|Sample Manual Co.", "compare|3|1", "calculate"}},
        // Showing the other temperature unit puts the station's design temperatures in the
        // boxes: the figures go with the job's.
        {"figures follow a switch of the temperature unit",
         {"job|6|R6-16", "calculate", "unit|optTemp|1"}},
        // Figures kept through a unit switch show their bin temperatures in the new unit: the
        // cost chart reads them back in it. The first round trip puts the station's design
        // temperatures in the boxes, so the last switch keeps the figures.
        {"bin temperatures follow a switch of the temperature unit",
         {"job|1|R6-24", "slot|1", "unit|optTemp|0", "unit|optTemp|1", "calculate",
          "unit|optTemp|0"}},
        // Figures kept through a unit switch show in the new unit as a job reopened in it shows
        // them: the balance points, the comparison grid's degrees and the charts drawn from it,
        // and the bin hours the calculation folded into the design bin.
        {"figures of Celsius shown in Fahrenheit",
         {"job|2|R6-51", "unit|optTemp|1", "calculate", "unit|optTemp|0", "save"}},
        {"a job calculated in Fahrenheit and saved in Celsius",
         {"job|6|R6-52", "unit|optTemp|1", "unit|optTemp|0", "calculate", "unit|optTemp|1",
          "save"}},
        // The ROI's cost parts and the yearly totals' ticks are inputs of figures too.
        {"ROI figures follow its cost parts", {"job|6|R6-17", "calculate", "tick|4"}},
        {"the job summary follows the totals' ticks", {"job|6|R6-17", "calculate", "tick|0"}},
        // A temperature typed in Celsius reopens as typed.
        {"a Celsius design temperature reopens",
         {"job|6|R6-18", "unit|optTemp|1", "temperature|9|-15.2", "save"}},
        // A balance point is kept in whole °F: found in Celsius, it is the degree found, not
        // the one its rounded box reads back as (65 °F shows as 18 °C, which is 64 °F).
        {"a balance point found in Celsius",
         {"job|2|R6-50", "unit|optTemp|1", "calculate", "save"}},
        // A temperature step types what a user can: no more decimals than the box shows.
        {"a temperature typed to the box's decimals",
         {"job|6|R6-18", "unit|optTemp|1", "temperature|9|0.0999999999999996", "save"}},
        // A start temperature is kept in whole °F: the box shows what the job keeps.
        {"a Celsius start temperature reopens",
         {"job|6|R6-19", "unit|optTemp|1", "temperature|16|21.9", "temperature|22|17.3", "save"}},
        // Each system keeps the blower choices its furnace, outdoor unit or fan type listed, and
        // reopens with them.
        {"blower choices reopen", {"job|3|R6-19", "save"}},
        {"blower choices of a fan type reopen", {"job|6|R6-20", "slot|2", "fan|12", "save"}},
        // System III's fan type lists its own choices; the reopened job's Calculate stops on
        // System II (its capacity is 0), whose lists it shows, and then each system its own.
        {"blower choices of each system",
         {"job|3|R6-53", "type|2|1|0", "slot|3", "fan|12", "save"}},
        // The lists of a system without an outdoor unit are what its reopening gives.
        {"lists of a system without an outdoor unit", {"job|4|R6-12", "save"}},
        // A maker pick fills the model and coil lists under the texts it chose: those items are
        // chosen, as the reopened job's are.
        {"picked items reopen chosen", {"job|3|R6-26", "pick|0|10|Sample Manual Co.", "save"}},

        // The savings calculator's entries belong to no job: a reopened job shows it empty.
        {"a reopened job's savings calculator", {"job|6|R6-24", "calculate", "savings|2", "save"}},
        // The motor buttons follow the shown system's sources, not the system shown before.
        {"motor buttons of a manufacturer furnace", {"job|2|R6-25", "system|3|3", "save"}},
        // An Open leaves no pick list of the job shown before.
        {"pick lists of the opened job",
         {"job|1|R6-10", "save", "job|6|R6-11", "load|19|40000", "fan|12", "open|R6-10|No"}},
        // Found by the random walks: the fan flags are the installation's, not the job's. An
        // Open whose Calculate is refused (Existing has no fan type) shows the figures the job
        // was saved with, made with the flags of before.
        {"saved figures of other fan flags",
         {"job|4|WALK-1", "slot|1", "calculate", "save", "fanFlag|1", "open|WALK-1|No",
          "calculate"}},
        // The Open's Calculate switches from System III to System I, whose fuel reloads a furnace
        // of System III's maker: System I keeps the fan type it was saved with.
        {"a fan type the Open's Calculate reloads", {"job|5|R6-24", "fan|14", "save"}},
        // A furnace of "MFG Data" gives the fan type: the motor buttons stay disabled, whichever
        // outdoor source the system shown before had, and the panel shows the type the system
        // keeps after the Open's Calculate.
        {"motor buttons of a furnace after an outdoor source",
         {"job|1|R6-30", "system|0|7", "save"}},
        // An Open whose Calculate is refused shows the job's saved figures: the next input
        // change empties them as it would a Calculate's.
        {"saved figures follow the inputs after a refused Calculate",
         {"job|4|R6-27", "slot|3", "calculate", "save", "job|6|R6-28", "open|R6-27|No",
          "factor|20|0.8"}},

        // A slot switch to a system of another fuel loads the maker's first furnace of that fuel:
        // the system keeps the fan type of its own furnace, which no control restores.
        // The GAMA reference boxes show as the shown system's indoor source shows them.
        {"GAMA boxes of the shown system", {"job|3|R6-31", "system|0|5", "system|2|4", "save"}},
        {"a fan type kept over a slot switch",
         {"job|0|R6-29", "system|2|3", "pick|2|10|Sample Manual Co.", "system|0|7", "save"}},

        // A geothermal unit without a furnace keeps its fuel "None" over a save and a switch.
        {"a geothermal slot's fuel None kept by a save",
         {"job|6|R9-1", "system|3|5", "pick|3|7|None", "save"}},
        {"a geothermal slot's fuel None kept by a slot switch",
         {"job|6|R9-2", "system|2|3", "pick|2|7|None", "slot|1", "slot|2"}},
        // A Calculate that stops shows the run hours of the system its tab names, not of the
        // system it stopped at.
        {"run hours of the tab's system after a stopped Calculate",
         {"job|6|R9-3", "system|0|4", "pick|0|7|Electric", "pick|0|14|MAN-EL15", "system|1|5",
          "pick|1|7|Electric", "type|1|23|0", "fan|12", "grid|0", "calculate"}},

        // An Open writes Existing's fuel "None" over the "Electric" of the System I shown: the
        // furnace lists it leaves are those a fresh program opening the job shows.
        {"an Open lists no furnace of the slot shown before",
         {"job|6|R9-4", "system|0|4", "system|1|0", "pick|1|8|None", "pick|1|7|Electric", "save",
          "slot|1", "open|R9-4|Yes"}},

        // The job entered was opened over the fresh load's lists; a furnace picked from the
        // search grid then lists what a fresh program opening the job lists.
        {"furnace lists of a search pick reopen", {"job|3|R9-5", "search|0|indoor|4|5", "save"}},

        // A program just started, no job entered: the default screen of each system reopens as
        // shown, its ROI tab and furnace makers as an Open lists them, its heat-pump cycle rows
        // as its type, and the System Information panel's fan type as the shown system's.
        {"a job saved from a program just started",
         {"load|18|48000", "load|19|30000", "system|1|0", "pick|1|8|None", "pick|1|7|Electric",
          "jobNumber|R9-6", "save", "slot|1", "open|R9-6|No"}},
        {"a fan type over a switch on a program just started",
         {"fan|12", "slot|1", "jobNumber|R9-6", "save"}},
        // Found by the random walks: a system given no fuel disables the kW boxes, as the
        // program just started shows them.
        {"furnace boxes of no fuel on a program just started",
         {"system|0|4", "jobNumber|R9-7", "save"}},

        // What a new consultant hands over: the ROI tab and the savings calculator used for one
        // comparison, the sample proposal merged, then the seven reports printed.
        {"the four-system job as the customer reads it",
         {"job|6|R6-40", "company|Br\u00fccke & S\u00f6hne \"Comfort\" HVAC; O'Malley's",
          "installed|1|Existing|System I|0|14500", "compare|1|1", "calculate", "savings|1",
          "proposal", "report|loss", "report|hours", "report|runHours", "report|mbtuh",
          "report|binCost", "report|annual", "report|roi"}},
        // Printed before any Calculate: nothing to show but the job's inputs.
        {"reports of a job not calculated", {"job|6|R6-41", "report|roi", "report|annual"}},
        // A comparison with a system of no unit and no furnace.
        {"a comparison of a system with no equipment",
         {"job|6|R6-42", "system|2|1", "pick|2|8|None", "pick|2|7|None",
          "installed|2|Existing|System II|0|5000", "compare|2|1", "calculate", "report|roi"}},
        // Equipment picked from the searches' result grids and copied between slots.
        {"picks from the result grids",
         {"job|6|R6-43", "search|1|outdoor|0|2", "search|2|indoor|1|1", "calculate",
          "report|annual", "proposal"}},
        // Found by the random walks: a pick from a result grid leaves the lists of the picked
        // unit's type and source with its items chosen, as the reopened job lists them; a
        // furnace picked beside a geothermal unit is its electric one, in kW as in BTU/h.
        {"lists of a unit picked from a result grid",
         {"job|2|R6-47", "search|0|outdoor|7|2", "save"}},
        {"lists of a furnace picked from a result grid",
         {"job|1|R6-48", "search|0|indoor|5|1", "save"}},
        {"a furnace picked beside a geothermal unit",
         {"job|1|R6-48", "search|0|outdoor|3|10", "search|0|indoor|5|1", "save"}},
        // Found by the random walks: a cooling cost the screen shows as $132.50 and one it
        // shows as $103.50, which prints in whole dollars as the amount behind it rounds.
        {"a printed cost as the screen shows it",
         {"job|3|R6-45", "system|0|7", "calculate", "report|annual", "job|6|R6-46",
          "temperature|10|97", "calculate", "report|annual"}},
        // Found by the random walks: what changed since the last command is what the customer
        // reads, in the proposal and in the ROI report's systems.
        {"a proposal of the job as the window shows it",
         {"job|6|R6-47", "calculate", "load|18|41000", "price|16|0.123", "type|3|25|12.75",
          "proposal"}},
        {"the ROI report's systems as the editor shows them",
         {"job|6|R6-48", "calculate", "system|1|2", "report|roi"}},
        {"units copied between slots",
         {"job|6|R6-44", "copy|1|2|outdoor", "copy|3|0|indoor", "calculate", "report|annual",
          "proposal"}},
        // A paste writes a record under the loading flag: the figures still follow the inputs.
        // System II left out of the totals, no total the paste's command writes changes.
        {"figures follow a pasted unit", {"job|6|R9-7", "tick|2", "calculate", "copy|0|2|outdoor"}},
        // The paste's picks empty the heating and cooling costs of the unit it writes, the
        // same unit too: the fan cost alone is no total.
        {"figures follow the costs a paste empties",
         {"job|3|R9-8", "job|5|R9-9", "system|3|5", "calculate", "copy|3|0|outdoor"}},
        // A loan as the customer reads it: the four-system job, $14,500 at 6.9 % over 120
        // months for 15 years at 3 % inflation, the sample proposal merged and printed, then
        // the seven reports.
        {"a loan as the customer reads it",
         {"job|6|R55-1", "company|Br\u00fccke & S\u00f6hne \"Comfort\" HVAC; O'Malley's",
          "installed|1|Existing|System I|0|14500", "compare|1|1", "calculate", "savings|1",
          "loan|1|15|3|6.9|120", "printProposal", "report|loss", "report|hours", "report|runHours",
          "report|mbtuh", "report|binCost", "report|annual", "report|roi"}},
        // A loan at no interest, a cash purchase, and a comparison never refreshed.
        {"loans at no interest and in cash",
         {"job|6|R55-2", "installed|1|Existing|System I|0|12000", "compare|1|1", "calculate",
          "savings|1", "loan|1|10|2|0|48", "loan|1|10|2|5|0", "loan|2|10|2|5|60"}},
        // Found by the random walks: a furnace pasted into a slot brings its fan type, which
        // the reopened job shows, not the motor the reloaded furnace suggests.
        {"the fan type a pasted furnace was saved with", {"job|5|R9-6", "copy|1|3|indoor", "save"}},
        // Found by the random walks: a system that stops before it works out its heating still
        // counts the cold bins' hours in the design bin, as the systems worked out before it.
        {"bin hours of a Calculate that stops at a cooling unit",
         {"job|6|R55-3", "type|3|1|0", "calculate", "report|hours"}},
        // Found by the random walks: a command shown on a heat pump releases the COP toggles,
        // which a system without one reads; its figures go with them, though the Calculate is
        // refused. The merged proposal is then read slot by slot.
        {"figures follow the COP toggles a refused Calculate releases",
         {"job|1|R55-4", "save", "open|R55-4|No", "calculate", "proposal"}},
        // Found by the random walks: pastes leave every slot without a heat-pump mode, so no
        // slot shows the manual cut-off list enabled, as a program opening the job shows it.
        {"the cut-off list of pasted units without a mode",
         {"job|2|R58-1", "copy|1|0|outdoor", "copy|0|2|outdoor", "save"}},
        // Found by the random walks: an ROI Calculate that asks for an installation cost leaves
        // no chart of a Calculate before it, as a program opening the job shows none.
        {"no ROI chart of before a Calculate short of an installation cost",
         {"job|1|R58-2", "installed|1|Existing|System III|0|8000", "compare|1|1",
          "installed|2|System III|Existing|500|3500", "compare|2|1",
          "installed|3|Existing|System II|0|9500", "compare|3|1", "calculate",
          "search|0|indoor|3|9", "search|0|outdoor|5|4", "calculate", "save"}},
        // Found by the random walks, on a program just started: a system saved without a motor
        // type reopened with the motor frame of the system shown before it.
        {"the motor frame of a system without a motor type",
         {"jobNumber|R58-3", "system|2|7", "save"}},
    };
    return walks;
}

} // namespace

class WalkTest : public QObject {
    Q_OBJECT

private slots:
    void fixedSequences_data();
    void fixedSequences();
    void randomSequences_data();
    void randomSequences();
};

void WalkTest::fixedSequences_data() {
    QTest::addColumn<int>("walk");
    for (int i = 0; i < int(fixedWalks().size()); ++i)
        QTest::newRow(fixedWalks()[i].name) << i;
}

void WalkTest::fixedSequences() {
    QFETCH(int, walk);
    const FixedWalk& fixed = fixedWalks()[walk];
    Walk w(QString::fromLatin1(fixed.name));
    QVERIFY(w.ready());
    QStringList broken;
    for (const QString& step : fixed.steps) {
        const QString broke = w.take(WalkStep::parse(step));
        if (!broke.isEmpty())
            broken << broke;
        if (!broken.isEmpty() && !goOn())
            break;
    }
    tell(broken);
    if (fixed.knownFault)
        QEXPECT_FAIL("", fixed.knownFault, Continue);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

// One row a sequence, so each has QTest's time limit to itself and a broken one is named.
void WalkTest::randomSequences_data() {
    QTest::addColumn<int>("seed");
    const int seed = setting("CORVALITH_WALK_SEED", 1);
    for (int i = 0; i < setting("CORVALITH_WALK_SEQUENCES", 3); ++i)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed + i))) << seed + i;
}

void WalkTest::randomSequences() {
    QFETCH(int, seed);
    const int steps = setting("CORVALITH_WALK_STEPS", 10);
    QRandomGenerator random{quint32(seed)};
    Walk w(QStringLiteral("seed %1").arg(seed));
    QVERIFY(w.ready());
    // Every fifth seed walks on the program just started, no job entered.
    QStringList broken;
    if (seed % 5 != 0) {
        const UserWalk::Action* job = UserWalk::find(QStringLiteral("job"));
        broken << w.take({QStringLiteral("job"), *job->choose(w.window(), random)});
    }
    while ((broken.isEmpty() || broken.last().isEmpty() || goOn()) && w.steps() < steps)
        broken << w.take(CustomerSteps::random(w.window(), random));
    broken.removeAll(QString());
    tell(broken);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

QTEST_MAIN(WalkTest)
#include "tst_walk.moc"
