#pragma once

#include <QString>
#include <optional>

namespace corvalith {

// The furnace figures worked out rather than read: no widgets, no database.
class FurnaceFigures {
public:
    // Whether a GAMA furnace's blower counts as variable-speed: its electricity (eae, kWh a
    // year) at most 2.7 % of its total energy (ef, million BTU a year). Texts are read by their
    // leading number; 0 for either is false.
    static bool GAMAIsVar(const QString& eae, const QString& ef);
    // The AFUE tier: "1" from 90, "2" from 92, "3" from 94, "" below 90.
    static QString afueTier(double afue);
    // The type of furn in furnace.mdb for a fuel: "Electric", "Gas" for the two gases, else
    // "Oil".
    static QString furnaceTypeOf(const QString& fuel);
    // The first-stage kW of an electric furnace for the design heat loss (BTU/h): the quotient
    // by 3413 rounded up.
    static double electricKw(double heatLoss);
};

} // namespace corvalith
