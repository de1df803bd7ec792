#include "jobs/JobStore.h"

#include <QDir>

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "data/JetLike.h"
#include "data/Transaction.h"
#include "jobs/JobSchema.h"
#include "jobs/SavedBlowerLists.h"
#include "jobs/SavedStageTables.h"

#include <utility>

namespace corvalith {

namespace {

const QString FileName = QStringLiteral("custdata.mdb");
const QString JobNumber = QStringLiteral("jobnumber");

struct TextColumn {
    const char* name;
    QString JobLocation::*member;
};

// The text columns of the location row, jobnumber apart.
constexpr TextColumn LocationTexts[] = {
    {"city", &JobLocation::city},
    {"state", &JobLocation::state},
    {"summerkw", &JobLocation::summerkw},
    {"winterkw", &JobLocation::winterkw},
    {"hpkw", &JobLocation::hpkw},
    {"natgas", &JobLocation::natgas},
    {"lpgas", &JobLocation::lpgas},
    {"oil", &JobLocation::oil},
    {"watts", &JobLocation::watts},
    {"therm", &JobLocation::therm},
    {"lpgal", &JobLocation::lpgal},
    {"oilgal", &JobLocation::oilgal},
    {"date", &JobLocation::date},
    {"custname", &JobLocation::custname},
    {"address1", &JobLocation::address1},
    {"address2", &JobLocation::address2},
    {"custcity", &JobLocation::custcity},
    {"custstate", &JobLocation::custstate},
    {"zip", &JobLocation::zip},
    {"homeph", &JobLocation::homeph},
    {"workph", &JobLocation::workph},
    {"email", &JobLocation::email},
    {"consultant", &JobLocation::consultant},
    {"notes", &JobLocation::notes},
    {"loss", &JobLocation::loss},
    {"gain", &JobLocation::gain},
};

// Empty texts go in as "", never as null.
QVariant text(const QString& value) {
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

FieldValues locationValues(const JobLocation& location) {
    FieldValues values;
    for (const auto& column : LocationTexts)
        values.emplace_back(QString::fromLatin1(column.name), text(location.*column.member));
    values.emplace_back(QStringLiteral("outclg"), location.outclg);
    values.emplace_back(QStringLiteral("outhtg"), location.outhtg);
    values.emplace_back(QStringLiteral("cfactor"), location.cfactor);
    values.emplace_back(QStringLiteral("cgfactor"), location.cgfactor);
    values.emplace_back(QStringLiteral("startAC"), int(location.startAC));
    values.emplace_back(QStringLiteral("stophtg"), int(location.stophtg));
    values.emplace_back(QStringLiteral("tempunit"), QString::number(location.tempunit));
    values.emplace_back(QStringLiteral("gasunit"), QString::number(location.gasunit));
    values.emplace_back(QStringLiteral("liquidunit"), QString::number(location.liquidunit));
    return values;
}

FieldValues systemValues(const JobSystemRecord& record) {
    FieldValues values;
    for (int field : JobSchema::systemFields())
        values.emplace_back(JobSchema::systemColumn(field), text(record[field]));
    return values;
}

FieldValues roiValues(const JobRoi& roi) {
    FieldValues values;
    for (int n = 0; n < 3; ++n) {
        const JobComparison& c = roi.comparisons[n];
        const QString* items[] = {&c.fromSystem,           &c.toSystem,
                                  &c.fromInstallationCost, &c.toInstallationCost,
                                  &c.fromOperatingCost,    &c.toOperatingCost};
        for (int item = 0; item < 6; ++item)
            values.emplace_back(JobSchema::comparisonColumn(n + 1, item), text(*items[item]));
        values.emplace_back(JobSchema::compareColumn(n + 1), text(c.compare));
    }
    values.emplace_back(QStringLiteral("inc"), text(roi.incomeRate));
    values.emplace_back(QStringLiteral("int"), text(roi.loanRate));
    for (int entry = 0; entry < 8; ++entry)
        values.emplace_back(JobSchema::costColumns()[entry], roi.costs[entry]);
    return values;
}

// The rowid of the job's first row of a table, if it has one.
std::optional<qint64> firstRowId(Database& db, const QString& table, const QString& jobNumber) {
    const auto row = db.firstRowIfAny(QStringLiteral("SELECT rowid FROM %1 WHERE jobnumber = ? "
                                                     "ORDER BY rowid LIMIT 1")
                                          .arg(sql::identifier(table)),
                                      {jobNumber});
    if (!row)
        return std::nullopt;
    return row->value(0).toLongLong();
}

// Edits the job's row of a table, or adds it when the table has none.
void writeRow(Database& db, const QString& table, const QString& jobNumber, FieldValues values,
              const FieldValues& addedOnly = {}) {
    if (const auto rowId = firstRowId(db, table, jobNumber)) {
        db.editRows(table, values, QStringLiteral("rowid = ?"), {*rowId});
        return;
    }
    values.emplace_back(JobNumber, jobNumber);
    values.insert(values.end(), addedOnly.begin(), addedOnly.end());
    db.addRow(table, values);
}

JobLocation readLocation(const Row& row) {
    JobLocation location;
    for (const auto& column : LocationTexts)
        location.*column.member = row.text(QString::fromLatin1(column.name));
    location.jobnumber = row.text(JobNumber);
    location.outclg = row.number(QStringLiteral("outclg"));
    location.outhtg = row.number(QStringLiteral("outhtg"));
    location.cfactor = row.number(QStringLiteral("cfactor"));
    location.cfactorEmpty = row.isNull(QStringLiteral("cfactor"));
    location.startACEmpty = row.isNull(QStringLiteral("startAC"));
    location.stophtgEmpty = row.isNull(QStringLiteral("stophtg"));
    // Rows from before the column existed have none: they were saved with the factor 1.
    location.cgfactor =
        row.isNull(QStringLiteral("cgfactor")) ? 1.0 : row.number(QStringLiteral("cgfactor"));
    location.startAC = numbers::toInteger(row.number(QStringLiteral("startAC")));
    location.stophtg = numbers::toInteger(row.number(QStringLiteral("stophtg")));
    location.tempunit = numbers::toLong(row.number(QStringLiteral("tempunit")));
    location.gasunit = numbers::toLong(row.number(QStringLiteral("gasunit")));
    location.liquidunit = numbers::toLong(row.number(QStringLiteral("liquidunit")));
    return location;
}

JobRoi readRoi(const Row& row) {
    JobRoi roi;
    for (int n = 0; n < 3; ++n) {
        JobComparison& c = roi.comparisons[n];
        QString* items[] = {&c.fromSystem,         &c.toSystem,          &c.fromInstallationCost,
                            &c.toInstallationCost, &c.fromOperatingCost, &c.toOperatingCost};
        for (int item = 0; item < 6; ++item)
            *items[item] = row.text(JobSchema::comparisonColumn(n + 1, item));
        c.compare = row.text(JobSchema::compareColumn(n + 1));
    }
    roi.incomeRate = row.text(QStringLiteral("inc"));
    roi.loanRate = row.text(QStringLiteral("int"));
    for (int entry = 0; entry < 8; ++entry)
        roi.costs[entry] = numbers::toLong(row.number(JobSchema::costColumns()[entry]));
    return roi;
}

QString searchColumn(JobSearchColumn column) {
    switch (column) {
    case JobSearchColumn::JobNumber:
        return JobNumber;
    case JobSearchColumn::CustomerName:
        return QStringLiteral("custname");
    case JobSearchColumn::Consultant:
        return QStringLiteral("consultant");
    }
    return JobNumber;
}

std::vector<JobListEntry> listQuery(Database& db, const QString& sql,
                                    const QVariantList& parameters) {
    Statement statement = db.prepare(sql);
    statement.bindAll(parameters);
    std::vector<JobListEntry> entries;
    while (statement.next())
        entries.push_back(
            {statement.columnText(0), statement.columnText(1), statement.columnText(2)});
    return entries;
}

} // namespace

JobStore::JobStore(QString dataFolder) : m_dataFolder(std::move(dataFolder)) {}

QString JobStore::path() const {
    return QDir(m_dataFolder).filePath(FileName);
}

bool JobStore::exists(const QString& jobNumber) const {
    Database db = DataFolderDatabases(m_dataFolder).open(FileName, Database::Mode::ReadOnly);
    return firstRowId(db, QStringLiteral("location"), jobNumber).has_value();
}

std::optional<Job> JobStore::load(const QString& jobNumber, QStringList* missingTables) const {
    Database db = DataFolderDatabases(m_dataFolder).open(FileName, Database::Mode::ReadOnly);
    const auto rowOf = [&](const QString& table) {
        return db.firstRowIfAny(QStringLiteral("SELECT * FROM %1 WHERE jobnumber = ? ORDER BY "
                                               "rowid LIMIT 1")
                                    .arg(sql::identifier(table)),
                                {jobNumber});
    };
    const auto location = rowOf(QStringLiteral("location"));
    if (!location)
        return std::nullopt;
    Job job;
    job.location = readLocation(*location);
    const auto missing = [&](const QString& table) {
        if (missingTables)
            missingTables->append(table);
    };
    for (int column = 0; column < 4; ++column) {
        if (const auto row = rowOf(JobSchema::systemTable(column))) {
            for (int field : JobSchema::systemFields())
                job.systems[column][field] = row->text(JobSchema::systemColumn(field));
        } else {
            missing(JobSchema::systemTable(column));
        }
    }
    if (const auto row = rowOf(QStringLiteral("roi")))
        job.roi = readRoi(*row);
    else
        missing(QStringLiteral("roi"));
    SavedStageTables::read(db, job);
    SavedBlowerLists::read(db, job);
    return job;
}

JobStore::SaveOutcome JobStore::save(const Job& job) {
    const QString& jobNumber = job.location.jobnumber;
    if (jobNumber.trimmed().isEmpty())
        throw Error(ErrorNumber::BlankJobNumber, QStringLiteral("The job has no Job#."));
    Database db = DataFolderDatabases(m_dataFolder).open(FileName, Database::Mode::ReadWrite);
    Transaction transaction(db);
    const bool isNew = !firstRowId(db, QStringLiteral("location"), jobNumber);
    writeRow(db, QStringLiteral("location"), jobNumber, locationValues(job.location));
    for (int column = 0; column < 4; ++column) {
        FieldValues addedOnly;
        if (column == 0 && isNew)
            addedOnly.emplace_back(JobSchema::systemColumn(JobSchema::SpareField67),
                                   text(job.systems[0][JobSchema::SpareField67]));
        writeRow(db, JobSchema::systemTable(column), jobNumber, systemValues(job.systems[column]),
                 addedOnly);
    }
    FieldValues roi = roiValues(job.roi);
    roi.emplace_back(JobNumber, jobNumber);
    if (const auto rowId = firstRowId(db, QStringLiteral("roi"), jobNumber))
        db.editRows(QStringLiteral("roi"), roi, QStringLiteral("rowid = ?"), {*rowId});
    else
        db.addRow(QStringLiteral("roi"), roi);
    SavedStageTables::write(db, job);
    SavedBlowerLists::write(db, job);
    transaction.commit();
    return isNew ? SaveOutcome::Added : SaveOutcome::Updated;
}

int JobStore::remove(const QStringList& jobNumbers) {
    Database db = DataFolderDatabases(m_dataFolder).open(FileName, Database::Mode::ReadWrite);
    Transaction transaction(db);
    int removed = 0;
    for (const QString& jobNumber : jobNumbers) {
        int rows = 0;
        for (const QString& table : JobSchema::tables())
            rows += db.deleteRows(table, QStringLiteral("jobnumber = ?"), {jobNumber});
        SavedStageTables::remove(db, jobNumber);
        SavedBlowerLists::remove(db, jobNumber);
        if (rows > 0)
            ++removed;
    }
    transaction.commit();
    return removed;
}

std::vector<JobListEntry> JobStore::list() const {
    Database db = DataFolderDatabases(m_dataFolder).open(FileName, Database::Mode::ReadOnly);
    return listQuery(db,
                     // The order of the finder's covering index; Job#s are unique, the rest
                     // only orders what an older database may hold twice.
                     QStringLiteral("SELECT jobnumber, custname, consultant FROM location "
                                    "ORDER BY jobnumber, custname, consultant, rowid"),
                     {});
}

std::vector<JobListEntry> JobStore::search(JobSearchColumn column, const QString& text) const {
    Database db = DataFolderDatabases(m_dataFolder).open(FileName, Database::Mode::ReadOnly);
    const QString name = sql::identifier(searchColumn(column));
    return listQuery(db,
                     QStringLiteral("SELECT jobnumber, custname, consultant FROM location "
                                    "WHERE %1 LIKE ? %2 ORDER BY %1, jobnumber, rowid")
                         .arg(name, QString::fromLatin1(sql::likeEscape)),
                     {sql::jetLikePattern(text + QLatin1Char('*'))});
}

} // namespace corvalith
