#pragma once

#include "refdata/UnitBoxMap.h"
#include "refdata/UnitType.h"

#include <QStringList>
#include <vector>

namespace corvalith {

class ComboBox;
class Row;
class UnitTables;
struct UnitEditorControls;

// The equipment editor's lists and boxes: the window load, the cascade that a chosen list
// runs (fills the lists that follow it and shows the unit they name) and ClearFields.
class UnitListCascade {
public:
    UnitListCascade(UnitEditorControls& controls, UnitTables& tables);

    void load();
    // The cascade of list `index` (0 to 5); any other index does nothing.
    void cmbunitClick(int index);
    // Empties every number box.
    void ClearFields();

private:
    // A list takes the values only when there are some: then they replace its items and the
    // first becomes its text.
    static void fill(ComboBox* list, const QStringList& values);
    void makerFill(UnitType type);
    void outdoorFill(UnitType type);
    // Both show the unit they find, if any.
    void indoorFill(UnitType type);
    void recordPick(UnitType type);
    void unitShow(const Row& unit, UnitType type);
    void lowStageShow();
    void furnaceMode();
    void furnaceModelFill();
    void furnaceShow();
    void showMotor(bool variableSpeed);
    void showFields(const Row& row, const std::vector<UnitBoxField>& map);

    UnitEditorControls& c;
    UnitTables& m_tables;
};

} // namespace corvalith
