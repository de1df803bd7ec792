/*
 * Fills the editor's lists from the equipment tables and shows the unit that their texts name.
 * Each fill reads the texts of the lists before it, so the order is maker, outdoor unit, indoor
 * unit, then the figures; for a furnace it is maker, model, figures. A query that finds nothing
 * leaves its list as it was, and the next step works with that old text. The controls themselves
 * hold the state between clicks; the class keeps only references to them and to the tables.
 */
#include "refdata/UnitListCascade.h"

#include "core/Numbers.h"
#include "data/Row.h"
#include "refdata/UnitEditorControls.h"
#include "refdata/UnitTables.h"

namespace corvalith {

namespace {

using enum UnitEditorControls::List;

// The counterpart of UnitEntry::fan, which writes "v" or "m"; a text other than "v" counts as
// multi-speed.
bool isVariableSpeed(const Row& row) {
    return row.text(QStringLiteral("fan")) == QLatin1String("v");
}

// A stored figure into its box. Text that is not a number shows its leading number, as every
// reader of the tables takes it, so one odd entry does not stop the show.
void showStored(NumberBox* box, const QVariant& value) {
    if (value.isNull()) {
        box->clear();
        return;
    }
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong) {
        box->setValue(value.toDouble());
        return;
    }
    const QString text = value.toString();
    // Blank text is sorted out before the conversion, which would turn it into 0. Numeric text
    // goes in as it is, while "12a" is shown as 12.
    if (text.trimmed().isEmpty())
        box->clear();
    else if (numbers::isNumeric(text))
        box->setText(text);
    else
        box->setValue(numbers::asNumber(text));
}

} // namespace

UnitListCascade::UnitListCascade(UnitEditorControls& controls, UnitTables& tables)
    : c(controls), m_tables(tables) {}

void UnitListCascade::ClearFields() {
    for (int index : c.fpdseer.indexes())
        c.fpdseer(index)->setText(QString());
}

void UnitListCascade::load() {
    c.cmbunit(Fuel)->setEnabled(false);
    ClearFields();
    // Each call depends on the maker or model text the one before it has set; the last also shows
    // the first unit.
    makerFill(UnitType::AirConditioner);
    outdoorFill(UnitType::AirConditioner);
    indoorFill(UnitType::AirConditioner);
}

void UnitListCascade::cmbunitClick(int index) {
    // This is the state for coils and heat pumps; furnaceMode turns both settings round on the
    // furnace paths.
    c.cmbunit(Outdoor)->setEnabled(true);
    c.cmbunit(Fuel)->setEnabled(false);
    if (index < Maker || index > Fuel)
        return;
    ClearFields();
    // Fuel counts as a furnace choice whatever the Type list says, so it is handled before the
    // type is read.
    if (index == Fuel) {
        furnaceMode();
        makerFill(UnitType::Furnace);
        furnaceModelFill();
        furnaceShow();
        return;
    }
    const UnitType type = unitTypeOf(c.cmbunit(Type)->text());
    if (type == UnitType::Other)
        return;
    if (type == UnitType::Furnace) {
        switch (index) {
        case Type:
            furnaceMode();
            makerFill(type);
            furnaceModelFill();
            furnaceShow();
            break;
        case Maker:
            furnaceMode();
            furnaceModelFill();
            furnaceShow();
            break;
        case Indoor:
            furnaceMode();
            furnaceShow();
            break;
        default:
            break;
        }
        return;
    }
    // A choice refills the lists after it: Type runs all three fills, Maker the last two, Outdoor
    // only the indoor one. An indoor pick refills nothing and looks up the one unit.
    switch (index) {
    case Type:
        makerFill(type);
        [[fallthrough]];
    case Maker:
        outdoorFill(type);
        [[fallthrough]];
    case Outdoor:
        indoorFill(type);
        break;
    case Indoor:
        recordPick(type);
        break;
    default:
        break;
    }
    // Comes last because it looks up the low stage by the outdoor and indoor texts that the fills
    // have just settled.
    if (type == UnitType::HeatPump)
        lowStageShow();
}

