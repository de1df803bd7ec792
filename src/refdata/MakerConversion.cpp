/*
 * Replaces or deletes equipment rows in the working files, taking new rows from the master file
 * attached to the same connection. The methods that work by maker share one shape: inside unit
 * they begin a Transaction, delete through removeRows, copy through copyFromMaster where rows are
 * replaced, and commit. removeAll empties whole tables instead. The callback given at construction
 * is handed down to the row runs, the copies and the commits, so the window can be served during
 * long work.
 */
#include "refdata/MakerConversion.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/AttachedDatabase.h"
#include "data/DataFolderDatabases.h"
#include "data/DatabaseDamageCheck.h"
#include "data/JetLike.h"
#include "data/Transaction.h"
#include "refdata/ConversionCopy.h"

namespace corvalith {

namespace {

const QString Master = QStringLiteral("aridata.mdb");
const QString MasterSchema = QStringLiteral("master");
const QString Ari = QStringLiteral("data1.mdb");
const QString Gama = QStringLiteral("gasdata.mdb");
const QString ByMaker = QStringLiteral("\"mfg\" = ?");
const QString ByMakerAndCoil = QStringLiteral("\"mfg\" = ? AND \"coilmfg\" = ?");
const QString CoilMatch = QStringLiteral("\"condmfr\" = ? AND \"mfr1\" = ?");

// The working file of a type, the tables it empties of a maker (in this order) and their maker
// field.
struct TypeTables {
    QString file;
    QStringList tables;
    QString makerField;
};

// convertCoils and removeCoils name their tables themselves and do not come here, so the default
// branch serves type 0. Only geodata calls its maker field manu.
TypeTables tablesOf(ConversionType type) {
    switch (type) {
    case ConversionType::Furnaces:
        return {Gama, {QStringLiteral("furn")}, QStringLiteral("mfg")};
    case ConversionType::GeoThermal:
        return {Ari, {QStringLiteral("geodata")}, QStringLiteral("manu")};
    default:
        return {Ari, {QStringLiteral("ari"), QStringLiteral("arihp")}, QStringLiteral("mfg")};
    }
}

// Runs one unit; its failure is thrown on naming it.
template <class Work> void unit(const QString& name, Work work) {
    // The transaction has to live inside work: it is then already rolled back when the message
    // says that nothing was changed. Exceptions other than Error pass through without the name.
    try {
        work();
    } catch (const Error& error) {
        throw Error(error.number(),
                    QStringLiteral("%1 Nothing of %2 was changed.").arg(error.description(), name));
    }
}

// The model field that orders a working table's rows of one maker in its (maker, model) index.
struct ModelOrder {
    const char* table;
    const char* model;
};

constexpr ModelOrder ModelOrders[] = {
    {"ari", "ODModel"}, {"arihp", "ODModel"}, {"geodata", "Model"}, {"furn", "Model"}};

// A table added to the conversion needs an entry in ModelOrders, or removeRows throws here before
// it deletes anything.
const ModelOrder& orderOf(const QString& table) {
    for (const ModelOrder& order : ModelOrders)
        if (table == QLatin1String(order.table))
            return order;
    throw Error(ErrorNumber::General,
                QStringLiteral("'%1' is not a table of the conversion.").arg(table));
}

// Removes the rows in runs, so the window repaints between them; the caller's transaction holds
// them all. A run ends at the model of its RowsARun-th row in index order, so it deletes along
// the index in one pass.
void removeRows(Database& working, const QString& table, const QString& where,
                const QVariantList& parameters, const std::function<void()>& turn) {
    constexpr int RowsARun = 1000;
    const ModelOrder& order = orderOf(table);
    const QString name = sql::identifier(table);
    const QString model = sql::identifier(QLatin1String(order.model));
    // Rows without a model come first in the index and within no run's range.
    working.execute(
        QStringLiteral("DELETE FROM %1 WHERE (%2) AND %3 IS NULL").arg(name, where, model),
        parameters);
    // OFFSET 999 picks the 1000th remaining row. With 2500 rows of distinct models, two runs
    // delete 1000 each, the third lookup finds no row, and the last statement takes the other 500.
    Statement runEnd =
        working.prepare(QStringLiteral("SELECT %3 FROM %1 WHERE %2 ORDER BY %3 LIMIT 1 OFFSET %4")
                            .arg(name, where, model)
                            .arg(RowsARun - 1));
    // The bound is inclusive, so rows that share the last model go together and a run may exceed
    // 1000 rows. It also takes at least the rows up to the one looked up, so each pass leaves
    // fewer and the loop ends.
    Statement upTo = working.prepare(
        QStringLiteral("DELETE FROM %1 WHERE (%2) AND %3 <= ?").arg(name, where, model));
    for (;;) {
        runEnd.bindAll(parameters);
        if (!runEnd.next())
            break;
        // The value is read before the reset, and the lookup is closed before the delete changes
        // the rows it was reading.
        const QVariant last = runEnd.row().value(0);
        runEnd.reset();
        upTo.bindAll(parameters + QVariantList{last});
        upTo.execute();
        if (turn)
            turn();
    }
    runEnd.reset();
    // Takes the remainder, under 1000 rows; for a small maker the loop has deleted nothing and
    // this does nearly all the work.
    working.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(name, where), parameters);
}

// A conversion's working file: its replaced rows are copies of the master's, and freed pages
// stay encrypted, so zeroing them would only quadruple the writes of the delete. A maker's
// unit is held in memory to its commit rather than spilled and read back page by page.
Database openWorking(DataFolderDatabases& databases, const QString& file) {
    constexpr int CacheKiB = 64 * 1024;
    Database working = databases.open(file, Database::Mode::ReadWrite);
    working.execute(QStringLiteral("PRAGMA secure_delete = OFF"));
    // SQLite reads a negative cache_size as KiB rather than pages, so this allows 64 MiB, for this
    // connection only.
    working.execute(QStringLiteral("PRAGMA cache_size = -%1").arg(CacheKiB));
    return working;
}

QString quoted(const QString& maker) {
    return QLatin1Char('\'') + maker + QLatin1Char('\'');
}

} // namespace

