#include "form/CutoffLabels.h"

namespace corvalith {

QStringList CutoffLabels::texts(engine::TemperatureUnit unit) {
    QStringList texts;
    for (int upper = 5; upper <= 65; upper += 5) {
        if (unit == engine::TemperatureUnit::Fahrenheit)
            texts << QStringLiteral("%1-%2").arg(upper - 4).arg(upper);
        else
            texts << QString::number(engine::ToDisplayTemperature(double(upper), 1, unit), 'f', 1);
    }
    return texts;
}

} // namespace corvalith
