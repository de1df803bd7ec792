#pragma once

namespace corvalith {

// What the main window calls of equipment selection: the equipment cascade of the system
// editor, the pickers, the COP toggles, the searches and rebates, and the summary panel.
class SelectionProcedures {
public:
    virtual ~SelectionProcedures() = default;

    virtual void cmbfuelClick(int index) = 0;
    virtual void cmbfuelChange(int index) = 0;
    virtual void optunitClick(int index) = 0;
    // Shows what the set data-source options show, as clicks of them all would: a slot switch
    // sets options without clicking one already set.
    virtual void showSetSources() = 0;
    // The user moved onto a data-source option (never for focus given by code).
    virtual void optunitGotFocus(int index) = 0;
    // The "Modulating Gas Furnace" box: the user moved onto it, the user changed it.
    virtual void fpbModGotFocus() = 0;
    virtual void fpbModChange() = 0;
    virtual void RefreshSystemSummary() = 0;

    // The outdoor unit type chosen: refills the makers, models and coils and loads the first unit.
    virtual void ExistingCase8() = 0;
    // The outdoor model chosen: loads its ratings and stage tables, refills the coils.
    virtual void ExistingCase9() = 0;
    // The outdoor maker chosen: refills the models and coils and loads the first unit.
    virtual void ExistingCase10() = 0;
    // Loads the ratings and stage tables of the outdoor unit shown (type, maker, model, coil).
    virtual void ExistingCase11() = 0;
    // Loads the furnace shown (fuel, source, maker, model) into the furnace boxes and fan type.
    virtual void ExistingCase14() = 0;
    virtual void vbthpClick(int index) = 0;
    // The calculation found the shown system's stage tables empty: rebuilds them and the
    // rating boxes for the outdoor unit on screen, keeping the coil chosen.
    virtual void ReloadOutdoorUnit() = 0;

    virtual void PopSearchAC() = 0;
    virtual void PopSearchHP() = 0;
    virtual void PopSearchGeoOpen() = 0;
    virtual void PopSearchGeoClosed() = 0;
    virtual void PopSearchFurn() = 0;
    virtual void PopRebates() = 0;
    virtual void ShowRebateValue() = 0;
    virtual void PopRebateValues() = 0;
    virtual void PopIndoorRebateValues() = 0;
    // The outdoor search type chosen; a result row of grid 0 (outdoor) or 1 (furnace) picked.
    virtual void opttypeClick(int index) = 0;
    virtual void vsflexunitClick(int index) = 0;
    // True while a search fills a result grid (it gives the message loop turns): the window
    // must not close under it.
    virtual bool searchRunning() const = 0;
};

} // namespace corvalith
