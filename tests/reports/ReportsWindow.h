#pragma once

#include "core/Clock.h"
#include "engine/SystemInputs.h"
#include "fixtures/RecordingRooms.h"
#include "fixtures/WindowTestFixture.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/ReportProcedures.h"
#include "form/RoiBox.h"
#include "form/SummaryKeys.h"
#include "form/SystemRecordLayout.h"
#include "mainwindow/MainWindowBody.h"
#include "reports/MadeComparisons.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTest>

namespace corvalith {

// A main window body on the window-test fixture's data folder and settings file, with helpers
// to set the costs a calculation leaves in the records, to type into boxes and to read the
// job summary.
struct ReportsWindow {
    ReportsWindow() {
        Clock::setFixedToday(QDate(2024, 3, 5));
        body.resize(1280, 800);
    }
    ~ReportsWindow() { Clock::setFixedToday(QDate()); }

    bool load() { return body.Load(&body); }
    MainWindowControls& c() { return body.controls(); }
    MainWindowState& s() { return body.state(); }
    ReportProcedures& reports() { return body.context().reports(); }
    ScriptedDialogs& dialogs() { return world.dialogs(); }

    // A system's annual cooling (field 49) and heating (48) cost and its two continuous-cycle
    // blower costs (52, 55), as a calculation leaves them. Costs come from equipment: a slot
    // with neither a unit nor a furnace is given an air conditioner.
    void setCosts(int column, const QString& cooling, const QString& heating,
                  const QString& fanHigh = QString(), const QString& fanConventional = QString()) {
        // A report takes the shown system from the editor, as a screen save stores it.
        const bool shown = column == s().currentSystem.column();
        if (MadeComparisons::hasNoEquipment(s().records, column)) {
            s().records.setField(FuelCombo::OutdoorType, column,
                                 QString(engine::names::AirConditioner));
            if (shown)
                c().cmbfuel(FuelCombo::OutdoorType)->setText(engine::names::AirConditioner);
        }
        const std::pair<BoxField, QString> costs[] = {
            {SystemRecordLayout::CoolingCostBox, cooling},
            {SystemRecordLayout::HeatingCostBox, heating},
            {SystemRecordLayout::EcmContinuousCostBox, fanHigh},
            {SystemRecordLayout::ConventionalContinuousCostBox, fanConventional}};
        for (const auto& [cost, text] : costs) {
            s().records.setField(cost.field, column, text);
            if (shown)
                c().fpccost(cost.box)->setText(text);
        }
    }

    // Shows the window on the "ROI" tab, so that its boxes take focus as they do for the user.
    bool showRoiTab() {
        if (!body.isVisible()) {
            body.show();
            body.activateWindow();
            if (!QTest::qWaitForWindowActive(&body))
                return false;
        }
        if (c().SSTab1->currentTab() != 5)
            c().SSTab1->setCurrentTab(5);
        return true;
    }
    // Types over a box's content as the user does, then leaves it for the income rate box.
    void type(InputBox* box, const QString& text) {
        QVERIFY(showRoiTab());
        box->editor()->setFocus();
        box->editor()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box->editor(), Qt::Key_Delete);
        else
            QTest::keyClicks(box->editor(), text);
        c().fpdroi(RoiBox::IncomeRate)->editor()->setFocus();
    }
    // Picks a system in cmbcpr(0) or (1) from its list as the user does: a Click, also when
    // it is the item shown.
    void pick(int combo, int system) {
        QComboBox* list = c().cmbcpr(combo)->widget();
        list->setCurrentIndex(system);
        emit list->activated(system);
    }
    void showComparison(int n) { c().optcomp(n - 1)->setValue(true); }

    QString key(const QString& name) const {
        return world.settings().read(SummaryKeys::section(), name);
    }

    WindowTestFixture world;
    RoomCalls calls;
    MainWindowBody body{world.dataFolder(), world.settingsPath(), recordingRooms(calls)};
};

} // namespace corvalith
