#pragma once

#include "mainwindow/form/ReportProcedures.h"

namespace corvalith {

struct MainWindowControls;

// The comparisons until their room is built: no totals or comparisons yet; the grid buttons
// already show the bin grids and the $/MBTUH grid.
class DefaultReportProcedures : public ReportProcedures {
public:
    explicit DefaultReportProcedures(MainWindowControls& controls) : c(controls) {}

    void CalcCost() override {}
    void DoInit() override { CalcCost(); }
    void ROIcstcalc() override {}
    void POPsysoc() override {}
    void optcompClick(int) override {}
    void vbt1Click(int) override {}
    void vbtgrdClick(int index) override;

private:
    MainWindowControls& c;
};

} // namespace corvalith
