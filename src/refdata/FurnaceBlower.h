#pragma once

#include <QString>
#include <QVariant>

namespace corvalith {

// The blower class of a GAMA furnace from its electric share of the annual energy: 3.412 × EAE /
// (3.412 × EAE + 1000 × EF), where EAE is the annual auxiliary electric energy (kWh) and EF the
// annual fuel energy figure. A share of at most 0.027 means a variable-speed blower.
class FurnaceBlower {
public:
    static constexpr double VariableSpeedShare = 0.027;

    // Error 11 (6 for 0 / 0) when the sum is 0.
    static double share(double eae, double ef);
    static bool isVariableSpeed(double share) { return share <= VariableSpeedShare; }

    // The derived fields of a copied furnace: fan (the share's plain text, or null) and type
    // ("v" or "c"). A null or empty EAE or EF, or both 0, leave the share undefined: no fan,
    // type "c". A value that is not a number is Error 13 naming the model and the value.
    struct Fields {
        QVariant fan;
        QString type;
    };
    static Fields derive(const QVariant& eae, const QVariant& ef, const QString& model);
};

} // namespace corvalith
