#pragma once

#include <QString>

namespace corvalith {

class NumberBox;

// Number boxes to and from the texts of the rate tables, as the main window reads them.
class StoredNumbers {
public:
    // An empty text empties the box; another shows its leading number (0 when none), so a
    // stored text that is not a number cannot stop a record half-way on the screen.
    static void show(NumberBox& box, const QString& stored);
    // The box's value as a plain number ("0.0955", "0" for an empty box): no currency sign, no
    // grouping.
    static QString of(const NumberBox& box);
};

} // namespace corvalith