void UnitListCascade::fill(ComboBox* list, const QStringList& values) {
    if (values.isEmpty())
        return;
    list->clear();
    list->setText(values.first());
    list->addItems(values);
}

void UnitListCascade::makerFill(UnitType type) {
    fill(c.cmbunit(Maker), m_tables.makers(type, furnaceFuelWord(c.cmbunit(Fuel)->text())));
}

void UnitListCascade::outdoorFill(UnitType type) {
    fill(c.cmbunit(Outdoor), m_tables.outdoorModels(type, c.cmbunit(Maker)->text()));
}

void UnitListCascade::indoorFill(UnitType type) {
    const std::vector<Row> units =
        m_tables.indoorUnits(type, c.cmbunit(Maker)->text(), c.cmbunit(Outdoor)->text());
    if (units.empty())
        return;
    QStringList models;
    models.reserve(qsizetype(units.size()));
    for (const Row& unit : units)
        models.append(unit.text(QStringLiteral("IDModel")));
    fill(c.cmbunit(Indoor), models);
    // The fill has made the first model the list's text, so the first row is the unit to show.
    unitShow(units.front(), type);
}

void UnitListCascade::recordPick(UnitType type) {
    const std::optional<Row> unit = m_tables.unit(
        type, c.cmbunit(Maker)->text(), c.cmbunit(Outdoor)->text(), c.cmbunit(Indoor)->text());
    if (!unit)
        return;
    unitShow(*unit, type);
    // The list takes over the model text as the table stores it.
    if (type == UnitType::AirConditioner)
        c.cmbunit(Indoor)->setText(unit->text(QStringLiteral("IDModel")));
}

void UnitListCascade::showFields(const Row& row, const std::vector<UnitBoxField>& map) {
    for (const UnitBoxField& entry : map)
        showStored(c.fpdseer(entry.box), row.value(entry.field));
}

void UnitListCascade::showMotor(bool variableSpeed) {
    c.cmbunit(Motor)->setText(variableSpeed ? QStringLiteral("Variable")
                                            : QStringLiteral("Multi-Speed"));
}

// The row's own fan field, not the motor list, decides which blower boxes are filled. The boxes of
// the other kind stay as ClearFields left them.
void UnitListCascade::unitShow(const Row& unit, UnitType type) {
    const bool variableSpeed = isVariableSpeed(unit);
    if (type == UnitType::HeatPump)
        showFields(unit, UnitBoxMap::ratingPoints(false));
    showMotor(variableSpeed);
    showFields(unit, UnitBoxMap::coilFigures(variableSpeed));
}

void UnitListCascade::lowStageShow() {
    const std::optional<Row> low = m_tables.unitByModels(
        UnitTables::LowStages, c.cmbunit(Outdoor)->text(), c.cmbunit(Indoor)->text());
    // The loop runs even when there is no low stage, so its 28 boxes come out empty rather than
    // keep another unit's ratings.
    for (const UnitBoxField& entry : UnitBoxMap::ratingPoints(true)) {
        if (low)
            showStored(c.fpdseer(entry.box), low->value(entry.field));
        else
            c.fpdseer(entry.box)->clear();
    }
}

// A furnace has no outdoor unit and is looked up by maker and the text of the Indoor list, so
// Outdoor is emptied and locked.
void UnitListCascade::furnaceMode() {
    c.cmbunit(Outdoor)->setEnabled(false);
    c.cmbunit(Outdoor)->setText(QString());
    c.cmbunit(Fuel)->setEnabled(true);
}

void UnitListCascade::furnaceModelFill() {
    fill(c.cmbunit(Indoor), m_tables.furnaceModels(c.cmbunit(Maker)->text(),
                                                   furnaceFuelWord(c.cmbunit(Fuel)->text())));
}

void UnitListCascade::furnaceShow() {
    const std::optional<Row> furnace =
        m_tables.furnace(c.cmbunit(Maker)->text(), c.cmbunit(Indoor)->text());
    if (!furnace)
        return;
    const bool variableSpeed = isVariableSpeed(*furnace);
    showMotor(variableSpeed);
    showFields(*furnace, UnitBoxMap::furnaceFigures(variableSpeed));
}

} // namespace corvalith