// Keeps a reference to databases, which must outlive this object.
MakerConversion::MakerConversion(DataFolderDatabases& databases, std::function<void()> afterEachRun)
    : m_databases(databases), m_afterEachRun(std::move(afterEachRun)) {}

void MakerConversion::requireMaster() {
    // Opening checks the file, its key and its damage, and rolls back a change cut off in it.
    m_databases.open(Master, Database::Mode::ReadOnly);
}

int MakerConversion::copyFromMaster(ConversionCopy& copy, const CopyMap& map, const QString& where,
                                    const QVariantList& parameters) {
    try {
        return copy.copy(map, where, parameters);
    } catch (const Error& error) {
        // The statement runs on the working file and names it, whichever file was damaged; the
        // master's own check tells, and names the master.
        if (error.number() == ErrorNumber::NotADatabase) {
            Database master = m_databases.open(Master, Database::Mode::ReadOnly);
            DatabaseDamageCheck::require(master);
        }
        // Reached for every other error, and also when the master passes its check; the first
        // error then stands as it was.
        throw;
    }
}

bool MakerConversion::isOwnCoil(const QString& condenser, const QString& coilMaker) {
    return condenser.compare(coilMaker, Qt::CaseInsensitive) == 0;
}

void MakerConversion::convert(ConversionType type, const QStringList& makers,
                              const Committed& committed) {
    const TypeTables tables = tablesOf(type);
    // The master is checked before the working file is opened, so a missing or damaged master ends
    // the conversion with no row touched.
    requireMaster();
    Database working = openWorking(m_databases, tables.file);
    // Declared after working and before copy, so on every way out copy is destroyed first, then
    // the attachment, then the connection they both use.
    const AttachedDatabase master(working, m_databases.path(Master), MasterSchema,
                                  m_databases.keyFor(Master));
    ConversionCopy copy(working, master.schema(), m_afterEachRun);
    // For geothermal this becomes "manu" = ? and serves both the delete and the copy, as both
    // tables use that name. ACMain and HPMain are filtered by MFR1 instead, while their working
    // tables use mfg.
    const QString field = QStringLiteral("\"%1\" = ?").arg(tables.makerField);
    for (int position = 0; position < makers.size(); ++position) {
        const QString& maker = makers[position];
        unit(quoted(maker), [&] {
            Transaction transaction(working);
            switch (type) {
            case ConversionType::Furnaces:
                removeRows(working, QStringLiteral("furn"), ByMaker, {maker}, m_afterEachRun);
                copyFromMaster(copy, ConversionFieldMaps::furnace(), ByMaker, {maker});
                break;
            case ConversionType::GeoThermal:
                removeRows(working, QStringLiteral("geodata"), field, {maker}, m_afterEachRun);
                copyFromMaster(copy, ConversionFieldMaps::geodata(), field, {maker});
                break;
            default:
                removeRows(working, QStringLiteral("ari"), ByMaker, {maker}, m_afterEachRun);
                copyFromMaster(copy, ConversionFieldMaps::acMain(), QStringLiteral("\"MFR1\" = ?"),
                               {maker});
                removeRows(working, QStringLiteral("arihp"), ByMaker, {maker}, m_afterEachRun);
                copyFromMaster(copy, ConversionFieldMaps::hpMain(), QStringLiteral("\"MFR1\" = ?"),
                               {maker});
                break;
            }
            transaction.commit(m_afterEachRun);
        });
        // Runs after the commit and outside unit, so an exception from the callback is not
        // reported as a maker left unchanged. Positions count from 0.
        if (committed)
            committed(position);
        if (m_afterEachRun)
            m_afterEachRun();
    }
}

