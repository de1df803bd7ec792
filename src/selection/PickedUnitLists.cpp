/*
 * Refills the maker, model and coil or furnace boxes to suit a unit whose names already stand in
 * them. Each public method reads the picked names, queries with them and hands the results to
 * list().
 */
#include "selection/PickedUnitLists.h"

#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "selection/OutdoorRows.h"
#include "selection/OutdoorUnit.h"

namespace corvalith {

PickedUnitLists::PickedUnitLists(MainWindowControls& controls, DataFolderDatabases& databases)
    : c(controls), m_outdoor(databases), m_furnaces(databases) {}

void PickedUnitLists::outdoor() {
    const std::optional<UnitKind> kind = OutdoorUnit::shownKind(c);
    // A text that names no type leaves all three lists as they were.
    if (!kind)
        return;
    const OutdoorRow& row = OutdoorRows::row(*kind, OutdoorUnit::sourceOf(*kind, c));
    // Maker and model are read before the first refill, so the queries use the picked names
    // whatever a refill does to the boxes.
    const QString maker = c.cmbfuel(FuelCombo::OutdoorMaker)->text();
    const QString model = c.cmbfuel(FuelCombo::OutdoorModel)->text();
    list(*c.cmbfuel(FuelCombo::OutdoorMaker), m_outdoor.makers(row));
    list(*c.cmbfuel(FuelCombo::OutdoorModel), m_outdoor.models(row, maker));
    list(*c.cmbfuel(FuelCombo::IndoorCoil),
         OutdoorQueries::coilsOf(m_outdoor.coilRecords(row, maker, model)));
}

void PickedUnitLists::furnace() {
    const QString maker = c.cmbfuel(FuelCombo::IndoorMaker)->text();
    list(*c.cmbfuel(FuelCombo::IndoorMaker), m_furnaces.makers(FurnaceSource::Gama));
    list(*c.cmbfuel(FuelCombo::IndoorModel), m_furnaces.models(FurnaceSource::Gama, maker));
}

// The shown text stays and chooses the item that holds it.
void PickedUnitLists::list(ComboBox& combo, const QStringList& items) {
    combo.clear();
    combo.addItems(items);
}

} // namespace corvalith
