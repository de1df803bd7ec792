#pragma once

namespace corvalith {

// The kinds of chart the chart control draws.
enum class ChartType { Bars2D, Bars3D, Lines2D, Lines3D, Pie2D };

// True for the kinds drawn by the projection painter.
constexpr bool isThreeDimensional(ChartType type) {
    return type == ChartType::Bars3D || type == ChartType::Lines3D;
}

} // namespace corvalith
