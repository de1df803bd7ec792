#pragma once

#include "FreshProgram.h"
#include "OpenJobWindow.h"
#include "WalkDialogs.h"
#include "WalkInvariants.h"
#include "fixtures/WindowDump.h"
#include "form/MainWindowProcedures.h"
#include "form/RecordInputs.h"
#include "form/SystemInputsEntries.h"
#include "mainwindow/CalculateCommand.h"
#include "mainwindow/CalculationDriver.h"
#include "mainwindow/MainWindowBody.h"
#include "mainwindow/ScreenSave.h"
#include "reports/MainWindowReportWindows.h"
#include "reports/frmyear.h"

#include <QTemporaryDir>

namespace corvalith {

// The four stage tables of each system code, which the dump leaves out.
inline WindowDump::Entries stageTableEntries(const MainWindowState& s) {
    WindowDump::Entries entries;
    for (int code = 1; code <= 4; ++code) {
        const engine::StageTables& t = s.stageTableColumns[code - 1];
        const std::pair<const char*, const engine::StageTable*> tables[] = {
            {"highCapacity", &t.highCapacity},
            {"highPower", &t.highPower},
            {"lowCapacity", &t.lowCapacity},
            {"lowPower", &t.lowPower}};
        for (const auto& [name, table] : tables)
            entries.append(
                {QStringLiteral("stageTables(%1).%2").arg(code).arg(name),
                 QStringList(table->cells.begin(), table->cells.end()).join(QLatin1Char(' '))});
    }
    return entries;
}

// What a window shows and keeps, the savings calculator aside: every control, the state
// tables, the stage tables, the results and the job summary of its settings file.
inline WindowDump::Entries fullDump(MainWindowControls& c, const MainWindowState& s,
                                    const QString& settingsPath) {
    return WindowDump::controls(c) + WindowDump::state(s) + stageTableEntries(s) +
           WindowDump::results(c, s) + WindowDump::summaryKeys(SettingsFile(settingsPath));
}

// The real main window a walk is taken on, started on a data folder of its own, with the
// walk's user at its prompts and the jobs the walk saved.
struct WalkWindow : OpenJobWindow {
    WalkWindow() {
        answers.answer(QStringLiteral("Job# already exists, Do you wish to update existing data?"),
                       MessageAnswer::Yes);
        answers.answer(QStringLiteral("Fan type was selected based on GAMA data. Are you sure you "
                                      "wish to change it?"),
                       MessageAnswer::Yes);
        calls.openReports = true;
        if (loaded)
            figuresMade(4);
    }

    WalkInvariants invariants() {
        frmyear* calculator = reportWindows().savingsCalculator();
        return WalkInvariants(c(), s(), world.dataFolder(), world.settingsPath(),
                              calculator ? &calculator->controls() : nullptr, figureFlags);
    }

    // The first systems' figures were worked out anew, with the fan flags shown.
    void figuresMade(int systems) {
        for (int column = 0; column < systems && column < 4; ++column)
            figureFlags[column] = WalkOracle::fanFlags(c());
    }
    // The job shown was saved: its figures, with the flags they were made with.
    void saved(const QString& jobNumber) { flagsAtSave.insert(jobNumber, figureFlags); }
    // The flags of the figures a job opened shows: its first systems' worked out anew by the
    // Open's Calculate, the others' as they were saved.
    WalkOracle::SystemFanFlags openedFlags(const QString& jobNumber, int systems) {
        WalkOracle::SystemFanFlags flags = flagsAtSave.value(jobNumber, figureFlags);
        for (int column = 0; column < systems && column < 4; ++column)
            flags[column] = WalkOracle::fanFlags(c());
        return flags;
    }

    // The shown system's inputs built from its record (the editor stored into it) and the
    // job-wide inputs, against what the calculation gathers from the editor: the differences.
    // The window is left as it was.
    QStringList recordInputsDiffer() {
        MainWindowState& st = s();
        const SystemSlot system = st.currentSystem;
        const int column = system.column();
        SystemRecordTable records = st.records;
        ScreenSave::store(c(), records, column);
        const engine::SystemInputs built =
            RecordInputs::of(records, column, st.stageTables(system), JobWideInputs::of(c(), st));

        const std::array<qint32, 34> binHours = st.binHours;
        const engine::FuelRates rates = st.fuelRates(system);
        st.fuelRates(system) = {};
        body().context().main().Popbindata();
        body().calculateCommand().fillFuelRates(system);
        const engine::SystemInputs gathered = body().calculationDriver().gatherInputs();
        st.binHours = binHours;
        st.fuelRates(system) = rates;
        QStringList differ;
        for (const QString& d : SystemInputsEntries::differences(gathered, built))
            differ << QStringLiteral("inputs of the record of %1, gathered -> built: %2")
                          .arg(SystemRecordLayout::caption(column), d);
        return differ;
    }

    MainWindowReportWindows& reportWindows() {
        return dynamic_cast<MainWindowReportWindows&>(body().context().reportWindows());
    }
    // The savings calculator, loaded as its button does when it is not yet.
    frmyear& savingsCalculator() {
        if (!reportWindows().savingsCalculator())
            reportWindows().frmyear();
        return *reportWindows().savingsCalculator();
    }

    WalkDialogs answers;
    QStringList savedJobs;
    QTemporaryDir printed;
    // The fan flags each system's figures on screen were made with, and those of each job's
    // last save.
    WalkOracle::SystemFanFlags figureFlags{};
    QHash<QString, WalkOracle::SystemFanFlags> flagsAtSave;
};

} // namespace corvalith
