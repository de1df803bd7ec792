/*
 * Pairs master columns with working columns and says in which form each value is copied. The air
 * conditioner and furnace maps are written out as literals, while the heat pump and geodata maps
 * are assembled by helpers, since many of their column names follow a pattern. Each accessor keeps
 * its map in a function static, built on the first call and handed out by const reference
 * afterwards. Target and source stand together in one entry, so the order of the entries does not
 * affect which value goes where.
 */
#include "refdata/ConversionFieldMaps.h"

namespace corvalith {

namespace {

constexpr CopyForm T = CopyForm::Text;
constexpr CopyForm E = CopyForm::EmptyText;

// The heat pumps' ratings at 2, 7, ... 67 °F: capacities "2C70" ..., then powers "2P70" ...
void perBinRatings(std::vector<FieldCopy>& fields) {
    // Each letter gives 14 names, (67 - 2) / 5 + 1, so 28 fields are added, from "2C70" to
    // "67P70". The column is called the same on both sides, and a null rating becomes the empty
    // text.
    for (const char* quantity : {"C", "P"})
        for (int degrees = 2; degrees <= 67; degrees += 5) {
            const QString name =
                QString::number(degrees) + QLatin1String(quantity) + QStringLiteral("70");
            fields.push_back({name, name, E});
        }
}

// Heating ratings shared by HPMain and HPCoil, after their first fields.
void heatingRatings(std::vector<FieldCopy>& fields) {
    // Target and source names differ for the COP fields: HI_COP is read from HI_COEF. The four
    // targets ending in 2 turn null into the empty text; the other four keep it null.
    const FieldCopy ratings[] = {
        {"HI_CAP", "HI_CAP", T},   {"HI_COP", "HI_COEF", T},   {"LO_CAP", "LO_CAP", T},
        {"LO_COP", "LO_COEF", T},  {"HI_CAP2", "HI_CAP2", E},  {"HI_COP2", "HI_COEF2", E},
        {"LO_CAP2", "LO_CAP2", E}, {"LO_COP2", "LO_COEF2", E},
    };
    fields.insert(fields.end(), std::begin(ratings), std::end(ratings));
}

CopyMap makeHpMain() {
    // Mind the two orders: a CopyMap names the source table first and then the target, but a field
    // entry names the target column first and then the source.
    CopyMap map{"HPMain", "arihp", {}};
    map.fields = {{"mfg", "MFR1", T},          {"ODModel", "CONDMODEL", T},
                  {"IDModel", "COILMODEL", T}, {"CAPACITY", "CAPACITY", T},
                  {"SEER", "SEER", T},         {"EER", "EER", T},
                  {"reference", "refno", T},   {"hspf", "HI_hspf", T}};
    heatingRatings(map.fields);
    map.fields.push_back({"coilmfg", "MFR1", T}); // the row's own maker
    perBinRatings(map.fields);
    return map;
}

// Here mfg is the condenser's maker and coilmfg the coil's, from two different columns; makeHpMain
// fills both from MFR1.
CopyMap makeHpCoil() {
    CopyMap map{"HPCoil", "arihp", {}};
    map.fields = {{"mfg", "condmfr", T},       {"ODModel", "condmodel", T},
                  {"IDModel", "COILMODEL", T}, {"CAPACITY", "CAPACITY", T},
                  {"SEER", "SEER", T},         {"EER", "eer", T},
                  {"reference", "refno", T}};
    heatingRatings(map.fields);
    map.fields.push_back({"coilmfg", "mfr1", T});
    perBinRatings(map.fields);
    return map;
}

CopyMap makeGeodata() {
    CopyMap map{"geodata", "geodata", {}};
    for (const char* name :
         {"manu", "trade", "Model", "IDModel", "AHRI", "MS", "AHRIType", "Cltax", "Oltax"})
        map.fields.push_back({name, name, T});
    // 2 stages, 3 applications and 6 quantities give 36 names, from "CcapWLHP" to "HflowGLHP2";
    // with the nine above the map has 45 fields. All are Text, so a null stays null.
    for (const char* stage : {"", "2"})
        for (const char* application : {"WLHP", "GWHP", "GLHP"})
            for (const char* quantity : {"Ccap", "Ceer", "Cflow", "Hcap", "COP", "Hflow"}) {
                const QString name =
                    QLatin1String(quantity) + QLatin1String(application) + QLatin1String(stage);
                map.fields.push_back({name, name, T});
            }
    return map;
}

} // namespace

// Rows of this map and of acCoil share the table ari. No coilmfg is written here, and the maker
// list's test counts an ari row for this type when its coilmfg is null or empty.
const CopyMap& ConversionFieldMaps::acMain() {
    static const CopyMap map{"ACMain",
                             "ari",
                             {{"mfg", "MFR1", T},
                              {"ODModel", "MODEL", T},
                              {"IDModel", "COILMODEL", T},
                              {"CAPACITY", "CAPACITY", T},
                              {"SEER", "SEER", T},
                              {"EER", "EER", T},
                              {"reference", "refno", T}}};
    return map;
}

// The condenser's maker goes into mfg and the coil's into coilmfg; the tests of both coil lists
// look the rows up by these two columns.
const CopyMap& ConversionFieldMaps::acCoil() {
    static const CopyMap map{"ACCoil",
                             "ari",
                             {{"mfg", "condmfr", T},
                              {"ODModel", "condmodel", T},
                              {"IDModel", "COILMODEL", T},
                              {"CAPACITY", "CAPACITY", T},
                              {"SEER", "SEER", T},
                              {"EER", "eer", T},
                              {"reference", "refno", T},
                              {"coilmfg", "mfr1", T}}};
    return map;
}

const CopyMap& ConversionFieldMaps::hpMain() {
    static const CopyMap map = makeHpMain();
    return map;
}

const CopyMap& ConversionFieldMaps::hpCoil() {
    static const CopyMap map = makeHpCoil();
    return map;
}

const CopyMap& ConversionFieldMaps::geodata() {
    static const CopyMap map = makeGeodata();
    return map;
}

// The closing true makes copy() add fan and type, so these two must not be listed as fields as
// well, or the INSERT would name them twice. The derivation finds its inputs by the source names
// "EAE KWHRYR One", "EF BTUYR One" and "model"; renaming or dropping one of these entries would
// silently pass NULL instead.
const CopyMap& ConversionFieldMaps::furnace() {
    static const CopyMap map{"furnace",
                             "furn",
                             {{"mfg", "mfg", T},
                              {"Model", "model", T},
                              {"modulate", "modulate", T},
                              {"1stage", "htgbtu1", T},
                              {"2stage", "htgbtu2", T},
                              {"afue", "afue1", T},
                              {"input", "inbtu1", T},
                              {"reference", "reference", T},
                              {"pe", "PE Watts 1", T},
                              {"eae", "EAE KWHRYR One", T},
                              {"ef", "EF BTUYR One", T}},
                             true};
    return map;
}

} // namespace corvalith
