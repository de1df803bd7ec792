#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

// The template designer's equipment field names: a system's prefix and the name its caption
// stands for ("Thermal Balance Point" of System 2 is "2TBP").
class EquipmentFieldNames {
public:
    // The captions the designer's list offers, sorted letter case aside; a caption that is
    // reached only by typing it is left out.
    static QStringList listed();
    // The field name of the caption for system 0 (Existing) to 3; "" for a caption the table
    // lacks, without the prefix too. Captions compare exactly.
    static QString name(const QString& caption, int system);
};

} // namespace corvalith
