/*
 * Carries out the button clicks, row picks, saves and deletes of editors whose rows go by name,
 * together with their dialogs. The table work comes in as callbacks, so nothing here keeps state
 * or opens a database. The header's templates build on pickRow and the private remove, and call
 * tellDeleted after the window has refreshed.
 */
#include "refdata/NamedRowEditing.h"

#include "platform/Dialogs.h"
#include "platform/Grid.h"
#include "refdata/NamedRowEditorLayout.h"
#include "refdata/UtilityDataDeletion.h"

#include <QTableView>

namespace corvalith {

bool NamedRowEditing::click(int button, const std::function<void()>& addUpdate,
                            const std::function<void()>& remove,
                            const std::function<void()>& close) {
    // Same order as NamedRowEditorLayout::Button, so button 1 runs remove.
    const std::function<void()>* const steps[] = {&addUpdate, &remove, &close};
    if (button < 0 || button >= NamedRowEditorLayout::ButtonCount)
        return false;
    (*steps[button])();
    return true;
}

bool NamedRowEditing::pickRow(Grid& grid, int row) {
    // Row 0 is the header, which the view's model does not count: grid row 3 is model row 2.
    if (row < 1 || row >= grid.rows())
        return false;
    grid.setRow(row);
    grid.view()->setCurrentIndex(grid.view()->model()->index(row - 1, 0));
    return true;
}

bool NamedRowEditing::refusesEmptyName(const QString& name, const QString& caption) {
    if (!name.trimmed().isEmpty())
        return false;
    Dialogs::instance().message(
        QStringLiteral("The %1 is empty. Please type the name first.").arg(caption),
        MessageButtons::Ok, MessageIcon::Warning);
    return true;
}

bool NamedRowEditing::addOrUpdate(std::optional<qint64> storedRow, const std::function<void()>& add,
                                  const RowStep& update) {
    if (!storedRow) {
        add();
        Dialogs::instance().message(QStringLiteral("Record Added"));
        return true;
    }
    const MessageAnswer answer = Dialogs::instance().message(
        QStringLiteral("Utility already exists, Do you wish to update existing data?"),
        MessageButtons::YesNo, MessageIcon::None, QStringLiteral("Save Data"));
    if (answer != MessageAnswer::Yes)
        return false;
    update(*storedRow);
    Dialogs::instance().message(QStringLiteral("Record Updated"));
    return true;
}

void NamedRowEditing::tellDeleted() {
    UtilityDataDeletion::tellDeleted();
}

std::optional<bool> NamedRowEditing::remove(const QString& name, const QString& caption,
                                            const StoredRow& storedRow, const RowStep& remove) {
    // An empty name is looked up before it is refused, since a row may be stored without one; a
    // non-empty name that no row has still goes on to the question.
    if (!storedRow() && refusesEmptyName(name, caption))
        return std::nullopt;
    if (!UtilityDataDeletion::confirmed(name))
        return std::nullopt;
    // Looked up again once the user has confirmed. The result is nullopt when the delete stopped
    // early, false when no row was there to remove.
    const std::optional<qint64> row = storedRow();
    if (row)
        remove(*row);
    return row.has_value();
}

} // namespace corvalith
