#pragma once

#include "data/Database.h"
#include "refdata/UnitBoxMap.h"
#include "refdata/UnitType.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace corvalith {

// What the equipment editor shows, without its widgets: the lists' texts and each number box's
// plain text and value (none when the box is empty).
struct UnitEntry {
    struct Box {
        QString text;
        std::optional<double> value;
    };

    QString typeText;
    QString maker;
    QString outdoor;
    QString indoor;
    QString fuelText;
    QString motorText;
    std::array<Box, UnitBox::Count> boxes;

    UnitType type() const { return unitTypeOf(typeText); }
    // Only the exact "Variable" is a variable-speed blower.
    bool variableSpeed() const { return motorText == QLatin1String("Variable"); }
    QString fan() const { return variableSpeed() ? QStringLiteral("v") : QStringLiteral("m"); }

    // Sets a box as a number box holding `value` would show it.
    void setBox(int box, std::optional<double> value);
    // The fields of the map with what the boxes give them.
    FieldValues fields(const std::vector<UnitBoxField>& map) const;
};

} // namespace corvalith
