#pragma once

#include <QString>
#include <optional>

namespace corvalith {

class BusyCursor;
class Database;
class UnitTables;
struct UnitEntry;

// The equipment editor's "Add/Update Record" and "Delete Record" on the shown unit: look-ups,
// the questions and messages, and the writes. The lists and boxes are not touched.
class UnitSaving {
public:
    explicit UnitSaving(UnitTables& tables);

    // What keeps the entry from being saved, or nothing: a missing maker or key model, or a
    // list still reading its caption.
    static std::optional<QString> refusal(const UnitEntry& entry);

    // Refused entries are named in a message and nothing is written.
    void save(const UnitEntry& entry);
    void remove(const UnitEntry& entry);

private:
    enum class Written { Added, Updated, Kept };

    // Adds the row when the look-up finds none, else asks and updates on Yes.
    Written addOrUpdate(Database& db, const QString& table, const UnitEntry& entry,
                        std::optional<BusyCursor>* busy);
    void saveHeatPump(const UnitEntry& entry);
    void removeUnit(Database& db, const QString& table, const UnitEntry& entry);

    UnitTables& m_tables;
};

} // namespace corvalith
