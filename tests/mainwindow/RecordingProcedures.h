#pragma once

#include "mainwindow/MainWindowBody.h"

#include <QList>

namespace corvalith {

// The window's procedures as the body carries them out, with the calls that the tests look
// at recorded: the equipment cascade, DoInit and the summary panel.
class RecordingProcedures : public MainWindowProcedures {
public:
    explicit RecordingProcedures(MainWindowBody& body) : b(body) {}

    QList<int> cascade; // cmbfuel Click indexes, in order
    int doInit = 0;
    int summaryRefreshes = 0;

    void CalcCost() override { b.CalcCost(); }
    void DoInit() override {
        ++doInit;
        b.DoInit();
    }
    void ROIcstcalc() override { b.ROIcstcalc(); }
    void POPsysoc() override { b.POPsysoc(); }
    void vbtoptClick(int index) override { b.vbtoptClick(index); }
    void vbtgrdClick(int index) override { b.vbtgrdClick(index); }
    void RefreshSystemSummary() override {
        ++summaryRefreshes;
        b.RefreshSystemSummary();
    }
    void cmbfuelClick(int index) override {
        cascade.append(index);
        b.cmbfuelClick(index);
    }
    void cmbfuelChange(int index) override { b.cmbfuelChange(index); }
    void optsysClick(int index) override { b.optsysClick(index); }
    void SystemE() override { b.SystemE(); }
    void System1() override { b.System1(); }
    void System2() override { b.System2(); }
    void System3() override { b.System3(); }
    void showConversionWindow() override { b.showConversionWindow(); }

private:
    MainWindowBody& b;
};

} // namespace corvalith
