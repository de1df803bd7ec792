#pragma once

#include <QString>

namespace corvalith {

class NumberBox;

// Shows a stored value's text in a number box: "" empties it, and a text that is no number
// shows its leading number (0 when none), as the main window reads such a value, instead of
// stopping the show half-way.
void showStoredValue(NumberBox& box, const QString& stored);

} // namespace corvalith
