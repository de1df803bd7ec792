#pragma once

#include <QString>

namespace corvalith {

class ComboBox;
struct FormContext;

// Chooses the weather station in the station lists of "Design Conditions" the way the user
// does, so the lists' own Click handling refills the cities and shows the station.
class StationChoice {
public:
    explicit StationChoice(const FormContext& context);

    // Selects the entry equal to the text (letter case aside); false when the list lacks it.
    static bool select(ComboBox* list, const QString& text);
    // The first station of the bin database: the state list refilled with every state, the
    // city list with every city of the first, each first one selected, then its bin hours.
    void fallBack();

private:
    const FormContext& m_context;
};

} // namespace corvalith
