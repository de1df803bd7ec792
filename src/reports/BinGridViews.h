#pragma once

namespace corvalith {

struct MainWindowControls;

// The "Bin Analysis" tab's grid buttons: which bin grid or the $/MBTUH grid is shown, with
// its caption.
class BinGridViews {
public:
    explicit BinGridViews(MainWindowControls& controls) : c(controls) {}

    // 0 the cooling and 1 the heating bin grid of the system of gridTab's tab, 3 the $/MBTUH
    // grid; other indexes do nothing.
    void vbtgrdClick(int index);

private:
    MainWindowControls& c;
};

} // namespace corvalith
