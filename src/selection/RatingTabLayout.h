#pragma once

#include <QString>

namespace corvalith {

struct MainWindowControls;

// The two layouts of the heat-pump rating tabs "Low" and "High": two air-source rows (17 and
// 47 F) with the kW or the COP box of each as the stage's toggle chooses, or the one
// geothermal rating row.
class RatingTabLayout {
public:
    explicit RatingTabLayout(MainWindowControls& controls) : c(controls) {}

    void airSource();
    // caption: the entering-water temperature of the rating ("32", "50", "68").
    void geothermal(const QString& caption);

private:
    MainWindowControls& c;
};

} // namespace corvalith
