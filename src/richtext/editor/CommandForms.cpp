#include "richtext/editor/CommandForms.h"

#include "core/Numbers.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <cmath>

namespace corvalith {

ValueField CommandForms::inches(const QString& label, int twips, int minimum, int maximum) {
    // The form shows thousandths of an inch; what it offers keeps its own limits.
    const double low = numbers::roundHalfEven(minimum / 1440.0, 3);
    const double high = numbers::roundHalfEven(maximum / 1440.0, 3);
    const double value = std::clamp(numbers::roundHalfEven(twips / 1440.0, 3), low, high);
    return ValueField::numberField(label + QStringLiteral(" (in)"), value, low, high, 3);
}

int CommandForms::twips(double inches) {
    return int(std::lround(inches * 1440));
}

std::optional<ValuesForm> CommandForms::ask(ValuesForm form) {
    if (!Dialogs::instance().editValues(form))
        return std::nullopt;
    return form;
}

} // namespace corvalith
