/*
 * Writes the editor's entry into the equipment tables or deletes its row, asking first whenever a
 * stored row would change. Both paths find the row through storedRow and then work on it by rowid.
 * A save checks the names, then adds a missing row without a question or updates a found one after
 * a Yes. Heat pumps span two tables, the high and the low stage, and go through them in that order
 * over one open database. UnitEntry supplies the values, so no widget is read here.
 */
#include "refdata/UnitSaving.h"

#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "refdata/UnitEntry.h"
#include "refdata/UnitTables.h"

namespace corvalith {

namespace {

const QString UpdateQuestion = QStringLiteral("Do you wish to update current record?");
const QString UpdateTitle = QStringLiteral("Update/Add Record");
const QString DeleteQuestion = QStringLiteral("Do you wish to delete this unit?");
const QString DeleteTitle = QStringLiteral("Delete Record");

using Busy = std::optional<BusyCursor>;

// Questions and messages come up under the normal pointer; the busy one comes back after.
MessageAnswer prompt(Busy* busy, const QString& text, MessageButtons buttons,
                     const QString& title = QString()) {
    // A null pointer means that the caller shows no busy pointer. The state is remembered so that
    // the pointer comes back only if it was there before.
    const bool wasBusy = busy && busy->has_value();
    if (wasBusy)
        busy->reset();
    const MessageAnswer answer =
        Dialogs::instance().message(text, buttons, MessageIcon::None, title);
    if (wasBusy)
        busy->emplace();
    return answer;
}

// A list text that is empty, blanks, or still its caption names nothing.
bool namesNothing(const QString& text, const char* caption) {
    // The caption must match exactly after trimming: " Outdoor " names nothing, but "outdoor"
    // counts as a name.
    const QString name = text.trimmed();
    return name.isEmpty() || name == QLatin1String(caption);
}

void append(FieldValues& values, FieldValues more) {
    values.insert(values.end(), std::make_move_iterator(more.begin()),
                  std::make_move_iterator(more.end()));
}

// The fields a save writes into `table`; the key fields only when the row is added.
FieldValues rowFields(const QString& table, const UnitEntry& entry, bool add) {
    // The order of the fields does not follow the tables; each value travels with its field name.
    FieldValues values;
    if (table == UnitTables::Furnaces) {
        // Written on an update too, although the furnace was found by this maker; only the model
        // is left out then.
        values.emplace_back(QStringLiteral("mfg"), entry.maker);
        if (add)
            values.emplace_back(QStringLiteral("model"), entry.indoor);
        values.emplace_back(QStringLiteral("type"), furnaceFuelWord(entry.fuelText));
        values.emplace_back(QStringLiteral("fan"), entry.fan());
        append(values, entry.fields(UnitBoxMap::furnaceFigures(entry.variableSpeed())));
        return values;
    }
    const bool lowStage = table == UnitTables::LowStages;
    if (add) {
        values.emplace_back(QStringLiteral("IDModel"), entry.indoor);
        values.emplace_back(QStringLiteral("ODModel"), entry.outdoor);
    }
    // The low stage keeps the maker it was stored with.
    if (add || !lowStage)
        values.emplace_back(QStringLiteral("mfg"), entry.maker);
    values.emplace_back(QStringLiteral("fan"), entry.fan());
    append(values, entry.fields(UnitBoxMap::coilFigures(entry.variableSpeed())));
    // Both heat pump tables use the same field names, and lowStage selects the boxes: the 2 °F
    // capacity comes from box 0 for the high stage and from box 12 for the low one.
    if (table != UnitTables::AirConditioners)
        append(values, entry.fields(UnitBoxMap::ratingPoints(lowStage)));
    return values;
}

// The stored row a save or delete works on: a unit by its models, a furnace by maker and model.
std::optional<Row> storedRow(Database& db, const QString& table, const UnitEntry& entry) {
    return table == UnitTables::Furnaces
               ? UnitTables::furnace(db, entry.maker, entry.indoor)
               : UnitTables::unitByModels(db, table, entry.outdoor, entry.indoor);
}

} // namespace

UnitSaving::UnitSaving(UnitTables& tables) : m_tables(tables) {}

// Returns the message for the first name that is lacking, or nothing when the save can go on. For
// coils and heat pumps the indoor unit is not checked, so an outdoor unit can be saved without
// one.
std::optional<QString> UnitSaving::refusal(const UnitEntry& entry) {
    const UnitType type = entry.type();
    if (type == UnitType::Other)
        return std::nullopt;
    if (namesNothing(entry.maker, "Manufacture"))
        return QStringLiteral("Please enter the manufacturer's name in the Manufacture list.");
    if (type == UnitType::Furnace) {
        if (namesNothing(entry.indoor, "Indoor"))
            return QStringLiteral("Please enter the furnace model in the Indoor Unit list.");
    } else if (namesNothing(entry.outdoor, "Outdoor")) {
        return QStringLiteral("Please enter the outdoor unit's model in the Outdoor Unit list.");
    }
    return std::nullopt;
}

// The result tells the caller what became of the row, and Kept means that nothing was written. The
// database must be open for writing and hold the table.
UnitSaving::Written UnitSaving::addOrUpdate(Database& db, const QString& table,
                                            const UnitEntry& entry, Busy* busy) {
    const std::optional<Row> found = storedRow(db, table, entry);
    if (!found) {
        UnitTables::add(db, table, rowFields(table, entry, true));
        return Written::Added;
    }
    // An answer other than Yes, such as a closed question, leaves the row alone.
    if (prompt(busy, UpdateQuestion, MessageButtons::YesNo, UpdateTitle) != MessageAnswer::Yes)
        return Written::Kept;
    // The rowid pins the update to the row just found; the models are not among the written
    // fields, so they stay as stored.
    UnitTables::update(db, table, UnitTables::rowidOf(*found), rowFields(table, entry, false));
    return Written::Updated;
}

void UnitSaving::save(const UnitEntry& entry) {
    const UnitType type = entry.type();
    if (type == UnitType::Other)
        return;
    if (const std::optional<QString> refused = refusal(entry)) {
        Dialogs::instance().message(*refused, MessageButtons::Ok, MessageIcon::Warning,
                                    QStringLiteral("Add/Update Record"));
        return;
    }
    if (type == UnitType::HeatPump) {
        saveHeatPump(entry);
        return;
    }
    const QString table =
        type == UnitType::Furnace ? UnitTables::Furnaces : UnitTables::AirConditioners;
    // This path has no busy pointer, hence the null, and no closing message; only heat pumps
    // report what was done.
    Database db = m_tables.open(table, Database::Mode::ReadWrite);
    addOrUpdate(db, table, entry, nullptr);
}

// The busy pointer lives in a local optional, so each return takes it down, and prompt can lift it
// while a question is open.
void UnitSaving::saveHeatPump(const UnitEntry& entry) {
    Busy busy;
    busy.emplace();
    const auto said = [&](Written written) {
        prompt(&busy,
               written == Written::Added ? QStringLiteral("Data Added!")
                                         : QStringLiteral("Data Updated!"),
               MessageButtons::Ok);
    };
    Database db = m_tables.open(UnitTables::HeatPumps, Database::Mode::ReadWrite);
    const Written high = addOrUpdate(db, UnitTables::HeatPumps, entry, &busy);
    // No to the high stage ends the save, its low stage included.
    if (high == Written::Kept)
        return;
    said(high);
    // The low stage counts as present only with a capacity above 0 at 47 °F. With an empty box or
    // a 0 the save ends here, and a low stage already stored keeps its figures.
    const std::optional<double> low = entry.boxes[UnitBox::LowCapacity47].value;
    if (!low || *low <= 0)
        return;
    // The low stage is looked up and asked about on its own: it can be added while the high stage
    // was updated, and a No here does not undo the high stage.
    const Written lowStage = addOrUpdate(db, UnitTables::LowStages, entry, &busy);
    if (lowStage != Written::Kept)
        said(lowStage);
}

void UnitSaving::removeUnit(Database& db, const QString& table, const UnitEntry& entry) {
    // A unit that is not stored ends the call without a message, so a heat pump with no low stage
    // brings up just one question.
    const std::optional<Row> found = storedRow(db, table, entry);
    if (!found)
        return;
    if (prompt(nullptr, DeleteQuestion, MessageButtons::YesNo, DeleteTitle) != MessageAnswer::Yes)
        return;
    UnitTables::remove(db, table, UnitTables::rowidOf(*found));
    prompt(nullptr, QStringLiteral("Unit Deleted"), MessageButtons::Ok);
}

// The names are not checked as they are for a save; a name that matches no row simply deletes
// nothing.
void UnitSaving::remove(const UnitEntry& entry) {
    const UnitType type = entry.type();
    if (type == UnitType::Other)
        return;
    const QString table = type == UnitType::Furnace    ? UnitTables::Furnaces
                          : type == UnitType::HeatPump ? UnitTables::HeatPumps
                                                       : UnitTables::AirConditioners;
    // For a heat pump this one database serves both stages, as it does in saveHeatPump.
    Database db = m_tables.open(table, Database::Mode::ReadWrite);
    removeUnit(db, table, entry);
    // The low stage is asked about whatever became of the high stage.
    if (type == UnitType::HeatPump)
        removeUnit(db, UnitTables::LowStages, entry);
}

} // namespace corvalith
