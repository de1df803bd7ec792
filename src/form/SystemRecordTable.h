#pragma once

#include <QString>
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

} // namespace corvalith
