#pragma once

// The real main window for the job Open and the imports: jobs entered through the editor from
// the sample data folder, calculated and saved through the window's own procedures, the
// finder's "Open", and the six rows of a job as the sqlcipher command-line tool prints them.
#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "engine/Temperatures.h"
#include "fixtures/ExternalTool.h"
#include "fixtures/FourSystemJob.h"
#include "fixtures/JobEntry.h"
#include "form/CostBox.h"
#include "form/CustomerBox.h"
#include "form/DataCheck.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/JobProcedures.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/RoiBox.h"
#include "form/SelectionProcedures.h"
#include "form/SummaryKeys.h"
#include "form/SystemOption.h"
#include "jobs/BinStations.h"
#include "jobs/JobSchema.h"
#include "jobs/JobStore.h"
#include "jobs/MainWindowJobs.h"
#include "mainwindow/BodyFixture.h"

#include <QComboBox>
#include <QProcess>
#include <QTest>
#include <functional>

namespace corvalith {

// One system slot of a fixture job, picked from the sample data folder's equipment.
struct SystemPick {
    int outdoorSource = 8; // optunit 8 ARI/MFG, 9 MFG, 12 Manual
    QString type;          // outdoor unit type
    QString maker;
    QString model;
    QString storedType;    // written over the type after the picks ("Water Loop Geothermal")
    QString mode;          // heat-pump mode
    int cutoff = -1;       // cmbManual position
    int indoorSource = 11; // optunit 11 GAMA, 10 MFG, 13 Manual/Electric
    QString fuel;
    QString furnaceMaker;
    QString furnaceModel;
};

struct FixtureJob {
    QString jobNumber;
    int tempUnit = 0;
    int gasUnit = 0;
    int liquidUnit = 0;
    std::array<SystemPick, 4> systems;
    QString customer;
    // Installation costs typed for comparison n (Existing to System n), then its Compare tick.
    std::array<std::pair<double, double>, 3> installation{};
    std::array<bool, 3> compare{};
    int station = 0; // 0 the worked example's, 1 Chicago, 2 Minneapolis
    double incomeRate = 4.5;
    double loanRate = 7.25;
};

struct OpenJobWindow : BodyFixture {
    OpenJobWindow() {
        world.dialogs().setFailTest(false);
        loaded = load();
    }
    ScriptedDialogs& dialogs() { return world.dialogs(); }
    JobProcedures& jobs() { return body().context().jobs(); }

    // Air conditioner with a GAMA gas furnace, two-stage ARI heat pump down to the economic
    // balance point with an electric furnace, two-stage manufacturer heat pump down to the
    // thermal balance point with a manufacturer gas furnace, manual geothermal with a manual
    // cut-off and an oil furnace.
    static FixtureJob fourSystemJob(const QString& jobNumber) {
        namespace names = engine::names;
        FixtureJob job;
        job.jobNumber = jobNumber;
        job.systems[0] = {8,  names::AirConditioner, "Sample Air Co.",     "SAC15-36",  {}, {}, -1,
                          11, names::NatGas,         "Sample Heating Co.", "SGF96-080V"};
        job.systems[1] = {
            8,  names::AirToAir, "Sample Air Co.",    "SHP18-36", {}, names::DownToEbp, -1,
            13, names::Electric, "Sample Manual Co.", "MAN-EL15"};
        job.systems[2] = {
            9,  names::AirToAir, "Sample Climate Works", "CWH-M36V", {}, names::DownToTbp, -1,
            10, names::NatGas,   "Sample Heating Co.",   "SHG80-M60"};
        job.systems[3] = {
            12, names::ClosedLoop, "Sample Manual Co.",  "MAN-GEO36", {}, names::ManualCutoff, 3,
            10, names::FuelOil,    "Sample Heating Co.", "SHO85-M100"};
        job.customer = QStringLiteral("Ada Brook");
        job.installation = {{{3000, 7500}, {3000, 9100}, {3000, 12800}}};
        job.compare = {true, true, false};
        return job;
    }

    // Picks the entry from the list as the user does; false when the list lacks it.
    bool pick(ComboBox* list, const QString& text) {
        const int index = int(list->items().indexOf(text));
        if (index < 0) {
            QStringList sources;
            for (int option = 8; option <= 13; ++option)
                sources << QString::number(c().optunit(option)->value());
            QStringList prompts;
            for (const auto& prompt : dialogs().prompts())
                prompts << prompt.text;
            qWarning().noquote() << text << "is not in" << list->items().join(", ") << "system"
                                 << s().currentSystem.column() << "sources" << sources.join(' ')
                                 << "fuel" << c().cmbfuel(FuelCombo::IndoorFuel)->text()
                                 << "prompts" << prompts.join(" | ");
            return false;
        }
        // A user's pick is a Click also when it is the entry shown.
        list->widget()->setCurrentIndex(index);
        emit list->widget()->activated(index);
        return true;
    }

