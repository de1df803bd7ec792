#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Builds the two search panels that lie over the system editor: Frame17 "Outdoor Unit" and
// Frame24 "Indoor Unit", hidden until their "Search" button shows them.
class SearchPanelLayout {
public:
    static QWidget* outdoor(MainWindowControls& controls);
    static QWidget* indoor(MainWindowControls& controls);
};

} // namespace corvalith
