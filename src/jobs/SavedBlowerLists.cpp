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

QString encode(const QMap<int, QStringList>& lists) {
    QJsonObject object;
    for (auto [combo, items] : lists.asKeyValueRange())
        object.insert(QString::number(combo), QJsonArray::fromStringList(items));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<QMap<int, QStringList>> decode(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    QMap<int, QStringList> lists;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool ok = false;
        const int combo = it.key().toInt(&ok);
        if (!ok || !it.value().isArray())
            return std::nullopt;
        QStringList items;
        for (const QJsonValue& item : it.value().toArray())
            items << item.toString();
        lists.insert(combo, items);
    }
    return lists;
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