    // The user's move onto a data source, which preloads its lists, and the click on it.
    void chooseSource(int option) {
        body().context().selection().optunitGotFocus(option);
        c().optunit(option)->setValue(true);
    }

    bool enterSystem(int column, const SystemPick& p) {
        c().optsys(column)->setValue(true);
        chooseSource(p.outdoorSource);
        if (!pick(c().cmbfuel(FuelCombo::OutdoorType), p.type))
            return false;
        if (!p.maker.isEmpty() && !(pick(c().cmbfuel(FuelCombo::OutdoorMaker), p.maker) &&
                                    pick(c().cmbfuel(FuelCombo::OutdoorModel), p.model)))
            return false;
        if (c().cmbfuel(FuelCombo::IndoorCoil)->count() > 0 &&
            !pick(c().cmbfuel(FuelCombo::IndoorCoil),
                  c().cmbfuel(FuelCombo::IndoorCoil)->items().last()))
            return false;
        if (!p.storedType.isEmpty())
            c().cmbfuel(FuelCombo::OutdoorType)->setText(p.storedType);
        if (!p.mode.isEmpty() && !pick(c().cmbfuel(FuelCombo::HeatPumpMode), p.mode))
            return false;
        if (p.cutoff >= 0)
            c().cmbManual->setListIndex(p.cutoff);
        chooseSource(p.indoorSource);
        // No list offers the manufacturer furnaces' makers: the maker is typed, then the fuel
        // lists its models.
        const bool typedMaker = p.indoorSource == 10;
        if (typedMaker)
            c().cmbfuel(FuelCombo::IndoorMaker)->setText(p.furnaceMaker);
        if (!pick(c().cmbfuel(FuelCombo::IndoorFuel), p.fuel))
            return false;
        if (p.furnaceMaker.isEmpty())
            return true;
        return (typedMaker || pick(c().cmbfuel(FuelCombo::IndoorMaker), p.furnaceMaker)) &&
               pick(c().cmbfuel(FuelCombo::IndoorModel), p.furnaceModel);
    }

    bool enter(const FixtureJob& job) {
        JobEntry entry(c(), s());
        c().optTemp(job.tempUnit)->setValue(true);
        engine::SystemInputs conditions = engine::worked::airConditionerGasFurnaceInputs();
        if (job.station == 1)
            conditions.stationHours = engine::worked::ChicagoIL;
        else if (job.station == 2)
            conditions.stationHours = engine::worked::MinneapolisMN;
        if (job.tempUnit == 1) {
            conditions.unit = engine::TemperatureUnit::Celsius;
            conditions.heatingDesignBox = QStringLiteral("-17.2");
            conditions.coolingDesignBox = QStringLiteral("33.9");
        }
        entry.generalInformation(conditions);
        c().optGas(job.gasUnit)->setValue(true);
        c().optLiquid(job.liquidUnit)->setValue(true);
        c().fpccost(CostBox::NaturalGas)->setValue(1.2);
        c().fpccost(CostBox::Propane)->setValue(2.45);
        c().fpccost(CostBox::FuelOil)->setValue(3.2);
        c().fpccost(CostBox::HeatPumpElectric)->setValue(0.095);
        c().fpdopt(OptBox::ElectricBtu)->setValue(3413);
        c().txtcust(CustomerBox::JobNumber)->setText(job.jobNumber);
        c().txtcust(CustomerBox::Name)->setText(job.customer);
        c().txtcust(CustomerBox::SalesConsultant)->setText(QStringLiteral("Lee"));
        c().txtcust(CustomerBox::Notes)->setText(QStringLiteral("Gate code 4411\nDog in yard"));
        c().fpddate->setText(QStringLiteral("03/05/2024"));
        for (int column = 0; column < 4; ++column)
            if (!enterSystem(column, job.systems[column]))
                return false;
        c().optsys(SystemOption::Existing)->setValue(true);
        for (int n = 3; n >= 1; --n) {
            c().optcomp(n - 1)->setValue(true);
            c().cmbcpr(0)->setListIndex(0);
            c().cmbcpr(1)->setListIndex(n);
            c().fpccost(CostBox::InstallationFrom)->setValue(job.installation[n - 1].first);
            c().fpccost(CostBox::InstallationTo)->setValue(job.installation[n - 1].second);
            c().chkdata(DataCheck::Compare)->setValue(job.compare[n - 1] ? 1 : 0);
        }
        c().fpdroi(RoiBox::IncomeRate)->setValue(job.incomeRate);
        c().fpdroi(RoiBox::LoanRate)->setValue(job.loanRate);
        return true;
    }

    void calculate() {
        c().vbtopt(OptButton::Calculate)->click();
        c().vbt1(0)->click();
    }

