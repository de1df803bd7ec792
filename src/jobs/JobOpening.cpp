#include "jobs/JobOpening.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/ConnectionHold.h"
#include "data/DataFolderDatabases.h"
#include "data/SettingsFile.h"
#include "engine/Temperatures.h"
#include "form/ComparisonOption.h"
#include "form/CorrectedLoads.h"
#include "form/CostBox.h"
#include "form/CustomerBox.h"
#include "form/DataCheck.h"
#include "form/DisplayUnit.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/ProgramWrite.h"
#include "form/ReportProcedures.h"
#include "form/ResultButton.h"
#include "form/RoiBox.h"
#include "form/SelectionProcedures.h"
#include "form/ShownResults.h"
#include "form/StartTemperatures.h"
#include "form/SystemOption.h"
#include "form/SystemRecordLayout.h"
#include "form/UnitOption.h"
#include "jobs/BinStations.h"
#include "jobs/JobOpenCheck.h"
#include "jobs/JobReset.h"
#include "jobs/JobSchema.h"
#include "jobs/JobStore.h"
#include "jobs/StationChoice.h"
#include "platform/Dialogs.h"
#include "shell/LibraryFailure.h"
#include "shell/ShowErrorBox.h"

#include "form/ComparisonCombo.h"
#include "form/StageToggle.h"
#include "form/StationCombo.h"
#include "form/SystemRecordField.h"
#include <QDir>
#include <QHash>

