#pragma once

#include <QString>

namespace corvalith {

class ChartData;
class ChartSettings;

// The value axis as drawn: its limits, its divisions and the decimals of its labels. Both the
// two- and the three-dimensional drawings take it from here, so they agree.
struct ValueAxisRange {
    double minimum = 0;
    double maximum = 1;
    int majorDivisions = 5;
    int minorDivisions = 1;
    int decimals = 1;

    // The given scale when it is usable (finite, minimum below maximum); otherwise, and when
    // automatic, round limits around the shown series' values and 0.
    static ValueAxisRange of(const ChartData& data, const ChartSettings& settings);
    // Round limits and divisions around low and high (any finite values).
    static ValueAxisRange around(double low, double high);

    double tick(int index) const { return minimum + (maximum - minimum) * index / majorDivisions; }
    QString label(double value) const;
};

} // namespace corvalith
