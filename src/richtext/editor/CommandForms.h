#pragma once

#include "platform/ValuesForm.h"

#include <optional>

namespace corvalith {

// The values forms of the editor's commands, lengths in inches on the form and twips in the
// document.
class CommandForms {
public:
    static ValueField inches(const QString& label, int twips, int minimum, int maximum);
    static int twips(double inches);
    // Asks; none when cancelled.
    static std::optional<ValuesForm> ask(ValuesForm form);
};

} // namespace corvalith
