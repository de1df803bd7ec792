/*
 * Moves the selection in the state and city lists to pick a weather station. In fallBack the city
 * query takes the text of the state just selected, so the state list is filled and chosen first,
 * and Popbindata runs after both choices.
 */
#include "jobs/StationChoice.h"

#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/StationCombo.h"
#include "jobs/BinStations.h"

namespace corvalith {

StationChoice::StationChoice(const FormContext& context) : m_context(context) {}

bool StationChoice::select(ComboBox* list, const QString& text) {
    const QStringList items = list->items();
    // The first equal entry wins; a failed search leaves the selection untouched.
    for (int index = 0; index < items.size(); ++index) {
        if (items[index].compare(text, Qt::CaseInsensitive) == 0) {
            list->setListIndex(index);
            return true;
        }
    }
    return false;
}

void StationChoice::fallBack() {
    MainWindowControls& c = m_context.controls;
    const BinStations stations(m_context.databases);
    ComboBox* states = c.cmbbindata(StationCombo::State);
    states->clear();
    states->addItems(stations.states());
    if (states->count() > 0)
        states->setListIndex(0);
    ComboBox* cities = c.cmbbindata(StationCombo::City);
    cities->clear();
    cities->addItems(stations.cities(states->text()));
    // Index 0 is selected only where the list has an entry.
    if (cities->count() > 0)
        cities->setListIndex(0);
    m_context.main().Popbindata();
}

} // namespace corvalith
