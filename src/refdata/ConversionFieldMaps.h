#pragma once

#include <QString>
#include <vector>

namespace corvalith {

// How a master value is stored in its working field (every working field is text). A value
// "as the master stores it" is Text too: the data layer writes a number into a text field as
// its plain text.
enum class CopyForm {
    Text,     // text unchanged, a number as its plain text, null stays null
    EmptyText // as Text, but null becomes the empty text
};

struct FieldCopy {
    QString target;
    QString source;
    CopyForm form;
};

// One master table copied into one working table, field by field.
struct CopyMap {
    QString sourceTable;
    QString targetTable;
    std::vector<FieldCopy> fields;
    // furn only: fan and type derived from the EAE and EF of the row.
    bool furnaceBlower = false;
};

// The copies of the conversion, held as data.
class ConversionFieldMaps {
public:
    static const CopyMap& acMain();  // ACMain -> ari
    static const CopyMap& acCoil();  // ACCoil -> ari
    static const CopyMap& hpMain();  // HPMain -> arihp
    static const CopyMap& hpCoil();  // HPCoil -> arihp
    static const CopyMap& geodata(); // geodata -> geodata
    static const CopyMap& furnace(); // furnace -> furn
};

} // namespace corvalith
