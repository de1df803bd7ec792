#pragma once

#include <QString>
#include <optional>

namespace corvalith {

// The texts of the "System Information" panel that are worked out rather than copied.
class SummaryTexts {
public:
    // The system's description by outdoor type and indoor fuel; nothing for a type or fuel
    // outside the table (the panel then keeps its text).
    static std::optional<QString> description(const QString& unitType, const QString& fuel);
    // "Lockout Temp": the balance point the heat-pump mode names, else the manual range.
    static QString lockoutTemperature(const QString& mode, const QString& economicBalancePoint,
                                      const QString& thermalBalancePoint,
                                      const QString& manualRange);
    // "BTUH Output": the larger of the furnace's two stage outputs (the second on a tie).
    static QString btuhOutput(const QString& firstStage, const QString& secondStage);
    // "Fan Motor Type" from the blower motor field of the system record.
    static QString fanMotorType(const QString& motorField);
};

} // namespace corvalith
