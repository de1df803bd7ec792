#pragma once

#include <QString>
#include <array>

namespace corvalith {

// The three comparisons of the "ROI" tab as text cells: rows 0 to 11 by comparisons 1 to 3
// (row 5 the Compare flag, 6/7 the system names, 8/9 installation, 10/11 operating costs).
class ComparisonTable {
public:
    static constexpr int RowCount = 12;
    static constexpr int ComparisonCount = 3;

    // comparison is 1 to 3; out of range throws Error 9.
    const QString& cell(int row, int comparison) const;
    void setCell(int row, int comparison, const QString& text);

private:
    std::array<std::array<QString, RowCount>, ComparisonCount> m_cells;
};

// Whole-dollar costs of the four systems: 0 to 3 operating, 4 to 7 installation.
using RoiCostTable = std::array<qint32, 8>;

} // namespace corvalith
