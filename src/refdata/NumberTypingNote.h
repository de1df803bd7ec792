#pragma once

#include <QString>

namespace corvalith {

class NumberBox;

// Tells the user why a number box refused a key: one decimal too many, or a digit past the
// maximum, is not typed. Letters and numbers below the range the box itself tells of when the
// user leaves it.
class NumberTypingNote {
public:
    // Shows the note (warning icon, OK) whenever the box refuses what was typed or pasted.
    static void watch(NumberBox* box, const QString& caption);
    static QString text(const NumberBox& box, const QString& caption);
};

} // namespace corvalith
