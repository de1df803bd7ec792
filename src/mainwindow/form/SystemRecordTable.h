#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace corvalith {

// Every editor input of the four systems as text, one column a system (0 Existing, 1 to 3
// System I to III), plus the outdoor (4) and indoor (5) copy buffers. Starts all empty.
class SystemRecordTable {
public:
    static constexpr int FieldCount = 80;
    static constexpr int ColumnCount = 6;
    static constexpr int OutdoorBuffer = 4;
    static constexpr int IndoorBuffer = 5;

    // Out-of-range field or column throws Error 9 "Subscript out of range".
    const QString& field(int field, int column) const;
    void setField(int field, int column, const QString& text);

    bool operator==(const SystemRecordTable&) const = default;

private:
    std::array<std::array<QString, FieldCount>, ColumnCount> m_cells;
};

// The five equipment pick lists a system keeps beside its record.
struct SavedPickLists {
    QStringList outdoorMakers; // cmbfuel(10)
    QStringList outdoorModels; // cmbfuel(9)
    QStringList coils;         // cmbfuel(11)
    QStringList indoorMakers;  // cmbfuel(15)
    QStringList indoorModels;  // cmbfuel(14)

    // The list of pick combo cmbfuel(combo), one of 10, 9, 11, 15 and 14; another is Error 9.
    QStringList& of(int combo);
    const QStringList& of(int combo) const;

    bool operator==(const SavedPickLists&) const = default;
};

} // namespace corvalith
