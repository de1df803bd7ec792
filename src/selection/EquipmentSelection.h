#pragma once

#include "mainwindow/form/SelectionProcedures.h"

#include <QString>
#include <memory>

namespace corvalith {

class CopToggle;
class OutdoorLoader;
class OutdoorPicker;
class SystemSummary;
struct FormContext;

// Equipment selection on the main window: the outdoor loaders and pickers, the "COP" toggles
// and the "System Information" panel. The combo and source events, the furnace loader, the
// searches and the rebates are not in yet and do nothing.
class EquipmentSelection : public SelectionProcedures {
public:
    explicit EquipmentSelection(const FormContext& context);
    ~EquipmentSelection() override;

    void cmbfuelClick(int) override {}
    void cmbfuelChange(int) override {}
    void optunitClick(int) override {}
    void RefreshSystemSummary() override;

    void ExistingCase8() override;
    void ExistingCase9() override;
    void ExistingCase10() override;
    void ExistingCase11() override;
    void ExistingCase14() override {}
    void vbthpClick(int index) override;
    void ReloadOutdoorUnit() override;

    void PopSearchAC() override {}
    void PopSearchHP() override {}
    void PopSearchGeoOpen() override {}
    void PopSearchGeoClosed() override {}
    void PopSearchFurn() override {}
    void PopRebates() override {}
    void ShowRebateValue() override {}
    void PopRebateValues() override {}
    void PopIndoorRebateValues() override {}

    // The part of a model text before its first "+" (an add-on such as "+CAP"); the whole
    // text when it holds none or begins with one.
    static QString FindModel(const QString& model);
    // "Use ARI/MFG Cont. Fan Watts" and the heat-pump mode into the Existing record.
    void ExistingData();

private:
    const FormContext& m_context;
    std::unique_ptr<CopToggle> m_toggle;
    std::unique_ptr<SystemSummary> m_summary;
    std::unique_ptr<OutdoorLoader> m_loader;
    std::unique_ptr<OutdoorPicker> m_picker;
};

} // namespace corvalith
