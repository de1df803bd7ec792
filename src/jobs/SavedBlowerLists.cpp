#include "jobs/SavedBlowerLists.h"

#include "data/Database.h"
#include "jobs/JobSideTable.h"
#include "jobs/SavedStageTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvalith {

namespace {

const JobSideTable Table(QStringLiteral("blowerlists"), QStringLiteral("records TEXT, lists TEXT"));

QString recordsOf(const Job& job) {
    QStringList parts;
    for (const JobSystemRecord& record : job.systems)
        parts << SavedStageTables::fingerprint(record);
    return parts.join(QLatin1Char(' '));
}

using SystemLists = std::array<BlowerComboLists, 4>;

// Each system's lists, Existing first: an object of each combo's items.
QString encode(const SystemLists& systems) {
    QJsonArray array;
    for (const BlowerComboLists& choices : systems) {
        QJsonObject object;
        for (auto [combo, items] : choices.lists.asKeyValueRange())
            object.insert(QString::number(combo), QJsonArray::fromStringList(items));
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// None for text that holds no four systems' lists, such as the one set of lists for the window
// that jobs were saved with before.
std::optional<SystemLists> decode(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray() || document.array().size() != 4)
        return std::nullopt;
    SystemLists systems;
    for (int column = 0; column < 4; ++column) {
        const QJsonValue value = document.array().at(column);
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool ok = false;
            const int combo = it.key().toInt(&ok);
            if (!ok || !it.value().isArray())
                return std::nullopt;
            QStringList items;
            for (const QJsonValue& item : it.value().toArray())
                items << item.toString();
            systems[column].lists.insert(combo, items);
        }
    }
    return systems;
}

} // namespace

void SavedBlowerLists::write(Database& db, const Job& job) {
    Table.clearForSave(db, job.location.jobnumber);
    if (!job.blowerLists)
        return;
    Table.add(db, job.location.jobnumber,
              {{QStringLiteral("records"), recordsOf(job)},
               {QStringLiteral("lists"), encode(*job.blowerLists)}});
}

void SavedBlowerLists::read(Database& db, Job& job) {
    const std::vector<Row> rows =
        Table.rows(db, QStringLiteral("records, lists"), job.location.jobnumber);
    if (!rows.empty() && rows.front().text(QStringLiteral("records")) == recordsOf(job))
        job.blowerLists = decode(rows.front().text(QStringLiteral("lists")));
}

int SavedBlowerLists::remove(Database& db, const QString& jobNumber) {
    return Table.remove(db, jobNumber);
}

} // namespace corvalith
