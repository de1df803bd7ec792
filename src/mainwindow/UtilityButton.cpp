/*
 * Follows the toggle's state at each click, reading the utility names from the database again
 * whenever the list is to be shown.
 */
#include "mainwindow/UtilityButton.h"

#include "data/DataFolderDatabases.h"
#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "form/UtilityList.h"

namespace corvalith {

UtilityButton::UtilityButton(MainWindowControls& controls, DataFolderDatabases& databases)
    : c(controls), m_databases(databases) {}

void UtilityButton::Click() {
    if (!c.vbtopt(OptButton::SelectUtilityCost)->isPressed()) {
        c.lstutility->setVisible(false);
        return;
    }
    // The names are read before the old list is cleared, so a failed open or query leaves it
    // intact; db ends with the inner block.
    std::vector<Row> rows;
    {
        auto db = m_databases.open(QStringLiteral("utility.mdb"), Database::Mode::ReadOnly);
        rows =
            db.rows(QStringLiteral("SELECT \"utility\" FROM \"utilitydata\" ORDER BY \"utility\""));
    }
    c.lstutility->clear();
    for (const auto& row : rows)
        c.lstutility->addItem(row.text(0));
    c.lstutility->setVisible(true);
    c.lstutility->raise();
}

} // namespace corvalith
