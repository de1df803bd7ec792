#pragma once

#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "form/FuelCombo.h"
#include "mainwindow/BodyFixture.h"
#include "selection/EquipmentSelection.h"

#include <QComboBox>
#include <QStringList>
#include <QtTest>
#include <functional>

namespace corvalith {

// A loaded main window on the real equipment selection, on a data folder laid with
// --converted; tests add the rows they need to its copy and call the members as the combo
// cascade does.
struct SelectionFixture : BodyFixture {
    // rooms: changes the rooms the window is built on (see BodyFixture::adjustRooms).
    explicit SelectionFixture(std::function<void(RoomFactories&, RoomCalls&)> rooms = {}) {
        adjustRooms = std::move(rooms);
        loaded = load();
    }

    SelectionProcedures& selection() { return body().context().selection(); }
    EquipmentSelection& equipment() { return dynamic_cast<EquipmentSelection&>(selection()); }

    void add(const char* file, const char* table, const FieldValues& fields) {
        DataFolderDatabases(world.dataFolder())
            .open(QLatin1String(file), Database::Mode::ReadWrite)
            .addRow(QLatin1String(table), fields);
    }
    void run(const char* file, const QString& sql) { execute(QLatin1String(file), sql); }

    // The outdoor unit on screen: its type, source option (8 ARI/MFG, 9 MFG, 12 Manual) and
    // texts, as a restore or the cascade leaves them.
    void show(const QString& type, int source, const QString& maker = QString(),
              const QString& model = QString(), const QString& coil = QString()) {
        c().optunit(source)->setValue(true);
        c().cmbfuel(FuelCombo::OutdoorType)->setText(type);
        c().cmbfuel(FuelCombo::OutdoorMaker)->setText(maker);
        c().cmbfuel(FuelCombo::OutdoorModel)->setText(model);
        c().cmbfuel(FuelCombo::IndoorCoil)->setText(coil);
    }

    // A pick from a combo's list as the user's ends: the entry chosen, then the list's
    // activation (Click only, also for the entry shown already).
    void pick(int combo, const QString& text) {
        QComboBox* list = c().cmbfuel(combo)->widget();
        const int position = list->findText(text, Qt::MatchExactly);
        QVERIFY2(position >= 0, qPrintable(text));
        list->setCurrentIndex(position);
        emit list->activated(position);
    }
    // What the room was asked to do, the panel refreshes left out.
    QStringList actions() const {
        QStringList names = calls.names;
        names.removeAll(QStringLiteral("RefreshSystemSummary"));
        return names;
    }
    void forget() {
        calls.names.clear();
        calls.cascade.clear();
        calls.copToggles.clear();
        calls.conversions.clear();
    }

    QString box(int index) { return c().fpdseer(index)->text(); }
    bool pressed(int toggle) { return c().vbthp(toggle)->isPressed(); }
    engine::StageTables& tables(SystemSlot system) { return s().stageTables(system); }
    QStringList items(int combo) { return c().cmbfuel(combo)->items(); }
    QString text(int combo) { return c().cmbfuel(combo)->text(); }

    bool loaded = false;
};

// COP from capacity and kW, or kW from capacity and COP, as the boxes get it.
inline QString perKw(double capacity, double divisor) {
    return numbers::plainText(capacity / (divisor * 3.413));
}

inline QStringList cellsOf(const engine::StageTable& table) {
    return QStringList(table.cells.begin(), table.cells.end());
}

inline QStringList notAvailable() {
    return QStringList(14, QStringLiteral("NA"));
}

} // namespace corvalith
