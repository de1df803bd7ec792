#pragma once

#include "core/Numbers.h"

#include <QString>

namespace corvalith::engine {

// What the calculation reads of a number box: its text (empty when the box is empty) and its
// numeric value (0 when empty), which a box keeps in full while its text is the plain text.
struct BoxValue {
    QString text;
    double value = 0;

    BoxValue() = default;
    BoxValue(const QString& boxText) : text(boxText), value(numbers::asNumber(boxText)) {}
    BoxValue(const char* boxText) : BoxValue(QString::fromUtf8(boxText)) {}
    static BoxValue of(double v) {
        BoxValue box;
        box.text = numbers::plainText(v);
        box.value = v;
        return box;
    }

    bool isEmpty() const { return text.isEmpty(); }
};

} // namespace corvalith::engine
