#pragma once

#include <QString>

namespace corvalith {

// The BTU content and captions that the gas and liquid unit options stand for.
struct GasUnit {
    double btuPerUnit;    // fpdopt(OptBox::GasBtu)
    QString priceCaption; // Label6
    QString btuCaption;   // Label10
};

struct LiquidUnit {
    double lpBtuPerUnit;   // fpdopt(OptBox::PropaneBtu)
    double oilBtuPerUnit;  // fpdopt(OptBox::OilBtu)
    QString lpCaption;     // Label7
    QString lpBtuCaption;  // Label11
    QString oilCaption;    // Label8
    QString oilBtuCaption; // Label12
};

class FuelUnits {
public:
    // By GasUnitOption; Error 9 for any other index.
    static GasUnit gas(int index);
    // By LiquidUnitOption; Error 9 for any other index.
    static LiquidUnit liquid(int index);
};

} // namespace corvalith
