/*
 * Refills the maker box from the furnace query for the source button that is on, reading the
 * database anew at each call.
 */
#include "mainwindow/IndoorMakerList.h"

#include "core/Error.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/UnitOption.h"
#include "selection/FurnaceQueries.h"

#include <optional>

namespace corvalith {

void IndoorMakerList::fill(MainWindowControls& c, DataFolderDatabases& databases) {
    std::optional<FurnaceSource> source;
    if (c.optunit(UnitOption::IndoorGama)->value())
        source = FurnaceSource::Gama;
    else if (c.optunit(UnitOption::IndoorManual)->value())
        source = FurnaceSource::Manual;
    ComboBox* box = c.cmbfuel(FuelCombo::IndoorMaker);
    // Cleared before the source is tested, so neither the early return nor a failed query keeps
    // the previous source's makers.
    box->clear();
    if (!source)
        return;
    try {
        box->addItems(FurnaceQueries(databases).makers(*source));
    } catch (const Error&) {
    }
}

} // namespace corvalith
