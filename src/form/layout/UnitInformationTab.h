#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Tab "Unit Information": the system slot options, the system editor in "Current System",
// the "System Information" panel, "Calculate", and the search panels over the editor.
class UnitInformationTab : public QWidget {
    Q_OBJECT
public:
    UnitInformationTab(MainWindowControls& controls, QWidget* parent = nullptr);
};

} // namespace corvalith
