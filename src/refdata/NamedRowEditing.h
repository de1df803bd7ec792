#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace corvalith {

class Grid;

// The steps the rebate and the utility editors share on rows that go by their name.
class NamedRowEditing {
public:
    using StoredRow = std::function<std::optional<qint64>()>;
    using RowStep = std::function<void(qint64 rowId)>;

    // Button 0 Add/Update, 1 Delete and 2 Close run their step; false for another button.
    static bool click(int button, const std::function<void()>& addUpdate,
                      const std::function<void()>& remove, const std::function<void()>& close);
    // The grid row clicked is chosen and made current; false for the header or past the end.
    static bool pickRow(Grid& grid, int row);
    // An empty name is refused with a warning naming its box ("Rebate Name"); true then.
    static bool refusesEmptyName(const QString& name, const QString& caption);
    // A name not stored is added, a stored one updated after the question; each is told.
    // False when the user keeps the stored row.
    static bool addOrUpdate(std::optional<qint64> storedRow, const std::function<void()>& add,
                            const RowStep& update);
    // The Delete of the name shown: nothing when refused (an empty name that no row has) or not
    // confirmed; otherwise whether a row was removed. A row stored without a name is shown by a
    // click on it and is deleted too.
    static std::optional<bool> remove(const QString& name, const QString& caption,
                                      const StoredRow& storedRow, const RowStep& remove);
};

} // namespace corvalith
