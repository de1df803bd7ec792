#pragma once

#include <QString>

namespace corvalith {

// The question and the note of a Delete in the utility and the rebate editors, which share
// their texts.
struct UtilityDataDeletion {
    // Asks before the named row goes; true for OK.
    static bool confirmed(const QString& name);
    static void tellDeleted();
};

} // namespace corvalith
