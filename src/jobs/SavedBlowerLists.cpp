#include "jobs/SavedBlowerLists.h"

#include "data/Database.h"
#include "jobs/SavedStageTables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace corvalith {

namespace {

const QString Table = QStringLiteral("blowerlists");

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
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (jobnumber TEXT COLLATE NOCASE, "
                              "records TEXT, lists TEXT)")
                   .arg(Table));
    remove(db, job.location.jobnumber);
    if (!job.blowerLists)
        return;
    db.addRow(Table, {{QStringLiteral("jobnumber"), job.location.jobnumber},
                      {QStringLiteral("records"), recordsOf(job)},
                      {QStringLiteral("lists"), encode(*job.blowerLists)}});
}

void SavedBlowerLists::read(Database& db, Job& job) {
    if (!db.tableExists(Table))
        return;
    const auto row = db.firstRowIfAny(
        QStringLiteral("SELECT records, lists FROM \"%1\" WHERE jobnumber = ? ORDER BY rowid")
            .arg(Table),
        {job.location.jobnumber});
    if (row && row->text(QStringLiteral("records")) == recordsOf(job))
        job.blowerLists = decode(row->text(QStringLiteral("lists")));
}

int SavedBlowerLists::remove(Database& db, const QString& jobNumber) {
    if (!db.tableExists(Table))
        return 0;
    return db.deleteRows(Table, QStringLiteral("jobnumber = ?"), {jobNumber});
}

} // namespace corvalith
