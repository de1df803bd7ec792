#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Tab "Outdoor System" of the system editor: source, type, maker, model, coil, cooling
// ratings and the heat-pump ratings of "Additional Heat Pump Info".
class OutdoorSystemPage : public QWidget {
    Q_OBJECT
public:
    OutdoorSystemPage(MainWindowControls& controls, QWidget* parent = nullptr);

private:
    QWidget* heatPumpInfo(MainWindowControls& c);
    QWidget* ratingTab(MainWindowControls& c, bool high);
};

} // namespace corvalith
