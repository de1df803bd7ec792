#pragma once

#include "data/Database.h"

#include <QString>
#include <QVariant>

namespace corvalith {

// Records the tests add to the equipment databases of their data folder.
namespace records {

// The 28 rating points: capacity `cap2` at 2 F rising by `capStep` per 5 F, power `kw2` rising
// by `kwStep`; the field names in the table's spelling ("c70" or "C70").
inline void ratingPoints(FieldValues& fields, double cap2, double capStep, double kw2,
                         double kwStep, const char* capacity = "c70", const char* power = "p70") {
    for (int i = 0; i < 14; ++i) {
        const QString t = QString::number(2 + 5 * i);
        fields.push_back({t + QLatin1String(capacity), QString::number(cap2 + capStep * i)});
        fields.push_back({t + QLatin1String(power), QString::number(kw2 + kwStep * i)});
    }
}

// An arihp record of data1.mdb; twoStage fills the second stage, cap2 its rating points
// (a "0" or "" 2C70 carries none).
inline FieldValues ariHeatPump(const QString& model, const QString& coil, const QVariant& cap2,
                               bool twoStage) {
    FieldValues f{{"mfg", "Sample Air Co."},
                  {"ODModel", model},
                  {"IDModel", coil},
                  {"CAPACITY", "30"},
                  {"SEER", "16"},
                  {"EER", "12.8"},
                  {"reference", "300100"},
                  {"hspf", "9.1"},
                  {"LO_CAP", "22"},
                  {"HI_CAP", "35"},
                  {"LO_COP", "2.5"},
                  {"HI_COP", "3.8"},
                  {"LO_CAP2", twoStage ? "15" : ""},
                  {"HI_CAP2", twoStage ? "24" : ""},
                  {"LO_COP2", twoStage ? "2.8" : ""},
                  {"HI_COP2", twoStage ? "4.1" : ""}};
    if (cap2.toString() == QLatin1String("22.5")) {
        ratingPoints(f, 22.5, 2, 2, 0.05, "C70", "P70");
    } else {
        f.push_back({"2C70", cap2});
        for (int t = 7; t <= 67; t += 5)
            f.push_back({QString::number(t) + QLatin1String("C70"), ""});
    }
    return f;
}

// A geodata record of data1.mdb with the same figures for every loop kind but those given.
inline FieldValues geothermal(const QString& maker, const QString& model, const QString& coil,
                              const FieldValues& figures) {
    FieldValues f{{"manu", maker}, {"Model", model}, {"IDModel", coil}, {"AHRI", "300001"}};
    for (const char* loop : {"WLHP", "GWHP", "GLHP"}) {
        const QString l = QLatin1String(loop);
        for (const auto& [stem, value] : {std::pair{"Ccap", "28"}, std::pair{"Ceer", "15"},
                                          std::pair{"Hcap", "30"}, std::pair{"COP", "4"}}) {
            f.push_back({QLatin1String(stem) + l, QLatin1String(value)});
            f.push_back({QLatin1String(stem) + l + QLatin1Char('2'), "0"});
        }
    }
    for (const auto& [name, value] : figures)
        for (auto& field : f)
            if (field.first == name)
                field.second = value;
    return f;
}

} // namespace records

} // namespace corvalith
