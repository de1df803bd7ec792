#include "jobs/SavedStageTables.h"

#include "data/Database.h"
#include "jobs/JobSchema.h"
#include "jobs/JobSideTable.h"

#include "form/SystemRecordField.h"
#include <QCryptographicHash>

namespace corvalith {

namespace {

const JobSideTable Table(QStringLiteral("stagetables"),
                         QStringLiteral("system INTEGER, record TEXT, tables TEXT, kwshown TEXT"));
const QChar Separator = QLatin1Char('|');

} // namespace

QString SavedStageTables::fingerprint(const JobSystemRecord& record) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int field : JobSchema::systemFields()) {
        if (field >= SystemRecordField::htgcost && field <= SystemRecordField::convCostCont)
            continue;
        hash.addData(record[field].toUtf8());
        hash.addData(QByteArrayView("\x1f", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}

namespace {

QList<engine::StageTable*> tablesOf(engine::StageTables& t) {
    return {&t.highCapacity, &t.highPower, &t.lowCapacity, &t.lowPower};
}

QString encode(engine::StageTables tables) {
    QStringList cells;
    for (const engine::StageTable* table : tablesOf(tables))
        for (const QString& cell : table->cells)
            cells << cell;
    return cells.join(Separator);
}

std::optional<engine::StageTables> decode(const QString& text) {
    const QStringList cells = text.split(Separator);
    engine::StageTables tables;
    const QList<engine::StageTable*> parts = tablesOf(tables);
    const qsizetype perTable = qsizetype(parts.front()->cells.size());
    if (cells.size() != perTable * parts.size())
        return std::nullopt;
    qsizetype next = 0;
    for (engine::StageTable* table : parts)
        for (QString& cell : table->cells)
            cell = cells[next++];
    return tables;
}

} // namespace

void SavedStageTables::write(Database& db, const Job& job) {
    Table.clearForSave(db, job.location.jobnumber);
    QString kwShown;
    if (job.kwShown)
        for (bool pressed : *job.kwShown)
            kwShown += pressed ? QLatin1Char('1') : QLatin1Char('0');
    for (int column = 0; column < 4; ++column) {
        if (!job.stageTables[column])
            continue;
        Table.add(db, job.location.jobnumber,
                  {{QStringLiteral("system"), column},
                   {QStringLiteral("record"), fingerprint(job.systems[column])},
                   {QStringLiteral("tables"), encode(*job.stageTables[column])},
                   {QStringLiteral("kwshown"), kwShown}});
    }
}

void SavedStageTables::read(Database& db, Job& job) {
    const std::vector<Row> rows =
        Table.rows(db, QStringLiteral("system, record, tables, kwshown"), job.location.jobnumber);
    for (const Row& row : rows) {
        const int column = int(row.number(QStringLiteral("system")));
        if (column < 0 || column > 3 ||
            row.text(QStringLiteral("record")) != fingerprint(job.systems[column]))
            continue;
        job.stageTables[column] = decode(row.text(QStringLiteral("tables")));
        const QString kwShown = row.text(QStringLiteral("kwshown"));
        if (kwShown.size() == 2)
            job.kwShown = {kwShown[0] == QLatin1Char('1'), kwShown[1] == QLatin1Char('1')};
    }
}

int SavedStageTables::remove(Database& db, const QString& jobNumber) {
    return Table.remove(db, jobNumber);
}

} // namespace corvalith
