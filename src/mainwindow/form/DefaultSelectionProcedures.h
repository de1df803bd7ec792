#pragma once

#include "mainwindow/form/SelectionProcedures.h"

namespace corvalith {

struct FormContext;

// Equipment selection until its room is built: the cascade, searches and summary panel do
// nothing, and the outdoor reload finds no record.
class DefaultSelectionProcedures : public SelectionProcedures {
public:
    explicit DefaultSelectionProcedures(const FormContext& context) : m_context(context) {}

    void cmbfuelClick(int) override {}
    void cmbfuelChange(int) override {}
    void optunitClick(int) override {}
    void RefreshSystemSummary() override {}
    void ExistingCase8() override {}
    void ExistingCase9() override;
    void ExistingCase10() override {}
    void ExistingCase11() override {}
    void ExistingCase14() override {}
    void vbthpClick(int) override {}
    void PopSearchAC() override {}
    void PopSearchHP() override {}
    void PopSearchGeoOpen() override {}
    void PopSearchGeoClosed() override {}
    void PopSearchFurn() override {}
    void PopRebates() override {}
    void ShowRebateValue() override {}
    void PopRebateValues() override {}
    void PopIndoorRebateValues() override {}

private:
    const FormContext& m_context;
};

} // namespace corvalith
