#pragma once

#include "platform/Grid.h"

#include <QString>
#include <functional>
#include <optional>

namespace corvalith {

// The steps the rebate and the utility editors share on rows that go by their name.
class NamedRowEditing {
public:
    using StoredRow = std::function<std::optional<qint64>()>;
    using RowStep = std::function<void(qint64 rowId)>;

    // Button 0 Add/Update, 1 Delete and 2 Close run their step; false for another button.
    static bool click(int button, const std::function<void()>& addUpdate,
                      const std::function<void()>& remove, const std::function<void()>& close);
    // The grid row clicked is chosen and made current, and the table's row of its name shown;
    // false for the header or past the end.
    template <typename Table, typename Show>
    static bool showPicked(Grid& grid, int row, Table& table, Show show) {
        if (!pickRow(grid, row))
            return false;
        if (const auto record = table.find(grid.text(row, 0)))
            show(*record);
        return true;
    }
    // An empty name is refused with a warning naming its box ("Rebate Name"); true then.
    static bool refusesEmptyName(const QString& name, const QString& caption);
    // A name not stored is added, a stored one updated after the question; each is told.
    // False when the user keeps the stored row.
    static bool addOrUpdate(std::optional<qint64> storedRow, const std::function<void()>& add,
                            const RowStep& update);
    // The Delete of the name shown from the table (RebateTable, UtilityTable): nothing more
    // when refused (an empty name that no row has) or not confirmed; otherwise the row, if
    // stored, goes, the window shows the table again (refresh, told whether a row went) and a
    // removal is told. A row stored without a name is shown by a click on it and goes too.
    template <typename Table>
    static void remove(Table& table, const QString& name, const QString& caption,
                       const std::function<void(bool removed)>& refresh) {
        const std::optional<bool> removed = remove(
            name, caption,
            [&]() -> std::optional<qint64> {
                if (const auto stored = table.find(name))
                    return stored->rowId;
                return std::nullopt;
            },
            [&](qint64 rowId) { table.remove(rowId); });
        if (!removed)
            return;
        refresh(*removed);
        if (*removed)
            tellDeleted();
    }

private:
    static bool pickRow(Grid& grid, int row);
    static void tellDeleted();
    static std::optional<bool> remove(const QString& name, const QString& caption,
                                      const StoredRow& storedRow, const RowStep& remove);
};

} // namespace corvalith
