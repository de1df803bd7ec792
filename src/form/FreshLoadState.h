#pragma once

#include "form/ComparisonTable.h"
#include "form/SavedPickLists.h"
#include "form/SystemRecordTable.h"

#include <QMap>
#include <QStringList>
#include <array>

namespace corvalith {

// What the main window's load left in the job's tables: the screen stored into the four
// system records with their pick lists, and the comparisons. An Open starts from it, so
// nothing of the job shown before reaches the opened one.
struct FreshLoadState {
    SystemRecordTable records;
    std::array<SavedPickLists, 4> pickLists;
    ComparisonTable comparisons;
    RoiCostTable roiCosts{};
    int currentComparison = 0;
    // The lists of the system editor's combos that an Open's steps may leave alone (cmbfuel by
    // index): they then hold the fresh load's, never the job's shown before.
    QMap<int, QStringList> comboItems;
};

} // namespace corvalith
