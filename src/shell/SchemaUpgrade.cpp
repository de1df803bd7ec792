/*
 * Adds the tables and columns that the data folder's databases lack. run() makes three passes in a
 * fixed order: steps chosen by the version last run, probes that look for marker columns, and a
 * last pass that also writes starting values. The probes and the last pass decide by what the
 * databases contain, so they can run at each start and find nothing to do once the markers exist.
 * Each Database is a local object, and the inner blocks end it before the next one is opened.
 */
#include "shell/SchemaUpgrade.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/DataFolderDatabases.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "shell/SchemaProbes.h"

namespace corvalith {

namespace {

const QString Text50 = QStringLiteral("TEXT (50)");
const QString Text100 = QStringLiteral("TEXT (100)");
const QString Text200 = QStringLiteral("TEXT (200)");
const QString Text255 = QStringLiteral("TEXT (255)");
const QString Double = QStringLiteral("DOUBLE");
const QString Integer = QStringLiteral("INTEGER");

// These four tables of custdata.mdb are extended with the same columns, which lets the probes test
// sys0 on behalf of all four.
const QStringList SystemTables{QStringLiteral("sys0"), QStringLiteral("sys1"),
                               QStringLiteral("sys2"), QStringLiteral("sys3")};

QStringList numbered(const QString& prefix, int first, int last) {
    QStringList names;
    // Both ends are included: "sys", 78, 80 gives sys78, sys79 and sys80.
    for (int n = first; n <= last; ++n) {
        names << prefix + QString::number(n);
    }
    return names;
}

// The 28 rating columns: capacities at 2 to 67 degrees, then powers at the same temperatures.
QStringList ratingColumns() {
    QStringList names;
    for (const char* kind : {"C70", "P70"}) {
        // Steps of 5 from 2 to 67 give 14 temperatures, and two kinds make 28 names, from "2C70"
        // to "67P70". UpgradeDatabaseSchema tests the first of them as its marker, so a change to
        // the start value or the suffix must be made there too.
        for (int t = 2; t <= 67; t += 5) {
            names << QString::number(t) + QLatin1String(kind);
        }
    }
    return names;
}

// One data-definition statement under the load's rule: an existing column passes.
void addColumnSkippingExisting(Database& database, const QString& table, const QString& column,
                               const QString& type) {
    try {
        database.addColumn(table, column, type);
    } catch (const Error& error) {
        // Only the report of an existing column is swallowed. Any other failure goes on to the
        // caller, which ends the upgrade.
        if (error.number() != ErrorNumber::FieldExists) {
            throw;
        }
    }
}

void fillColumn(Database& database, const QString& table, const QString& column,
                const QVariant& value) {
    // No row condition is passed, only the table and the value.
    database.editRows(table, {{column, value}});
}

} // namespace

SchemaUpgrade::SchemaUpgrade(DataFolderDatabases& databases) : m_databases(databases) {}

void SchemaUpgrade::run(double lastRunVersion) {
    // The version steps and the probes add their columns through the skipping helper, so a column
    // that exists does not stop them. They stand outside the try block: an Error that does leave
    // them goes to the caller of run().
    versionSteps(lastRunVersion);
    probes();
    try {
        // This pass mostly calls addColumn directly, so a column that exists raises FieldExists
        // and leaves the pass at that point. That one error is accepted here and others are
        // rethrown.
        UpgradeDatabaseSchema();
    } catch (const Error& error) {
        // The rest of it follows at the next start, its markers still being missing.
        if (error.number() != ErrorNumber::FieldExists) {
            throw;
        }
    }
}

void SchemaUpgrade::addColumns(Database& database, const QString& table, const QStringList& columns,
                               const QString& type) {
    // Columns are added one at a time, and one that exists does not stop those after it, so a
    // partly extended table is completed.
    for (const QString& column : columns) {
        addColumnSkippingExisting(database, table, column, type);
    }
}

void SchemaUpgrade::addToSystemTables(Database& database, const QStringList& columns,
                                      const QString& type) {
    for (const QString& table : SystemTables) {
        addColumns(database, table, columns, type);
    }
}

void SchemaUpgrade::versionSteps(double lastRunVersion) {
    const auto rw = Database::Mode::ReadWrite;
    // The two version tests are independent, not alternatives. A last run of 3.0 takes both
    // groups, 3.5 only the second, and 4.0 or later neither.
    if (lastRunVersion < 3.04) {
        {
            // The inner block ends the data1.mdb object before custdata.mdb is opened.
            Database data1 = m_databases.open(QStringLiteral("data1.mdb"), rw);
            addColumns(data1, QStringLiteral("ARI"),
                       {QStringLiteral("OUTMFG"), QStringLiteral("misc1")}, Text200);
            addColumns(data1, QStringLiteral("ARIHP"),
                       {QStringLiteral("OUTMFG"), QStringLiteral("misc2")}, Text200);
        }
        Database cust = m_databases.open(QStringLiteral("custdata.mdb"), rw);
        addColumns(cust, QStringLiteral("location"),
                   {QStringLiteral("loss"), QStringLiteral("gain")}, Text100);
    }
    if (lastRunVersion < 4) {
        {
            Database data1 = m_databases.open(QStringLiteral("data1.mdb"), rw);
            const QString ari = QStringLiteral("ARI");
            const QString arihp = QStringLiteral("ARIHP");
            addColumnSkippingExisting(data1, ari, QStringLiteral("EER"), Text50);
            addColumns(data1, arihp, {QStringLiteral("EER"), QStringLiteral("hspf")}, Text50);
            // These three columns go into both tables, whereas the EER and hspf columns above
            // differ between them.
            for (const QString& column :
                 {QStringLiteral("reference"), QStringLiteral("cee"), QStringLiteral("coilmfg")}) {
                addColumnSkippingExisting(data1, ari, column, Text50);
                addColumnSkippingExisting(data1, arihp, column, Text50);
            }
        }
        {
            Database equip = m_databases.open(QStringLiteral("equipdata.mdb"), rw);
            addColumnSkippingExisting(equip, QStringLiteral("aircond"), QStringLiteral("EER"),
                                      Text50);
            addColumnSkippingExisting(equip, QStringLiteral("heatpumph"), QStringLiteral("EER"),
                                      Text50);
        }
        Database cust = m_databases.open(QStringLiteral("custdata.mdb"), rw);
        // sys66 goes into all four tables before sys67 is begun.
        addToSystemTables(cust, {QStringLiteral("sys66")}, Text50);
        addToSystemTables(cust, {QStringLiteral("sys67")}, Text50);
    }
}

void SchemaUpgrade::probes() {
    const auto rw = Database::Mode::ReadWrite;
    const QString location = QStringLiteral("location");
    const QStringList units{QStringLiteral("tempunit"), QStringLiteral("gasunit"),
                            QStringLiteral("liquidunit")};
    {
        Database cust = m_databases.open(QStringLiteral("custdata.mdb"), rw);
        // sys78 in sys0 is the marker for three columns in four tables. FieldExists also answers
        // false when the look-up fails, so the additions are then attempted, and columns already
        // there are passed over.
        if (!FieldExists(cust, QStringLiteral("sys0"), QStringLiteral("sys78"))) {
            for (const QString& table : SystemTables) {
                addColumns(cust, table, numbered(QStringLiteral("sys"), 78, 80), Text255);
            }
        }
    }
    {
        Database utility = m_databases.open(QStringLiteral("utility.mdb"), rw);
        // The exact test treats a field spelt in another case as missing. If addColumn then
        // reports that it exists, the helper lets that pass.
        if (!FieldExistsExactly(utility, QStringLiteral("utilitydata"), QStringLiteral("hpcost"))) {
            addColumnSkippingExisting(utility, QStringLiteral("utilitydata"),
                                      QStringLiteral("hpcost"), Text50);
        }
    }
    {
        Database defaults = m_databases.open(QStringLiteral("default.mdb"), rw);
        if (!FieldExistsExactly(defaults, location, QStringLiteral("hpkw"))) {
            addColumnSkippingExisting(defaults, location, QStringLiteral("hpkw"), Text50);
        }
        // tempunit stands for all three unit columns: when it is present, gasunit and liquidunit
        // are not looked for.
        if (!FieldExistsExactly(defaults, location, QStringLiteral("tempunit"))) {
            addColumns(defaults, location, units, Text50);
        }
    }
    {
        Database data1 = m_databases.open(QStringLiteral("data1.mdb"), rw);
        // HI_CAP2 is the marker for the group of four columns.
        if (!FieldExistsExactly(data1, QStringLiteral("arihp"), QStringLiteral("HI_CAP2"))) {
            addColumns(data1, QStringLiteral("ARIHP"),
                       {QStringLiteral("HI_CAP2"), QStringLiteral("HI_COP2"),
                        QStringLiteral("LO_CAP2"), QStringLiteral("LO_COP2")},
                       Text50);
        }
    }
    // custdata.mdb is opened a second time here; the object used for the sys78 probe ended with
    // its block.
    Database cust = m_databases.open(QStringLiteral("custdata.mdb"), rw);
    if (!FieldExistsExactly(cust, location, QStringLiteral("hpkw"))) {
        addColumnSkippingExisting(cust, location, QStringLiteral("hpkw"), Text50);
    }
    if (!FieldExistsExactly(cust, location, QStringLiteral("tempunit"))) {
        addColumns(cust, location, units, Text50);
    }
    // Unlike the text columns around it, this one is added as a number.
    if (!FieldExistsExactly(cust, location, QStringLiteral("cfactor"))) {
        addColumnSkippingExisting(cust, location, QStringLiteral("cfactor"), Double);
    }
    // The marker is the last column of the set. A sys0 that has only some of sys68 to sys77
    // therefore still gets the rest, and those present are passed over.
    if (!FieldExists(cust, QStringLiteral("sys0"), QStringLiteral("sys77"))) {
        addToSystemTables(cust, numbered(QStringLiteral("sys"), 68, 77), Text50);
    }
}

void SchemaUpgrade::UpgradeDatabaseSchema() {
    const auto rw = Database::Mode::ReadWrite;
    const QString location = QStringLiteral("location");
    {
        Database master = m_databases.open(QStringLiteral("aridata.mdb"), rw);
        // A table that exists is left as it is, whatever its row holds; the version 4.01 is
        // written only together with a new table.
        if (!TableExists(master, QStringLiteral("DBversion"))) {
            // One piece, so that a table without its row is never left behind.
            Transaction transaction(master);
            master.execute(QStringLiteral("CREATE TABLE \"DBversion\" (\"DBversion\" REAL, "
                                          "\"DbDate\" TEXT COLLATE NOCASE)"));
            master.addRow(QStringLiteral("DBversion"),
                          {{QStringLiteral("DBversion"), 4.01},
                           {QStringLiteral("DbDate"), QStringLiteral("2007-04-01")}});
            transaction.commit();
        }
    }
    {
        Database defaults = m_databases.open(QStringLiteral("default.mdb"), rw);
        // The fill belongs to the step that adds the column. Once cgfactor exists, later starts
        // skip both, so values changed since then are not reset to 1.0.
        if (!FieldExists(defaults, QStringLiteral("settings"), QStringLiteral("cgfactor"))) {
            defaults.addColumn(QStringLiteral("settings"), QStringLiteral("cgfactor"), Double);
            fillColumn(defaults, QStringLiteral("settings"), QStringLiteral("cgfactor"), 1.0);
        }
    }
    {
        Database defaults = m_databases.open(QStringLiteral("default.mdb"), rw);
        // startAC and stophtg each have their own test in default.mdb, so a folder that has one of
        // them can still receive the other.
        if (!FieldExists(defaults, location, QStringLiteral("startAC"))) {
            defaults.addColumn(location, QStringLiteral("startAC"), Integer);
            fillColumn(defaults, location, QStringLiteral("startAC"), 70);
        }
    }
    {
        Database defaults = m_databases.open(QStringLiteral("default.mdb"), rw);
        if (!FieldExists(defaults, location, QStringLiteral("stophtg"))) {
            defaults.addColumn(location, QStringLiteral("stophtg"), Integer);
            fillColumn(defaults, location, QStringLiteral("stophtg"), 65);
        }
    }
    {
        Database cust = m_databases.open(QStringLiteral("custdata.mdb"), rw);
        // In custdata.mdb the test of cgfactor decides for two columns: startAC is added along
        // with it and has no test of its own here.
        if (!FieldExists(cust, location, QStringLiteral("cgfactor"))) {
            cust.addColumn(location, QStringLiteral("cgfactor"), Double);
            fillColumn(cust, location, QStringLiteral("cgfactor"), 1.0);
            // The starting values match those given to default.mdb: 1.0 for cgfactor, 70 for
            // startAC and, below, 65 for stophtg.
            cust.addColumn(location, QStringLiteral("startAC"), Integer);
            fillColumn(cust, location, QStringLiteral("startAC"), 70);
        }
    }
    {
        Database cust = m_databases.open(QStringLiteral("custdata.mdb"), rw);
        if (!FieldExists(cust, location, QStringLiteral("stophtg"))) {
            cust.addColumn(location, QStringLiteral("stophtg"), Integer);
            fillColumn(cust, location, QStringLiteral("stophtg"), 65);
        }
    }
    Database data1 = m_databases.open(QStringLiteral("data1.mdb"), rw);
    // When "2C70" is present, none of the 28 rating columns is attempted.
    if (!FieldExists(data1, QStringLiteral("arihp"), QStringLiteral("2C70"))) {
        for (const QString& column : ratingColumns()) {
            // addColumn is called directly, so a rating column that exists raises an Error that
            // ends the loop and is handled in run().
            data1.addColumn(QStringLiteral("ARIHP"), column, Text50);
        }
    }
}

} // namespace corvalith
