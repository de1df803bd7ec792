#pragma once

#include <QString>

namespace corvalith {

class NumberBox;

// Tells the user why a number box refused a key: it takes only a number of its range and
// decimals, so a letter, a value outside the range or one decimal too many is not typed.
class NumberTypingNote {
public:
    // Shows the note (warning icon, OK) whenever the box refuses what was typed or pasted.
    static void watch(NumberBox* box, const QString& caption);
    static QString text(const NumberBox& box, const QString& caption);
};

} // namespace corvalith
