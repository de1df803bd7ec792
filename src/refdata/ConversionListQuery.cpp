/*
 * Lists names from the master database and looks each one up in a working database to tell whether
 * it is already there. makers() chooses the working file and the SQL by type, coilMakers() brings
 * its own, and both end in list(), which does the reading. Names go to the entry callback as they
 * are read, so those delivered before a failure stay delivered. Errors are not caught here but
 * reach the caller.
 */
#include "refdata/ConversionListQuery.h"

#include "data/DataFolderDatabases.h"

namespace corvalith {

namespace {

struct TypeList {
    const char* workingFile;
    const char* names; // the master's distinct names, ascending
    const char* test;  // one working row of the name, with it as the parameter
};

TypeList typeList(ConversionType type) {
    switch (type) {
    case ConversionType::Furnaces:
        return {"gasdata.mdb",
                "SELECT DISTINCT \"mfg\" FROM \"furnace\" WHERE \"mfg\" IS NOT NULL ORDER BY 1",
                "SELECT 1 FROM \"furn\" WHERE \"mfg\" = ? LIMIT 1"};
    case ConversionType::GeoThermal:
        return {"data1.mdb",
                "SELECT DISTINCT \"manu\" FROM \"geodata\" WHERE \"manu\" IS NOT NULL ORDER BY 1",
                "SELECT 1 FROM \"geodata\" WHERE \"manu\" = ? LIMIT 1"};
    // UNION drops a maker found in both tables, and ORDER BY 1 sorts the joined result. In the
    // test, coilmfg <> '' is not true for null either, so it accepts exactly the ari rows that the
    // air conditioner test below turns down.
    case ConversionType::Coils:
        return {"data1.mdb",
                "SELECT \"condmfr\" FROM \"ACCoil\" WHERE \"condmfr\" IS NOT NULL UNION "
                "SELECT \"condmfr\" FROM \"HPCoil\" WHERE \"condmfr\" IS NOT NULL ORDER BY 1",
                "SELECT 1 FROM \"ari\" WHERE \"mfg\" = ? AND \"coilmfg\" <> '' LIMIT 1"};
    case ConversionType::AirConditionersAndHeatPumps:
        break;
    }
    // Stands after the switch so that a value outside the enumeration also gets a list, that of
    // the air conditioners and heat pumps.
    return {"data1.mdb",
            "SELECT \"MFR1\" FROM \"ACMain\" WHERE \"MFR1\" IS NOT NULL UNION "
            "SELECT \"MFR1\" FROM \"HPMain\" WHERE \"MFR1\" IS NOT NULL ORDER BY 1",
            "SELECT 1 FROM \"ari\" WHERE \"mfg\" = ? AND (\"coilmfg\" IS NULL OR \"coilmfg\" = '') "
            "LIMIT 1"};
}

} // namespace

void ConversionListQuery::makers(ConversionType type, const Entry& entry) {
    const TypeList list = typeList(type);
    // The local variable hides the method of the same name, hence this->. The last argument is an
    // empty function, which list() does not call.
    this->list(QString::fromLatin1(list.workingFile), QString::fromLatin1(list.names), {},
               QString::fromLatin1(list.test), entry, {});
}

// The condenser maker serves twice: it selects the coil makers in the master and is the first
// parameter of the test, before the coil maker's name.
void ConversionListQuery::coilMakers(const QString& condenser, const Entry& entry,
                                     const std::function<void()>& opened) {
    list(QStringLiteral("data1.mdb"),
         QStringLiteral("SELECT DISTINCT \"mfr1\" FROM \"ACCoil\" WHERE \"condmfr\" = ? AND "
                        "\"mfr1\" IS NOT NULL ORDER BY 1"),
         {condenser},
         QStringLiteral("SELECT 1 FROM \"ari\" WHERE \"mfg\" = ? AND \"coilmfg\" = ? LIMIT 1"),
         entry, opened);
}

void ConversionListQuery::list(const QString& workingFile, const QString& names,
                               const QVariantList& parameters, const QString& test,
                               const Entry& entry, const std::function<void()>& opened) {
    Database master = m_databases.open(QStringLiteral("aridata.mdb"), Database::Mode::ReadOnly);
    Database working = m_databases.open(workingFile, Database::Mode::ReadOnly);
    Statement read = master.prepare(names);
    read.bindAll(parameters);
    Statement converted = working.prepare(test);
    // Both files are open and both statements prepared at this point, so a caller that clears its
    // list here does not lose it to a failed open.
    if (opened)
        opened();
    while (read.next()) {
        const QString name = read.columnText(0);
        // The tested name follows the listing's own parameters (the condenser maker).
        converted.bindAll(QVariantList(parameters) << name);
        const bool marked = converted.next();
        // The test statement has to be reset before it can be bound to the next name, and this is
        // done before the callback runs, so no test is left half read meanwhile.
        converted.reset();
        entry(name, marked);
    }
}

} // namespace corvalith
