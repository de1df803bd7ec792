/*
 * Reads default rows and pick lists from the data folder's databases and writes them into the
 * window's controls. Each step opens the databases it needs itself and copies rows out before
 * touching the controls. The default job is the longest step and depends on its order: units come
 * before temperatures, the state before its cities, and the city before the bin data. Errors pass
 * through to the caller except when the default city is not listed.
 */
#include "mainwindow/LoadDefaults.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "engine/Temperatures.h"
#include "form/AriCheck.h"
#include "form/CostBox.h"
#include "form/DataGrid.h"
#include "form/DisplayUnit.h"
#include "form/FanCheck.h"
#include "form/GridLayouts.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/MakerLists.h"
#include "form/OptBox.h"
#include "form/SeerBox.h"
#include "form/StartTemperatures.h"
#include "form/StationCombo.h"
#include "mainwindow/GeneralInformation.h"
#include "platform/ControlErrors.h"
#include "platform/Dialogs.h"

namespace corvalith {

namespace {
using Mode = Database::Mode;

// Keeps the order of the query, so the lists appear sorted as the SQL sorted them.
QStringList firstColumn(const std::vector<Row>& rows) {
    QStringList texts;
    for (const auto& row : rows)
        texts << row.text(0);
    return texts;
}

void setTexts(MainWindowControls& c, std::initializer_list<int> boxes, const QString& text) {
    for (int index : boxes)
        c.fpdopt(index)->setText(text);
}
} // namespace

LoadDefaults::LoadDefaults(MainWindowControls& controls, MainWindowState& state,
                           DataFolderDatabases& databases, GeneralInformation& generalInformation)
    : c(controls), s(state), m_databases(databases), m_generalInformation(generalInformation) {}

void LoadDefaults::correctionFactors() {
    Row row;
    {
        // The inner braces close the database before the boxes are written; row is declared
        // outside them because its values are needed afterwards. The other steps follow the same
        // pattern.
        auto db = m_databases.open(QStringLiteral("default.mdb"), Mode::ReadOnly);
        row = db.firstRow(QStringLiteral("SELECT * FROM \"settings\""));
    }
    const QString loss = row.text(QStringLiteral("cfactor"));
    // The same factor goes to the default's box and to the job's box, so a job starts from the
    // default and can then differ from it.
    c.fpdopt(OptBox::DefaultHeatLossCfactor)->setText(loss);
    c.fpdopt(OptBox::HeatLossCfactor)->setText(loss);
    const QString gain = row.text(QStringLiteral("cgfactor"));
    c.fpdopt(OptBox::DefaultHeatGainCfactor)->setText(gain);
    c.fpdopt(OptBox::HeatGainCfactor)->setText(gain);
}

void LoadDefaults::fanFlags() {
    Row row;
    {
        auto db = m_databases.open(QStringLiteral("motor.mdb"), Mode::ReadOnly);
        row = db.firstRow(QStringLiteral("SELECT * FROM \"fan\""));
    }
    // Only a stored value of exactly 1 ticks a box; 0, -1 or any other number clears it.
    for (const auto& [field, box] : FanCheck::MotorFileFields)
        c.chkfan(box)->setValue(row.number(QString::fromLatin1(field)) == 1 ? 1 : 0);
}

void LoadDefaults::motorDefaults() {
    std::vector<Row> ecm;
    Row conv;
    {
        auto db = m_databases.open(QStringLiteral("motor.mdb"), Mode::ReadOnly);
        ecm = db.rows(QStringLiteral("SELECT * FROM \"ecm\""));
        conv = db.firstRow(QStringLiteral("SELECT * FROM \"conv\""));
    }
    // Needed because ecm.front() below is undefined on an empty vector. Thrown before the grid is
    // laid out, so the grid is left as it was.
    if (ecm.empty())
        throw Error(ErrorNumber::NoCurrentRecord);
    Grid& grid = *c.vsfdata(DataGrid::EcmMotors);
    GridLayouts::ecmTable(grid);
    // The three boxes show the first table row, and the loop below adds that row to the grid again
    // with all the others.
    c.fpdseer(SeerBox::EcmCfm)->setText(ecm.front().text(QStringLiteral("cfm")));
    c.fpdseer(SeerBox::EcmWattsHalfInch)->setText(ecm.front().text(QStringLiteral("50static")));
    c.fpdseer(SeerBox::EcmWattsQuarterInch)->setText(ecm.front().text(QStringLiteral("25static")));
    // The tabs split the text into grid columns, so the order cfm, 50static, 25static, rec has to
    // agree with the columns that ecmTable lays out.
    for (const auto& row : ecm)
        grid.addItem(
            QStringList{row.text(QStringLiteral("cfm")), row.text(QStringLiteral("50static")),
                        row.text(QStringLiteral("25static")), row.text(QStringLiteral("rec"))}
                .join(QLatin1Char('\t')));
    c.fpdseer(SeerBox::MotorVolts)->setText(conv.text(QStringLiteral("volts")));
    c.fpdseer(SeerBox::MotorEfficiency)->setText(conv.text(QStringLiteral("eff")));
    c.fpdseer(SeerBox::MotorPowerFactor)->setText(conv.text(QStringLiteral("Pf")));
}

// Finds the entry without regard to case and selects the first match, so "OHIO" picks a listed
// "Ohio". The loop stops as soon as index is set. Text that is not listed throws instead of
// leaving the old choice standing, and the caller decides whether that matters.
void LoadDefaults::selectListEntry(int comboIndex, const QString& text) {
    ComboBox* combo = c.cmbbindata(comboIndex);
    const QStringList items = combo->items();
    int index = -1;
    for (int i = 0; i < items.size() && index < 0; ++i)
        if (items[i].compare(text, Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0)
        throw controlErrors::invalidPropertyValue(text);
    combo->setListIndex(index);
}

// Fills the station lists and the job boxes from the one default row in "location". That row is
// read once and used to the end of the method, while the weather database is opened three times:
// for the states, for the cities of the chosen state, and to confirm the chosen station.
void LoadDefaults::stationsAndDefaultJob() {
    std::vector<Row> states;
    Row job;
    {
        auto db = m_databases.open(QStringLiteral("wbin.mdb"), Mode::ReadOnly);
        states = db.rows(
            QStringLiteral("SELECT DISTINCT \"state\" FROM \"bindata\" ORDER BY \"state\""));
    }
    // Without any state there is nothing to select, so the step ends before the current list is
    // cleared.
    if (states.empty())
        throw Error(ErrorNumber::NoCurrentRecord);
    c.cmbbindata(StationCombo::State)->clear();
    c.cmbbindata(StationCombo::State)->addItems(firstColumn(states));
    {
        auto db = m_databases.open(QStringLiteral("default.mdb"), Mode::ReadOnly);
        job = db.firstRow(QStringLiteral("SELECT * FROM \"location\""));
    }

    // The units first, so the design temperatures are written in the unit just chosen.
    c.optTemp(numbers::toInteger(job.number(QStringLiteral("tempunit"))))->setValue(true);
    // The stored number is the button's own index: a gasunit of 1 turns on optGas(1).
    c.optGas(numbers::toInteger(job.number(QStringLiteral("gasunit"))))->setValue(true);
    c.optLiquid(numbers::toInteger(job.number(QStringLiteral("liquidunit"))))->setValue(true);
    // Not caught here: an unlisted state ends the whole step, because the city query below depends
    // on the state chosen.
    selectListEntry(StationCombo::State, job.text(QStringLiteral("state")));
    const auto unit = DisplayUnit::of(c);
    c.fpdopt(OptBox::CoolingDesign)
        ->setValue(engine::ToDisplayTemperature(job.text(QStringLiteral("outclg")), 0, unit));
    c.fpdopt(OptBox::HeatingDesign)
        ->setValue(engine::ToDisplayTemperature(job.text(QStringLiteral("outhtg")), 0, unit));
    const std::pair<const char*, int> prices[] = {
        {"summerkw", CostBox::SummerElectric}, {"winterkw", CostBox::WinterElectric},
        {"hpkw", CostBox::HeatPumpElectric},   {"natgas", CostBox::NaturalGas},
        {"lpgas", CostBox::Propane},           {"oil", CostBox::FuelOil}};
    // Copied as text, without a conversion to a number on the way.
    for (const auto& [field, box] : prices)
        c.fpccost(box)->setText(job.text(QString::fromLatin1(field)));
    const std::pair<const char*, int> btu[] = {{"watts", OptBox::ElectricBtu},
                                               {"therm", OptBox::GasBtu},
                                               {"lpgal", OptBox::PropaneBtu},
                                               {"oilgal", OptBox::OilBtu}};
    for (const auto& [field, box] : btu)
        setTexts(c, {box}, job.text(QString::fromLatin1(field)));
    // Kept in whole °F, shown in the unit just chosen.
    const std::pair<const char*, int> starts[] = {{"startAC", StartTemperatures::Cooling},
                                                  {"stophtg", StartTemperatures::Heating}};
    for (const auto& [field, box] : starts) {
        const QString stored = job.text(QString::fromLatin1(field));
        // An empty field clears the box rather than being converted, so a missing start
        // temperature stays blank and does not look like a real one.
        if (stored.isEmpty())
            c.fpdopt(box)->clear();
        else
            StartTemperatures::show(c, box, numbers::converted(stored));
    }
    c.chkari(AriCheck::ContinuousFanWatts)
        ->setValue(job.number(QStringLiteral("arimfg")) == 1 ? 1 : 0);

    std::vector<Row> cities;
    {
        auto db = m_databases.open(QStringLiteral("wbin.mdb"), Mode::ReadOnly);
        // Uses the state from the box rather than from the default row, so the query gets the
        // spelling of the list even if the defaults differ in case.
        cities = db.rows(QStringLiteral("SELECT \"city\" FROM \"bindata\" WHERE \"state\" = ? "
                                        "ORDER BY \"city\""),
                         {c.cmbbindata(StationCombo::State)->text()});
    }
    c.cmbbindata(StationCombo::City)->clear();
    c.cmbbindata(StationCombo::City)->addItems(firstColumn(cities));
    // The one failure that is handled here. After the message the method goes on, with the city
    // list filled for the user to choose from.
    try {
        selectListEntry(StationCombo::City, job.text(QStringLiteral("city")));
    } catch (const Error&) {
        Dialogs::instance().message(
            QStringLiteral("Sorry, the city set in your defaults is one we do not have bin data "
                           "for. Please select the closest available city."),
            MessageButtons::Ok, MessageIcon::Information);
    }
    std::optional<Row> station;
    {
        auto db = m_databases.open(QStringLiteral("wbin.mdb"), Mode::ReadOnly);
        station = db.firstRowIfAny(
            QStringLiteral("SELECT \"city\" FROM \"bindata\" WHERE \"state\" = ? AND \"city\" = ?"),
            {c.cmbbindata(StationCombo::State)->text(), c.cmbbindata(StationCombo::City)->text()});
    }
    // Bin data are loaded only when the state and city now in the boxes exist together in the
    // table. After an unlisted default city the pair may not exist, and the step then ends without
    // them.
    if (station)
        m_generalInformation.Popbindata();
}

void LoadDefaults::makerLists() {
    MakerLists::fill(c, m_databases);
}

bool LoadDefaults::noMakerConverted() {
    bool none = true;
    {
        auto db = m_databases.open(QStringLiteral("data1.mdb"), Mode::ReadOnly);
        none = !db.firstRowIfAny(QStringLiteral("SELECT \"mfg\" FROM \"ari\" UNION SELECT \"mfg\" "
                                                "FROM \"arihp\""));
    }
    auto db = m_databases.open(QStringLiteral("gasdata.mdb"), Mode::ReadOnly);
    return none && !db.firstRowIfAny(QStringLiteral("SELECT DISTINCT \"mfg\" FROM \"furn\""));
}

} // namespace corvalith