    // The job entered, calculated and saved: the state most tests open it from.
    bool enterCalculateAndSave(const FixtureJob& job) {
        if (!enter(job))
            return false;
        calculate();
        return save();
    }

    // SaveData through the window; true when the rows were written.
    bool save() {
        const bool stored =
            JobStore(world.dataFolder()).exists(c().txtcust(CustomerBox::JobNumber)->text());
        if (stored)
            dialogs().expectMessage(
                QStringLiteral("Job# already exists, Do you wish to update existing data?"),
                MessageAnswer::Yes);
        dialogs().expectMessage(stored ? QStringLiteral("Record Updated")
                                       : QStringLiteral("Record Added"));
        const qsizetype before = dialogs().failures().size();
        jobs().SaveData();
        if (!dialogs().allAnswered())
            qWarning().noquote() << dialogs().unanswered();
        return dialogs().allAnswered() && dialogs().failures().size() == before;
    }

    // "Open Project Data", the job's row selected, "Open"; `whileShown` runs while the finder
    // is shown, before the Open. True when the window shows the job afterwards.
    bool open(const QString& jobNumber, const std::function<void()>& whileShown = {}) {
        c().ActiveBar1->clickTool(QStringLiteral("mnuopen"));
        if (whileShown)
            whileShown();
        for (int row = 1; row < c().vsffind->rows(); ++row) {
            if (c().vsffind->text(row, 0) == jobNumber) {
                c().vsffind->setRowSelected(row, true);
                c().vbtclose(0)->click();
                return shows(jobNumber);
            }
        }
        return false;
    }

    // Whether the Open of the stored job went through: the finder closed, the load over, and
    // the Job#, the customer, the loads and every system's type and model those stored.
    bool shows(const QString& jobNumber) {
        const std::optional<Job> stored = JobStore(world.dataFolder()).load(jobNumber);
        if (!stored)
            return false;
        QStringList differences;
        const auto compare = [&](const QString& what, const QString& shown, const QString& kept) {
            if (shown != kept)
                differences << QStringLiteral("%1 \"%2\", stored \"%3\"").arg(what, shown, kept);
        };
        const JobLocation& l = stored->location;
        compare(QStringLiteral("Job#"), c().txtcust(CustomerBox::JobNumber)->text(), l.jobnumber);
        compare(QStringLiteral("customer"), c().txtcust(CustomerBox::Name)->text(), l.custname);
        compare(QStringLiteral("heat loss"), c().fpdopt(OptBox::HeatLoss)->text(), l.loss);
        compare(QStringLiteral("heat gain"), c().fpdopt(OptBox::HeatGain)->text(), l.gain);
        for (int column = 0; column < 4; ++column)
            for (int field : {8, 9})
                compare(QStringLiteral("record(%1,%2)").arg(field).arg(column),
                        s().records.field(field, column), stored->systems[column][field]);
        if (!c().fropen->isHidden())
            differences << QStringLiteral("the finder is still shown");
        if (s().JobLoadInProgress())
            differences << QStringLiteral("the load did not end");
        if (!differences.isEmpty())
            qWarning().noquote() << jobNumber << "not shown after the Open:"
                                 << differences.join(QStringLiteral("; "));
        return differences.isEmpty();
    }

    // The Open over a job typed on screen and never saved: its save question answered No.
    bool openDropping(const QString& jobNumber, const std::function<void()>& whileShown = {}) {
        dialogs().expectMessage(MainWindowJobs::SaveQuestion, MessageAnswer::No);
        return open(jobNumber, whileShown);
    }

    // The job's rows of the six tables as sqlcipher prints them, every value quoted by type.
    QString rowsOf(const QString& jobNumber) const {
        QString script = QStringLiteral(".mode insert\n");
        for (const QString& table : JobSchema::tables())
            script +=
                QStringLiteral("SELECT * FROM \"%1\" WHERE jobnumber = '%2' ORDER BY rowid;\n")
                    .arg(table, jobNumber);
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlcipher"), {world.dataFile(QStringLiteral("custdata.mdb"))});
        if (!sqlite.waitForStarted())
            return QStringLiteral("sqlcipher did not start");
        sqlite.write(script.toUtf8());
        sqlite.closeWriteChannel();
        sqlite.waitForFinished(60000);
        return QString::fromUtf8(sqlite.readAllStandardOutput() + sqlite.readAllStandardError());
    }

    // Every key of the job summary: the 128 of the job, the 27 of the comparisons.
    QStringList summary() const {
        QStringList values;
        const SettingsFile file = world.settings();
        for (const QString& key : SummaryKeys::jobSummaryKeys() + SummaryKeys::roiKeys())
            values << key + QLatin1Char('=') + file.read(SummaryKeys::section(), key);
        return values;
    }

    bool loaded = false;
};

} // namespace corvalith
