#pragma once

#include "data/Database.h"

#include <QString>
#include <QVariant>

namespace corvalith {

// Furnace records the tests add to the equipment databases of their data folder.
namespace records {

// A furn record of gasdata.mdb (every column text).
inline FieldValues gamaFurnace(const QString& maker, const QString& model, const QVariant& afue,
                               const QVariant& first, const QVariant& second,
                               const QVariant& eae = "720", const QVariant& ef = "41.5",
                               const QVariant& reference = "50100") {
    return {{"mfg", maker},     {"Model", model}, {"modulate", "0"}, {"1stage", first},
            {"2stage", second}, {"afue", afue},   {"input", "60"},   {"reference", reference},
            {"pe", "400"},      {"eae", eae},     {"ef", ef},        {"fan", QVariant()},
            {"type", "c"}};
}

// A furn record of furnace.mdb with a conventional blower's watts, or a variable-speed
// blower's at 1.5 to 3 tons.
inline FieldValues mfgFurnace(const QString& maker, const QString& model, const QString& type,
                              const QVariant& fan, const QVariant& afue = 95) {
    FieldValues f{{"mfg", maker},    {"model", model},  {"type", type},  {"afue", afue},
                  {"1stage", 60000}, {"2stage", 80000}, {"modulate", 1}, {"fan", fan},
                  {"htgcfm", 410},   {"clgcfm", 520},   {"clgcont", 300}};
    if (fan.toString() == QLatin1String("v")) {
        const char* sizes[] = {"15", "20", "25", "30"};
        for (int i = 0; i < 4; ++i) {
            f.push_back({QLatin1String(sizes[i]) + QLatin1String("cfm"), 100 * (i + 1)});
            f.push_back({QLatin1String(sizes[i]) + QLatin1String("cont"), 10 * (i + 1)});
        }
    }
    return f;
}

// A furn record of manualdata.mdb.
inline FieldValues manualFurnace(const QString& maker, const QString& model, const QVariant& afue,
                                 const QVariant& first, const QVariant& second) {
    return {{"mfg", maker},    {"ODModel", model}, {"AFUE", afue},
            {"1stage", first}, {"2stage", second}, {"Type", "NA"}};
}

} // namespace records

} // namespace corvalith
