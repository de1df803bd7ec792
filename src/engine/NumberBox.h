#pragma once

#include "core/Numbers.h"

#include <QString>

namespace corvalith::engine {

// What the calculation reads of a number box: its text (empty when the box is empty) and its
// numeric value (0 when empty), which a box keeps in full while its text is the plain text.
struct NumberBox {
    QString text;
    double value = 0;

    NumberBox() = default;
    NumberBox(const QString& boxText) : text(boxText), value(numbers::asNumber(boxText)) {}
    NumberBox(const char* boxText) : NumberBox(QString::fromUtf8(boxText)) {}
    static NumberBox of(double v) {
        NumberBox box;
        box.text = numbers::plainText(v);
        box.value = v;
        return box;
    }

    bool isEmpty() const { return text.isEmpty(); }
};

} // namespace corvalith::engine
