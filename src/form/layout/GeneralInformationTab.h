#pragma once

#include <QWidget>

namespace corvalith {

struct MainWindowControls;

// Tab "General Information": design conditions, fuel costs with their BTU values, the units
// of measurement, the utility list and "Set as Default".
class GeneralInformationTab : public QWidget {
    Q_OBJECT
public:
    GeneralInformationTab(MainWindowControls& controls, QWidget* parent = nullptr);

private:
    QWidget* designConditions(MainWindowControls& c);
    QWidget* fuelCosts(MainWindowControls& c);
    QWidget* units(MainWindowControls& c);
};

} // namespace corvalith
