#pragma once

#include "form/SelectionProcedures.h"

#include <QString>
#include <memory>

namespace corvalith {

class BlowerChoices;
class ComboEvents;
class CopToggle;
class EfficiencySearches;
class FailureReport;
class FurnaceLoader;
class FurnaceMakerChoice;
class HeatPumpControls;
class IndoorFuel;
class ModulatingBox;
class OutdoorLoader;
class OutdoorPicker;
class RebateSearches;
class ResultPicks;
class SearchGuard;
class SearchTypeChoice;
class SourceOptions;
class SourcePreload;
class SystemSummary;
struct FormContext;

// Equipment selection on the main window: the equipment combo and data-source events, the
// outdoor and furnace loaders and pickers, the blower choices, the "COP" toggles and the
// "System Information" panel, the efficiency and rebate searches and the picks of their
// results.
class EquipmentSelection : public SelectionProcedures {
public:
    explicit EquipmentSelection(const FormContext& context);
    ~EquipmentSelection() override;

    void cmbfuelClick(int index) override;
    void cmbfuelChange(int index) override;
    void optunitClick(int index) override;
    void showSetSources() override;
    void optunitGotFocus(int index) override;
    void fpbModGotFocus() override;
    void fpbModChange() override;
    void RefreshSystemSummary() override;

    void ExistingCase8() override;
    void ExistingCase9() override;
    void ExistingCase10() override;
    void ExistingCase11() override;
    void ExistingCase14() override;
    void vbthpClick(int index) override;
    void ReloadOutdoorUnit() override;

    void PopSearchAC() override;
    void PopSearchHP() override;
    void PopSearchGeoOpen() override;
    void PopSearchGeoClosed() override;
    void PopSearchFurn() override;
    void PopRebates() override;
    void ShowRebateValue() override;
    void PopRebateValues() override;
    void PopIndoorRebateValues() override;
    void opttypeClick(int index) override;
    void vsflexunitClick(int index) override;
    bool searchRunning() const override;
    // The open-loop search under its second name.
    void PopSearchGeoOpenRebates();

    // The part of a model text before its first "+" (an add-on such as "+CAP"); the whole
    // text when it holds none or begins with one.
    static QString FindModel(const QString& model);
    // "Use ARI/MFG Cont. Fan Watts" and the heat-pump mode into the Existing record.
    void ExistingData();

private:
    const FormContext& m_context;
    std::unique_ptr<FailureReport> m_failures;
    std::unique_ptr<CopToggle> m_toggle;
    std::unique_ptr<SystemSummary> m_summary;
    std::unique_ptr<OutdoorLoader> m_loader;
    std::unique_ptr<OutdoorPicker> m_picker;
    std::unique_ptr<FurnaceLoader> m_furnace;
    std::unique_ptr<IndoorFuel> m_fuel;
    std::unique_ptr<FurnaceMakerChoice> m_furnaceMaker;
    std::unique_ptr<HeatPumpControls> m_heatPumpControls;
    std::unique_ptr<BlowerChoices> m_blower;
    std::unique_ptr<ComboEvents> m_combos;
    std::unique_ptr<SourceOptions> m_sources;
    std::unique_ptr<SourcePreload> m_preload;
    std::unique_ptr<ModulatingBox> m_modulating;
    std::unique_ptr<SearchGuard> m_searchGuard;
    std::unique_ptr<EfficiencySearches> m_searches;
    std::unique_ptr<RebateSearches> m_rebates;
    std::unique_ptr<SearchTypeChoice> m_searchType;
    std::unique_ptr<ResultPicks> m_picks;
};

} // namespace corvalith
