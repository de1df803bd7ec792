#include "data/install/SampleDatabase.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/Database.h"
#include "data/JetLike.h"
#include "data/Transaction.h"
#include "data/install/CsvTable.h"
#include "data/install/SqlScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvalith {

namespace {

const QString SampleRoot = QStringLiteral(":/sample/");

QByteArray sampleFile(const QString& relativePath) {
    QFile file(SampleRoot + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(ErrorNumber::General,
                    QStringLiteral("The sample data '%1' is missing from this installer.")
                        .arg(relativePath));
    return file.readAll();
}

// Runs `work`, naming the sample source in any failure it throws.
template <typename Work> void from(const QString& source, Work&& work) {
    try {
        work();
    } catch (const Error& error) {
        throw Error(error.number(),
                    QStringLiteral("%1 (sample data '%2')").arg(error.description(), source));
    }
}

void insertRows(Database& db, const QString& table, const CsvTable& csv) {
    QStringList names;
    QStringList marks;
    for (const QString& column : csv.columns()) {
        names.append(sql::identifier(column));
        marks.append(QStringLiteral("?"));
    }
    // Values go in as text; each column's type stores a number as a number.
    Statement insert = db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(sql::identifier(table), names.join(QLatin1Char(',')),
                                           marks.join(QLatin1Char(','))));
    for (const QVariantList& row : csv.rows()) {
        insert.bindAll(row);
        insert.execute();
    }
}

void loadRows(Database& db, const QString& folder) {
    const QDir dir(SampleRoot + folder);
    for (const QString& fileName :
         dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name)) {
        const QString source = folder + QLatin1Char('/') + fileName;
        from(source, [&] {
            const CsvTable csv = CsvTable::parse(sampleFile(source), source);
            if (!csv.columns().isEmpty())
                insertRows(db, QFileInfo(fileName).completeBaseName(), csv);
        });
    }
}

} // namespace

void SampleDatabase::create(const QString& path, const QString& name,
                            const std::optional<DatabaseKey>& key, bool withConvertedRows) {
    const QString schema = QStringLiteral("schema/%1.sql").arg(name);
    const QString script = QString::fromUtf8(sampleFile(schema));
    Database db = Database::create(path, key);
    // The file is built in a folder that is moved into place only when complete, and is synced
    // then (Installer), so it needs no durability of its own while it is built.
    db.execute(QStringLiteral("PRAGMA synchronous = OFF"));
    db.execute(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    Transaction transaction(db);
    from(schema, [&] {
        for (const QString& statement : SqlScript::statements(script))
            db.execute(statement);
    });
    loadRows(db, QStringLiteral("rows/") + name);
    if (withConvertedRows)
        loadRows(db, QStringLiteral("converted/") + name);
    transaction.commit();
}

} // namespace corvalith