namespace corvalith {

namespace {

using L = SystemRecordLayout;

// vbtopt: the motor buttons of the tab "Indoor Fan Type".

// The fields an Open reads into a system record, the stored ones but 56; the others keep what
// they held.
const QList<int>& openedFields() {
    static const QList<int> fields = [] {
        QList<int> list = JobSchema::systemFields();
        list.removeAll(SystemRecordField::spare56);
        return list;
    }();
    return fields;
}

// A job table as the user knows that part of the job.
QString partName(const QString& table) {
    static const QHash<QString, QString> names{
        {QStringLiteral("sys0"), QStringLiteral("Existing")},
        {QStringLiteral("sys1"), QStringLiteral("System I")},
        {QStringLiteral("sys2"), QStringLiteral("System II")},
        {QStringLiteral("sys3"), QStringLiteral("System III")},
        {QStringLiteral("roi"), QStringLiteral("the ROI")}};
    return names.value(table, table);
}

// A stored °F design temperature in the display unit: unchanged in Fahrenheit, to a tenth of
// a degree in Celsius (whole degrees would drift by one °F at each open and save).
QString designTemperature(double fahrenheit, engine::TemperatureUnit unit) {
    return numbers::plainText(engine::ToDisplayTemperature(fahrenheit, 1, unit));
}

} // namespace

JobOpening::JobOpening(const FormContext& context)
    : m_context(context), c(context.controls), s(context.state) {}

bool JobOpening::OpenJob(const std::function<bool()>& mayReplace) {
    Dialogs& dialogs = Dialogs::instance();
    Grid* grid = c.vsffind;
    const QList<int> selected = grid->selectedRows();
    const int row = selected.isEmpty() ? grid->row() : selected.first();
    const QString jobNumber = row >= 1 && row < grid->rows() ? grid->text(row, 0) : QString();
    if (jobNumber.isEmpty()) {
        dialogs.message(QStringLiteral("Please select the job to open in the list."),
                        MessageButtons::Ok, MessageIcon::Information);
        return false;
    }
    // The Open's loaders and its Calculate look up the same files many times over.
    const ConnectionHold hold;
    QStringList missingTables;
    std::optional<Job> job;
    // Everything is read before the window changes, and read again once the save question
    // is answered: its save may have just written this very job.
    const auto read = [&] {
        missingTables.clear();
        job = JobStore(m_context.databases.folder()).load(jobNumber, &missingTables);
        if (!job) {
            dialogs.message(QStringLiteral("Job# %1 was not found.").arg(jobNumber),
                            MessageButtons::Ok, MessageIcon::Information);
            return false;
        }
        const QString refusal = JobOpenCheck::problem(*job, c);
        if (!refusal.isEmpty()) {
            dialogs.message(refusal, MessageButtons::Ok, MessageIcon::Warning);
            return false;
        }
        return true;
    };
    if (!read())
        return false;
    if (mayReplace && !mayReplace())
        return false;
    // Only the shown job is ever saved.
    const bool maySaveHaveWritten =
        c.txtcust(CustomerBox::JobNumber)->text().compare(jobNumber, Qt::CaseInsensitive) == 0;
    if (mayReplace && maySaveHaveWritten && !read())
        return false;
    const auto partlyLoaded = [&](const Error& error) {
        ShowErrorBox(error, QStringLiteral("frmopt"), QStringLiteral("Open"));
        dialogs.message(
            QStringLiteral("Job# %1 is only partly loaded: please open it again.").arg(jobNumber),
            MessageButtons::Ok, MessageIcon::Warning);
        return false;
    };
    try {
        open(*job, missingTables);
        return true;
    } catch (const Error& error) {
        return partlyLoaded(error);
    } catch (const std::exception& failure) {
        return partlyLoaded(libraryFailure(failure));
    }
}

void JobOpening::open(const Job& job, const QStringList& missingTables) {
    // Many of the steps write the job summary (every command button ends with it): the
    // settings file is replaced once, with all of their keys.
    SettingsFile& settings = m_context.settings;
    settings.hold();
    QString stationNote;
    try {
        JobReset(m_context).run();
        load(job, stationNote);
    } catch (...) {
        settings.release();
        throw;
    }
    if (!settings.release())
        Dialogs::instance().message(
            QStringLiteral("The job summary could not be written to %1. Proposals will show the "
                           "figures it held before until it can be written; check that the "
                           "file and its folder can be written.")
                .arg(QDir::toNativeSeparators(settings.path())),
            MessageButtons::Ok, MessageIcon::Warning);

    QStringList notes;
    if (!stationNote.isEmpty())
        notes << stationNote;
    if (!missingTables.isEmpty()) {
        QStringList parts;
        for (const QString& table : missingTables)
            parts << partName(table);
        notes << QStringLiteral("Job# %1 has nothing saved for %2: %3 opened empty.")
                     .arg(job.location.jobnumber, parts.join(QStringLiteral(", ")),
                          missingTables.size() == 1 ? QStringLiteral("that part was")
                                                    : QStringLiteral("those parts were"));
    }
    if (!notes.isEmpty())
        Dialogs::instance().message(notes.join(QLatin1Char('\n')), MessageButtons::Ok,
                                    MessageIcon::Information);
}

void JobOpening::load(const Job& job, QString& stationNote) {
    const ProgramWrite opening(s, ProgramWrite::Reason::JobLoad);
    ProgramWrite loading(s, ProgramWrite::Reason::SystemLoad);
    ProgramWrite untilCascade(s, ProgramWrite::Reason::JobLoadUntilCascade);
    location(job.location, stationNote);

    c.optsys(SystemOption::SystemI)->setValue(true);
    fillRecord(0, job.systems[0]);
    s.currentSystem = SystemSlot::Existing;
    c.optsys(SystemOption::Existing)->setValue(true);
    writeEditor(0);
    m_context.selection().ExistingCase11();
    m_context.selection().ExistingCase14();
    keepSavedFan(0, job.systems[0]);
    for (int column = 1; column <= 3; ++column) {
        fillRecord(column, job.systems[column]);
        s.currentSystem = SystemSlot(column);
        writeEditor(column);
        c.optsys(column)->setValue(true);
        m_context.selection().ExistingCase11();
        m_context.selection().ExistingCase14();
        keepSavedFan(column, job.systems[column]);
    }
    // The next system's editor is written while the option of the one before is still set: a
    // motor button that the writes raise gives that system its furnace's fan type.
    keepSavedMotorTypes(job);

    comparisons(job.roi);
    c.optcomp(ComparisonOption::First)->setValue(true);
    m_context.reports().optcompClick(ComparisonOption::First);
    // The comparison shown ended only its own span: the systems' last switch and the Calculate
    // run as the user's would.
    loading.release();

    c.optsys(SystemOption::Existing)->setValue(true);
    // Leaving System III stored what its loaders had just shown; for a unit the equipment
    // databases lack, that is empty boxes. Like the other three, it keeps its stored record.
    fillRecord(3, job.systems[3]);
    // The loaders may have built a picked unit's tables otherwise than its pick did.
    for (int column = 0; column < 4; ++column)
        if (job.stageTables[column])
            s.stageTables(SystemSlot(column)) = *job.stageTables[column];
    // Which boxes the loaders left shown decides which the calculation works out from the
    // others: the saved choice, its boxes shown, without the click that converts them.
    if (job.kwShown)
        for (int stage = StageToggle::Low; stage <= StageToggle::High; ++stage)
            c.vbthp(stage)->setPressed((*job.kwShown)[stage]);
    // The summary must never hold the previous job's figures while these are worked out.
    m_context.reports().clearJobFigures();
    // The grid emptied at the start took the unit shown then; a Calculate that stops leaves
    // it in the opened job's unit, whichever job was shown before.
    ShownResults(m_context).layOutComparison();
    c.vbtopt(OptButton::Calculate)->click();
    m_context.selection().RefreshSystemSummary();
    c.vbt1(ResultButton::Calculate)->click();
    m_context.reports().CalcCost();
    m_context.reports().DoInit();
    giveBackWindowState(job);
    c.fropen->setVisible(false);
    // Over for the loaders too, if no Click of the Open's ended it first.
    untilCascade.release();
    m_context.main().jobFiguresShown();
}

void JobOpening::location(const JobLocation& l, QString& stationNote) {
    // The units come first: selecting them shows defaults that the job's own values replace.
    c.optTemp(l.tempunit)->setValue(true);
    c.optGas(l.gasunit)->setValue(true);
    c.optLiquid(l.liquidunit)->setValue(true);

    const bool stationKnown = BinStations(m_context.databases).find(l.state, l.city) &&
                              StationChoice::select(c.cmbbindata(StationCombo::State), l.state) &&
                              StationChoice::select(c.cmbbindata(StationCombo::City), l.city);
    if (!stationKnown) {
        // The job keeps its own design conditions; only the station lists fall back.
        StationChoice(m_context).fallBack();
        stationNote =
            QStringLiteral("The weather station %1, %2 of Job# %3 is no longer in the "
                           "bin database: the job was calculated with the bin hours of "
                           "%4, %5 and its own design temperatures. Pick the nearest "
                           "station and click Calculate.")
                .arg(l.city, l.state, l.jobnumber, c.cmbbindata(StationCombo::City)->text(),
                     c.cmbbindata(StationCombo::State)->text());
    }
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    c.fpdopt(OptBox::CoolingDesign)->setText(designTemperature(l.outclg, unit));
    c.fpdopt(OptBox::HeatingDesign)->setText(designTemperature(l.outhtg, unit));

    c.fpdopt(OptBox::HeatLossCfactor)
        ->setText(l.cfactorEmpty ? QString() : numbers::plainText(l.cfactor));
    StartTemperatures::show(c, StartTemperatures::Cooling, l.startAC);
    StartTemperatures::show(c, StartTemperatures::Heating, l.stophtg);
    c.fpdopt(OptBox::HeatGainCfactor)->setText(numbers::plainText(l.cgfactor));
    const std::pair<int, const QString*> prices[] = {
        {CostBox::SummerElectric, &l.summerkw}, {CostBox::WinterElectric, &l.winterkw},
        {CostBox::HeatPumpElectric, &l.hpkw},   {CostBox::NaturalGas, &l.natgas},
        {CostBox::Propane, &l.lpgas},           {CostBox::FuelOil, &l.oil}};
    for (const auto& [box, text] : prices)
        c.fpccost(box)->setText(*text);
    const std::pair<int, const QString*> contents[] = {{OptBox::ElectricBtu, &l.watts},
                                                       {OptBox::GasBtu, &l.therm},
                                                       {OptBox::PropaneBtu, &l.lpgal},
                                                       {OptBox::OilBtu, &l.oilgal}};
    for (const auto& [box, text] : contents)
        c.fpdopt(box)->setText(*text);
    c.fpddate->setText(l.date);
    using B = CustomerBox;
    const std::pair<int, const QString*> customer[] = {{B::Name, &l.custname},
                                                       {B::JobNumber, &l.jobnumber},
                                                       {B::Address, &l.address1},
                                                       {B::Address2, &l.address2},
                                                       {B::City, &l.custcity},
                                                       {B::State, &l.custstate},
                                                       {B::Zip, &l.zip},
                                                       {B::HomePhone, &l.homeph},
                                                       {B::WorkPhone, &l.workph},
                                                       {B::Email, &l.email},
                                                       {B::SalesConsultant, &l.consultant},
                                                       {B::Notes, &l.notes}};
    for (const auto& [box, text] : customer)
        c.txtcust(box)->setText(*text);
    c.fpdopt(OptBox::HeatLoss)->setText(l.loss);
    c.fpdopt(OptBox::HeatGain)->setText(l.gain);
    CorrectedLoads::show(c);

    m_context.main().Popbindata();
}

// The furnace the Open reloads presses the motor button its record suggests, which shows that
// motor's default watts: the system keeps the fan type and watts it was saved with.
void JobOpening::keepSavedFan(int column, const JobSystemRecord& saved) {
    const QString& motor = saved[L::MotorTypeField];
    if (!motor.isEmpty() && s.records.field(L::MotorTypeField, column) != motor) {
        const ProgramWrite byProgram(s, ProgramWrite::Reason::FanTypeChoice);
        try {
            m_context.main().vbtoptClick(motor == QLatin1String("v")
                                             ? OptButton::HighEfficiencyMotor
                                             : OptButton::ConventionalMotor);
        } catch (const Error&) {
            // The saved watts below are what the system's figures come from either way.
        }
        s.records.setField(L::MotorTypeField, column, motor);
        c.Frame10->setVisible(motor == QLatin1String("v"));
        c.Frame11->setVisible(motor != QLatin1String("v"));
    }
    for (int combo : L::FanCombos)
        c.cmbfuel(combo)->setText(saved[combo]);
    for (const BoxField& b : L::BlowerCombos)
        c.cmbfuel(b.box)->setText(saved[b.field]);
}

void JobOpening::keepSavedMotorTypes(const Job& job) {
    for (int column = 0; column < 4; ++column)
        if (!job.systems[column][L::MotorTypeField].isEmpty())
            s.records.setField(L::MotorTypeField, column, job.systems[column][L::MotorTypeField]);
}

// What the window showed when the job was saved and the Open's steps leave otherwise: each
// system's blower choices, which the loaders of every system refill, and the COP toggles, which
// the Calculate and its reloads set (no figure depends on them: a heat pump is worked out with
// both released).
void JobOpening::giveBackWindowState(const Job& job) {
    const ProgramWrite restoring(s, ProgramWrite::Reason::SystemLoad);
    if (job.blowerLists) {
        s.blowerLists = *job.blowerLists;
        s.blowerLists[s.currentSystem.column()].show(c);
    }
    if (job.kwShown)
        for (int stage = StageToggle::Low; stage <= StageToggle::High; ++stage)
            c.vbthp(stage)->setPressed((*job.kwShown)[stage]);
}

// A missing row was read as empty texts: its system opens empty, not with the previous job's.
void JobOpening::fillRecord(int column, const JobSystemRecord& record) {
    for (int field : openedFields())
        s.records.setField(field, column, record[field]);
}

void JobOpening::writeEditor(int column) {
    const auto field = [&](int n) { return s.records.field(n, column); };
    const auto box = [&](const BoxField& b) { c.fpdseer(b.box)->setText(field(b.field)); };
    for (int combo = L::FirstCombo; combo <= L::LastCombo; ++combo)
        c.cmbfuel(combo)->setText(field(combo));
    // System I and III have their EER and capacity written before the data sources.
    const bool ratingsFirst = column == 1 || column == 3;
    if (ratingsFirst) {
        box(L::EerBox);
        box(L::CapacityBox);
    }
    using U = UnitOption;
    for (int option : {U::OutdoorAri, U::OutdoorMfg, U::OutdoorManual, U::IndoorGama, U::IndoorMfg,
                       U::IndoorManual})
        if (field(L::SourceFields + option - L::FirstSource) == QLatin1String("True"))
            c.optunit(option)->setValue(true);
    box(L::FurnaceBoxes[3]); // SEER
    box(L::HspfBox);
    if (!ratingsFirst) {
        box(L::EerBox);
        box(L::CapacityBox);
    }
    box(L::SecondStageBox);
    box(L::SecondStageKwBox);
    for (int i = 0; i < 3; ++i)
        box(L::FurnaceBoxes[i]);
}

void JobOpening::comparisons(const JobRoi& roi) {
    ComparisonTable& t = s.comparisons;
    const auto fill = [&] {
        for (int n = 1; n <= 3; ++n) {
            const JobComparison& comparison = roi.comparisons[n - 1];
            t.setCell(6, n, comparison.fromSystem);
            t.setCell(7, n, comparison.toSystem);
            t.setCell(8, n, comparison.fromInstallationCost);
            t.setCell(9, n, comparison.toInstallationCost);
            t.setCell(10, n, comparison.fromOperatingCost);
            t.setCell(11, n, comparison.toOperatingCost);
        }
    };
    const auto ticks = [&] {
        for (int n = 1; n <= 3; ++n)
            t.setCell(5, n,
                      numbers::asNumber(roi.comparisons[n - 1].compare) != 0 ? QStringLiteral("1")
                                                                             : QStringLiteral("0"));
    };
    fill();
    c.fpdroi(RoiBox::IncomeRate)->setText(roi.incomeRate);
    c.fpdroi(RoiBox::LoanRate)->setText(roi.loanRate);
    ticks();

    c.fpccost(CostBox::OperatingFrom)->setText(t.cell(10, 1));
    c.fpccost(CostBox::OperatingTo)->setText(t.cell(11, 1));
    c.chkdata(DataCheck::Compare)->setValue(numbers::toInteger(numbers::asNumber(t.cell(5, 1))));
    // The tick's Click stores it into the comparison chosen on the tab, which the user may
    // have changed while the finder was shown: each comparison keeps its own.
    ticks();
    c.cmbcpr(ComparisonCombo::From)->setText(t.cell(6, 1));
    c.cmbcpr(ComparisonCombo::To)->setText(t.cell(7, 1));
    c.fpccost(CostBox::InstallationFrom)->setText(t.cell(8, 1));
    c.fpccost(CostBox::InstallationTo)->setText(t.cell(9, 1));
    s.currentComparison = 1;
    s.roiCosts = roi.costs;
}

} // namespace corvalith
