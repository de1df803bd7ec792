#pragma once

namespace corvalith {

class Chart;
class ComparisonTable;
struct MainWindowControls;

// The ROI chart's bars: the ticked interest rates first, then the ROI of each comparison made.
// Its visibility is left as it is.
class RoiChart {
public:
    // Into the "ROI" tab's chart.
    static void draw(MainWindowControls& controls, const ComparisonTable& comparisons);
    // The same bars into another chart (the ROI report's).
    static void draw(Chart& chart, const MainWindowControls& controls,
                     const ComparisonTable& comparisons);
    // No bars in the "ROI" tab's chart.
    static void clear(MainWindowControls& controls);
};

} // namespace corvalith
