#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

// The template designer's job data, comparison and savings field names: one name per caption,
// or one per comparison ("Comparison Savings" of comparison 1 is "SA1Cost").
class SystemDataFieldNames {
public:
    // The captions the designer's list offers, sorted letter case aside; a caption that is
    // reached only by typing it is left out.
    static QStringList listed();
    // The field name of the caption: comparison 0 takes a row's first name, 1 its second, any
    // other its third. A caption the table lacks is its own name. Captions compare exactly.
    static QString name(const QString& caption, int comparison);
};

} // namespace corvalith
