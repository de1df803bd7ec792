#pragma once

#include "engine/Temperatures.h"
#include "form/SummaryKeys.h"

#include <QString>

namespace corvalith {

// A system's figure of the job summary as the main window shows it. The summary keeps the
// record's texts (full values, temperatures in °F, the cut-off list's position); the merge
// shows what the boxes and the list show, and never a placeholder as a figure.
class MergedFigure {
public:
    // A rating with its box's decimals; from a box that shows its value as it is (decimals -1)
    // a number merges to at most 2 decimals, anything else as the field's kind gives it.
    static QString rating(const QString& value, int decimals, SummaryKeys::Kind kind);
    // A balance point held in °F, in the window's unit. No economic balance point (an empty
    // field, or the 1 that jobs saved before wrote for it) shows nothing.
    static QString balancePoint(const QString& fahrenheit, bool economic, int decimals,
                                engine::TemperatureUnit unit);
    // The manual cut-off choice, a list position, as the list's item; none (-1) shows nothing.
    static QString manualCutoff(const QString& position, engine::TemperatureUnit unit);
    // A COP of the 17 °F or the 47 °F row. A geothermal unit has one rating point, at its
    // entering water temperature, which the window shows in the 17 °F row's place: it stands
    // there with its temperature, and the 47 °F row is empty.
    static QString cop(const QString& value, bool at17, const QString& unitType, int decimals);
};

} // namespace corvalith