// The condenser maker itself is filtered out before any file is opened. For condenser 'abc' with
// coil makers 'ABC' and 'xyz', only 'xyz' is worked on and named in an error; with 'ABC' alone the
// call returns at once.
void MakerConversion::convertCoils(const QString& condenser, const QStringList& coilMakers) {
    QStringList coils;
    for (const QString& coil : coilMakers)
        if (!isOwnCoil(condenser, coil))
            coils << coil;
    if (coils.isEmpty())
        return;
    QStringList names;
    for (const QString& coil : coils)
        names << quoted(coil);
    unit(QStringLiteral("%1 (coil makers %2)").arg(quoted(condenser), names.join(u", ")), [&] {
        // Checking the master and opening the files happen inside the unit here, unlike in
        // convert, so a failure there also names the condenser maker and the coil makers.
        requireMaster();
        Database working = openWorking(m_databases, Ari);
        const AttachedDatabase master(working, m_databases.path(Master), MasterSchema,
                                      m_databases.keyFor(Master));
        ConversionCopy copy(working, master.schema(), m_afterEachRun);
        Transaction transaction(working);
        for (const QString& coil : coils)
            for (const char* table : {"ari", "arihp"})
                removeRows(working, QString::fromLatin1(table), ByMakerAndCoil, {condenser, coil},
                           m_afterEachRun);
        // The same two values are bound in the same order for both filters: mfg and coilmfg in the
        // working tables, condmfr and mfr1 in the master.
        for (const QString& coil : coils) {
            copyFromMaster(copy, ConversionFieldMaps::acCoil(), CoilMatch, {condenser, coil});
            copyFromMaster(copy, ConversionFieldMaps::hpCoil(), CoilMatch, {condenser, coil});
        }
        transaction.commit(m_afterEachRun);
    });
}

void MakerConversion::remove(ConversionType type, const QStringList& makers,
                             const Committed& committed) {
    const TypeTables tables = tablesOf(type);
    // The master is not needed for a removal. The file is opened without openWorking, so
    // secure_delete and the cache size stay as the connection comes.
    Database working = m_databases.open(tables.file, Database::Mode::ReadWrite);
    const QString field = QStringLiteral("\"%1\" = ?").arg(tables.makerField);
    for (int position = 0; position < makers.size(); ++position) {
        unit(quoted(makers[position]), [&] {
            Transaction transaction(working);
            for (const QString& table : tables.tables)
                removeRows(working, table, field, {makers[position]}, m_afterEachRun);
            transaction.commit(m_afterEachRun);
        });
        if (committed)
            committed(position);
        if (m_afterEachRun)
            m_afterEachRun();
    }
}

QStringList MakerConversion::removeCoils(const QStringList& condensers,
                                         const QStringList& coilMakers) {
    QStringList emptied;
    // Without coil makers nothing is opened or looked up, so the result is empty even if some
    // condenser maker already holds no coil match.
    if (coilMakers.isEmpty())
        return emptied;
    QStringList names;
    for (const QString& condenser : condensers)
        names << quoted(condenser);
    unit(names.join(u", "), [&] {
        Database working = m_databases.open(Ari, Database::Mode::ReadWrite);
        Transaction transaction(working);
        for (const QString& condenser : condensers) {
            for (const QString& coil : coilMakers) {
                if (isOwnCoil(condenser, coil))
                    continue;
                for (const char* table : {"ari", "arihp"})
                    removeRows(working, QString::fromLatin1(table), ByMakerAndCoil,
                               {condenser, coil}, m_afterEachRun);
                // removeRows calls back only after a full run, so a pair with fewer than 1000 rows
                // would otherwise go by without a call.
                if (m_afterEachRun)
                    m_afterEachRun();
            }
        }
        QStringList left;
        // Asked on the same connection before the commit, so the lookup sees the deletes just
        // made. A row whose coilmfg is null or empty does not count as a match, because <> '' is
        // not true for either.
        for (const QString& condenser : condensers)
            if (!working.firstRowIfAny(QStringLiteral("SELECT 1 FROM \"ari\" WHERE \"mfg\" = ? "
                                                      "AND \"coilmfg\" <> '' LIMIT 1"),
                                       {condenser}))
                left << condenser;
        transaction.commit(m_afterEachRun);
        // Set after the commit, so the list is filled only once the deletes are final.
        emptied = left;
    });
    return emptied;
}

void MakerConversion::removeAll(const std::function<void(const QString& fileName)>& committed) {
    const std::pair<QString, QStringList> files[] = {
        {Ari, {QStringLiteral("ari"), QStringLiteral("geodata"), QStringLiteral("arihp")}},
        {Gama, {QStringLiteral("furn")}}};
    // Each file has its own transaction: if the second fails, the first stays emptied and has
    // already been reported through committed. No maker filter applies and removeRows is not used,
    // so within a file the callback is first handed over at the commit.
    for (const auto& [file, tables] : files) {
        try {
            // Opened inside the try, so a file that cannot be opened is named in the message too.
            Database working = m_databases.open(file, Database::Mode::ReadWrite);
            Transaction transaction(working);
            for (const QString& table : tables)
                working.deleteRows(table);
            transaction.commit(m_afterEachRun);
        } catch (const Error& error) {
            throw Error(
                error.number(),
                QStringLiteral("%1 Nothing of %2 was changed.").arg(error.description(), file));
        }
        if (committed)
            committed(file);
        if (m_afterEachRun)
            m_afterEachRun();
    }
}

} // namespace corvalith
