/*
 * Fills the general page from database picks and converts it when a unit of measure changes. A
 * station pick writes the design temperatures and then loads the bin hours into the shared state;
 * a utility pick writes prices together with their BTU contents. The unit handlers rewrite shown
 * numbers so that they keep their meaning, which requires reading the old values before anything
 * is overwritten. Databases are opened read-only for each lookup. Writes to the design boxes also
 * set off the design box handling, so the order of reads and writes matters throughout.
 */
#include "mainwindow/GeneralInformation.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "engine/Temperatures.h"
#include "engine/WeatherBins.h"
#include "form/BalancePointText.h"
#include "form/CostBox.h"
#include "form/CutoffLabels.h"
#include "form/DisplayUnit.h"
#include "form/FuelUnits.h"
#include "form/GasUnitOption.h"
#include "form/LiquidUnitOption.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/ProgramWrite.h"
#include "form/StartTemperatures.h"
#include "form/StationCombo.h"
#include "form/SystemRecordLayout.h"
#include "form/TemperatureOption.h"
#include "form/UtilityList.h"
#include "mainwindow/BinGridTemperatures.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QScopeGuard>

namespace corvalith {

namespace {
const QString WeatherFile = QStringLiteral("wbin.mdb");

// A new unit's BTU content, with the price of the fuel carried over to the new unit: a BTU
// costs what it cost before, and so does the job. A price of a unit without BTU content
// cannot be carried over and stays.
void writeUnit(MainWindowControls& c, int priceBox, int btuBox, double btuPerUnit) {
    NumberBox* content = c.fpdopt(btuBox);
    NumberBox* price = c.fpccost(priceBox);
    // Must be read before the content box is overwritten below, as it is the only record of the
    // old unit.
    const double before = content->value();
    // The price scales with the content: 1.20 for a unit of 100000 BTU becomes 12.00 for one of
    // 1000000. An empty price stays empty, and an unchanged unit leaves the price without a
    // rewrite.
    if (!price->isEmpty() && before > 0 && btuPerUnit != before)
        price->setValue(price->value() * btuPerUnit / before);
    content->setValue(btuPerUnit);
}

const QString& stationQuery() {
    static const QString sql =
        QStringLiteral("SELECT * FROM \"bindata\" WHERE \"state\" = ? AND \"city\" = ?");
    return sql;
}
} // namespace

GeneralInformation::GeneralInformation(MainWindowControls& controls, MainWindowState& state,
                                       DataFolderDatabases& databases)
    : c(controls), s(state), m_databases(databases) {}

void GeneralInformation::connect() {
    // The handlers capture this object, so it must live as long as the controls can raise events.
    // The gas and liquid handlers ignore the index and look up the chosen button themselves.
    c.cmbbindata.connect(&ComboBox::clicked, [this](int index) { cmbbindataClick(index); });
    QObject::connect(c.lstutility, &UtilityList::clicked, c.lstutility,
                     [this] { lstutilityClick(); });
    c.optTemp.connect(&OptionButton::clicked, [this](int index) { optTempClick(index); });
    c.optGas.connect(&OptionButton::clicked, [this](int) { optGasClick(); });
    c.optLiquid.connect(&OptionButton::clicked, [this](int) { optLiquidClick(); });
}

void GeneralInformation::cmbbindataClick(int index) {
    // Errors from the whole pick, including the loading of the bin hours, end in the same message.
    // An index other than the two combos does nothing.
    try {
        if (index == StationCombo::State)
            statePick();
        else if (index == StationCombo::City)
            cityPick();
    } catch (const Error&) {
        pickFailed();
    }
}

void GeneralInformation::pickFailed() {
    Dialogs::instance().message(QStringLiteral("Please refresh Cities by selecting State first.."),
                                MessageButtons::Ok, MessageIcon::Critical);
}

void GeneralInformation::writeDesignTemperatures(double summer, double winter) {
    // The table holds °F, and both values are converted with one reading of the unit so that the
    // pair stays consistent.
    const auto unit = DisplayUnit::of(c);
    c.fpdopt(OptBox::CoolingDesign)->setValue(engine::ToDisplayTemperature(summer, 1, unit));
    c.fpdopt(OptBox::HeatingDesign)->setValue(engine::ToDisplayTemperature(winter, 1, unit));
}

void GeneralInformation::statePick() {
    std::vector<Row> rows;
    {
        // The block ends the database object's life before any control is written, so handlers set
        // off by those writes do not run with it open.
        auto db = m_databases.open(WeatherFile, Database::Mode::ReadOnly);
        rows = db.rows(QStringLiteral("SELECT * FROM \"bindata\" WHERE \"state\" = ? ORDER BY "
                                      "\"city\""),
                       {c.cmbbindata(StationCombo::State)->text()});
    }
    // Checked before the city list is cleared, so an unknown state leaves the old cities in place.
    if (rows.empty())
        throw Error(ErrorNumber::NoCurrentRecord);
    c.cmbbindata(StationCombo::City)->clear();
    // The rows are sorted by city, so the first row is also the entry selected below, and the
    // design temperatures belong to the city shown.
    writeDesignTemperatures(rows.front().number(QStringLiteral("summer")),
                            rows.front().number(QStringLiteral("winter")));
    for (const auto& row : rows)
        c.cmbbindata(StationCombo::City)->addItem(row.text(QStringLiteral("city")));
    // The city has to be selected before the hours are loaded, because Popbindata finds the
    // station by the texts of the two combos.
    c.cmbbindata(StationCombo::City)->setListIndex(0);
    Popbindata();
}

void GeneralInformation::cityPick() {
    // If the design temperatures fail with an Error, the hours are not loaded and the previous
    // station's hours remain.
    stationDesign();
    Popbindata();
}

void GeneralInformation::stationDesign() {
    Row row;
    {
        auto db = m_databases.open(WeatherFile, Database::Mode::ReadOnly);
        row = db.firstRow(stationQuery(), {c.cmbbindata(StationCombo::State)->text(),
                                           c.cmbbindata(StationCombo::City)->text()});
    }
    const double summer = row.number(QStringLiteral("summer"));
    // A summer temperature of 0 marks a station without design data. The message does not stop the
    // pick: the row's values are still written, and the user is asked to replace them.
    if (summer == 0)
        Dialogs::instance().message(
            QStringLiteral("Note: We do not currently have design data for this location. This "
                           "should be included in the next release. Until then, please make sure "
                           "to input the design temperatures used in calculating your heat loss "
                           "and heat gain."),
            MessageButtons::Ok, MessageIcon::Warning);
    writeDesignTemperatures(summer, row.number(QStringLiteral("winter")));
}

void GeneralInformation::Popbindata() {
    auto db = m_databases.open(WeatherFile, Database::Mode::ReadOnly);
    const auto row = db.firstRowIfAny(stationQuery(), {c.cmbbindata(StationCombo::State)->text(),
                                                       c.cmbbindata(StationCombo::City)->text()});
    // A station that is not in the table leaves both hour tables as they were.
    if (!row)
        return;
    for (int bin = 1; bin <= engine::BinCount; ++bin) {
        // The columns are named by temperature in steps of 5: bin 1 reads "-35", bin 8 reads "0"
        // and bin 30 reads "110".
        const QString column = QString::number(5 * bin - 40);
        s.binHours[bin] = numbers::toLong(numbers::converted(row->text(column)));
        // The same hours go into two tables with different bases: binHours starts at 1 and
        // stationHours at 0. Both must be filled together.
        s.stationHours[bin - 1] = s.binHours[bin];
    }
}

void GeneralInformation::lstutilityClick() {
    const QString name = c.lstutility->text();
    std::optional<Row> row;
    {
        auto db = m_databases.open(QStringLiteral("utility.mdb"), Database::Mode::ReadOnly);
        row = db.firstRowIfAny(
            QStringLiteral("SELECT * FROM \"utilitydata\" WHERE \"utility\" = ?"), {name});
    }
    // The list comes from the same table; a name gone since then changes nothing.
    if (!row)
        return;
    struct Price {
        const char* price;
        int priceBox;
        const char* btu;
        int btuBox;
    };
    // The three electric prices share one BTU column and one BTU box, so whichever of them is
    // present fills that box with the same number.
    const Price prices[] = {{"summercost", CostBox::SummerElectric, "watts", OptBox::ElectricBtu},
                            {"wintercost", CostBox::WinterElectric, "watts", OptBox::ElectricBtu},
                            {"hpcost", CostBox::HeatPumpElectric, "watts", OptBox::ElectricBtu},
                            {"natcost", CostBox::NaturalGas, "therm", OptBox::GasBtu},
                            {"lpcost", CostBox::Propane, "lpgal", OptBox::PropaneBtu},
                            {"oilcost", CostBox::FuelOil, "oilgal", OptBox::OilBtu}};
    for (const auto& p : prices) {
        const double price = row->number(QString::fromLatin1(p.price));
        // A price of 0 or less counts as not given, and then both the price and its BTU content
        // stay as the user has them.
        if (price > 0) {
            c.fpccost(p.priceBox)->setValue(price);
            // Written directly and not through writeUnit, which would rescale the price just taken
            // from the table.
            c.fpdopt(p.btuBox)->setValue(row->number(QString::fromLatin1(p.btu)));
        }
    }
}

void GeneralInformation::optTempClick(int index) {
    // Held until the method returns, so code that reacts to the writes below can tell a unit
    // switch from the user's typing.
    const ProgramWrite switching(s, ProgramWrite::Reason::UnitSwitch);
    // The start boxes still show the unit that was chosen before; their °F is read first,
    // since the station's design temperatures below raise the design box handling.
    const auto before = index == TemperatureOption::Fahrenheit
                            ? engine::TemperatureUnit::Celsius
                            : engine::TemperatureUnit::Fahrenheit;
    struct Start {
        int box;
        bool empty;
        double fahrenheit;
    };
    Start starts[] = {{StartTemperatures::Cooling, false, 0},
                      {StartTemperatures::Heating, false, 0}};
    for (Start& start : starts) {
        // Emptiness is remembered separately, because a number alone could not tell an empty start
        // box from a real temperature.
        start.empty = c.fpdopt(start.box)->isEmpty();
        start.fahrenheit = StartTemperatures::fahrenheit(c, start.box, before);
    }
    // The shown system's balance points are kept in °F too and shown in the unit: a box that
    // shows its record's degree shows that degree again.
    struct BalancePoint {
        NumberBox* box;
        QString fahrenheit;
    };
    std::array<BalancePoint, 2> points;
    const BoxField fields[] = {SystemRecordLayout::ThermalBalanceBox,
                               SystemRecordLayout::EconomicBalanceBox};
    for (int i = 0; i < 2; ++i) {
        NumberBox* box = c.fpdseer(fields[i].box);
        const QString& kept = s.records.field(fields[i].field, s.currentSystem.column());
        // The kept record degree is passed along with the shown text so that a rounded Celsius
        // display can lead back to the exact stored °F.
        points[i] = {box, BalancePointText::fahrenheit(box->text(), kept, before)};
    }
    // The station's design temperatures again, in the new unit. Its hours stay: they are the
    // same station's, and a calculation whose figures the switch keeps has folded them.
    if (!c.cmbbindata(StationCombo::City)->text().isEmpty()) {
        // A station that cannot be read is reported, but the switch goes on, so the remaining
        // boxes and labels still follow the new unit.
        try {
            stationDesign();
        } catch (const Error&) {
            pickFailed();
        }
    }
    if (index != TemperatureOption::Fahrenheit && index != TemperatureOption::Celsius)
        return;
    const bool fahrenheit = index == TemperatureOption::Fahrenheit;
    // The start boxes are set up for the new unit first, and only then receive their values.
    StartTemperatures::shape(c, fahrenheit ? engine::TemperatureUnit::Fahrenheit
                                           : engine::TemperatureUnit::Celsius);
    // The values come from the °F read at the top, not from the boxes, so switching back and forth
    // does not add up rounding: 65 °F shows as 18.3 °C and returns as 65.
    for (const Start& start : starts)
        if (!start.empty)
            StartTemperatures::show(c, start.box, start.fahrenheit);
    const engine::TemperatureUnit shown =
        fahrenheit ? engine::TemperatureUnit::Fahrenheit : engine::TemperatureUnit::Celsius;
    // An empty text means there is no balance point to show, and its box is left alone.
    for (const BalancePoint& point : points)
        if (!point.fahrenheit.isEmpty())
            point.box->setText(BalancePointText::of(point.fahrenheit, shown));
    BinGridTemperatures::show(c, before, shown);
    const QStringList texts = CutoffLabels::texts(fahrenheit ? engine::TemperatureUnit::Fahrenheit
                                                             : engine::TemperatureUnit::Celsius);
    // Only the texts change; the chosen position is what the calculation uses.
    for (int i = 0; i < texts.size() && i < c.cmbManual->count(); ++i)
        c.cmbManual->widget()->setItemText(i, texts[i]);
    // Label42 names the chosen unit and Label43 the other one, so the two always swap together.
    c.Label42->setText(fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C"));
    c.Label43->setText(fahrenheit ? QStringLiteral("°C") : QStringLiteral("°F"));
    // Fahrenheit is shown in whole degrees and Celsius with one decimal, in the design boxes and
    // their echoes alike. The two pairs therefore take opposite settings: 92 °F stands beside 33.3
    // °C.
    c.fpdopt(OptBox::HeatingDesign)->setDecimals(fahrenheit ? 0 : 1);
    c.fpdopt(OptBox::CoolingDesign)->setDecimals(fahrenheit ? 0 : 1);
    c.fpdopt(OptBox::HeatingDesignOtherUnit)->setDecimals(fahrenheit ? 1 : 0);
    c.fpdopt(OptBox::CoolingDesignOtherUnit)->setDecimals(fahrenheit ? 1 : 0);
}

void GeneralInformation::optGasClick() {
    // The loop relies on the option indexes being consecutive from the first to the last unit.
    // With no button chosen, nothing changes.
    for (int index = GasUnitOption::Therm; index <= GasUnitOption::Gigajoule; ++index) {
        if (c.optGas(index)->value()) {
            const GasUnit unit = FuelUnits::gas(index);
            // The content and price are converted before the captions change, and the return ends
            // the search at the first chosen button.
            writeUnit(c, CostBox::NaturalGas, OptBox::GasBtu, unit.btuPerUnit);
            c.Label6->setText(unit.priceCaption);
            c.Label10->setText(unit.btuCaption);
            return;
        }
    }
}

void GeneralInformation::optLiquidClick() {
    for (int index = LiquidUnitOption::Gallon; index <= LiquidUnitOption::Liter; ++index) {
        if (c.optLiquid(index)->value()) {
            const LiquidUnit unit = FuelUnits::liquid(index);
            // One liquid unit governs both propane and fuel oil, but each has its own BTU content,
            // so each price is carried over by its own ratio.
            writeUnit(c, CostBox::Propane, OptBox::PropaneBtu, unit.lpBtuPerUnit);
            writeUnit(c, CostBox::FuelOil, OptBox::OilBtu, unit.oilBtuPerUnit);
            c.Label7->setText(unit.lpCaption);
            c.Label11->setText(unit.lpBtuCaption);
            c.Label8->setText(unit.oilCaption);
            c.Label12->setText(unit.oilBtuCaption);
            return;
        }
    }
}

} // namespace corvalith
