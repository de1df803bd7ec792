// The contents of a freshly laid data folder: the schema of every file, the sample rows, the
// encryption of the protected files, and what the sqlite3 and sqlcipher programs make of them.
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/DataFiles.h"
#include "data/Database.h"
#include "data/InstallKey.h"
#include "data/JetLike.h"
#include "data/Transaction.h"
#include "data/install/DataFolderContents.h"
#include "data/install/Installer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace corvalith;

namespace {

// Every table of a fresh data folder and every column the program's parts name, spelled as they
// spell them (the schema probes of the upgrade compare the exact spelling). A column may carry
// the storage class it must have: T text, R real, I integer; '*' leaves it open. The table's
// letter applies to the columns without one.
struct ExpectedTable {
    // The file name has to be spelled as DataFiles::all() spells it, because tablesOfEachFile()
    // matches the two with a case-sensitive comparison.
    const char* file;
    const char* table;
    char defaultType;
    // An entry is a bare name or a name, a colon and one letter, so "outclg:R" asks for a REAL
    // column outclg. schema() splits at the colon, so a column name that held one could not be
    // written here. Spaces are fine, as in "PE Watts 1". The strings are not copied and must be
    // literals or live as long as the list.
    std::vector<const char*> columns;
};

// The list is built on the first call and lives until the program ends, so callers may hold
// references to its entries. schema(), tablesOfEachFile() and textColumnsIgnoreCase() all work
// from it. A table added to the data folder needs an entry here, or tablesOfEachFile() fails, and
// a line in rowCounts_data(), which keeps its own list.
const std::vector<ExpectedTable>& expectedTables() {
    // The lists are exact in both directions, so the gaps in them count too: the four tables sys0
    // to sys3 have no column sys2, sys5, sys6, sys40, sys41, sys64 or sys65, and a laid table that
    // had one would fail. Letter case counts as well: aridata.mdb and data1.mdb write 2C70 where
    // equipdata.mdb writes 2c70.
    static const std::vector<ExpectedTable> tables{
        {"custdata.mdb",
         "location",
         'T',
         {"city",       "state",      "outclg:R",  "outhtg:R", "summerkw",  "winterkw",
          "hpkw",       "natgas",     "lpgas",     "oil",      "watts",     "therm",
          "lpgal",      "oilgal",     "date",      "custname", "jobnumber", "address1",
          "address2",   "custcity",   "custstate", "zip",      "homeph",    "workph",
          "email",      "consultant", "notes",     "loss",     "gain",      "cfactor:R",
          "cgfactor:R", "startAC:I",  "stophtg:I", "tempunit", "gasunit",   "liquidunit"}},
        {"custdata.mdb",
         "sys0",
         'T',
         {"jobnumber", "sys1",  "sys3",  "sys4",  "sys7",  "sys8",  "sys9",  "sys10", "sys11",
          "sys12",     "sys13", "sys14", "sys15", "sys16", "sys17", "sys18", "sys19", "sys20",
          "sys21",     "sys22", "sys23", "sys24", "sys25", "sys26", "sys27", "sys28", "sys29",
          "sys30",     "sys31", "sys32", "sys33", "sys34", "sys35", "sys36", "sys37", "sys38",
          "sys39",     "sys42", "sys43", "sys44", "sys45", "sys46", "sys47", "sys48", "sys49",
          "sys50",     "sys51", "sys52", "sys53", "sys54", "sys55", "sys56", "sys57", "sys58",
          "sys59",     "sys60", "sys61", "sys62", "sys63", "sys66", "sys67", "sys68", "sys69",
          "sys70",     "sys71", "sys72", "sys73", "sys74", "sys75", "sys76", "sys77", "sys78",
          "sys79",     "sys80"}},
        {"custdata.mdb",
         "sys1",
         'T',
         {"jobnumber", "sys1",  "sys3",  "sys4",  "sys7",  "sys8",  "sys9",  "sys10", "sys11",
          "sys12",     "sys13", "sys14", "sys15", "sys16", "sys17", "sys18", "sys19", "sys20",
          "sys21",     "sys22", "sys23", "sys24", "sys25", "sys26", "sys27", "sys28", "sys29",
          "sys30",     "sys31", "sys32", "sys33", "sys34", "sys35", "sys36", "sys37", "sys38",
          "sys39",     "sys42", "sys43", "sys44", "sys45", "sys46", "sys47", "sys48", "sys49",
          "sys50",     "sys51", "sys52", "sys53", "sys54", "sys55", "sys56", "sys57", "sys58",
          "sys59",     "sys60", "sys61", "sys62", "sys63", "sys66", "sys67", "sys68", "sys69",
          "sys70",     "sys71", "sys72", "sys73", "sys74", "sys75", "sys76", "sys77", "sys78",
          "sys79",     "sys80"}},
        {"custdata.mdb",
         "sys2",
         'T',
         {"jobnumber", "sys1",  "sys3",  "sys4",  "sys7",  "sys8",  "sys9",  "sys10", "sys11",
          "sys12",     "sys13", "sys14", "sys15", "sys16", "sys17", "sys18", "sys19", "sys20",
          "sys21",     "sys22", "sys23", "sys24", "sys25", "sys26", "sys27", "sys28", "sys29",
          "sys30",     "sys31", "sys32", "sys33", "sys34", "sys35", "sys36", "sys37", "sys38",
          "sys39",     "sys42", "sys43", "sys44", "sys45", "sys46", "sys47", "sys48", "sys49",
          "sys50",     "sys51", "sys52", "sys53", "sys54", "sys55", "sys56", "sys57", "sys58",
          "sys59",     "sys60", "sys61", "sys62", "sys63", "sys66", "sys67", "sys68", "sys69",
          "sys70",     "sys71", "sys72", "sys73", "sys74", "sys75", "sys76", "sys77", "sys78",
          "sys79",     "sys80"}},
        {"custdata.mdb",
         "sys3",
         'T',
         {"jobnumber", "sys1",  "sys3",  "sys4",  "sys7",  "sys8",  "sys9",  "sys10", "sys11",
          "sys12",     "sys13", "sys14", "sys15", "sys16", "sys17", "sys18", "sys19", "sys20",
          "sys21",     "sys22", "sys23", "sys24", "sys25", "sys26", "sys27", "sys28", "sys29",
          "sys30",     "sys31", "sys32", "sys33", "sys34", "sys35", "sys36", "sys37", "sys38",
          "sys39",     "sys42", "sys43", "sys44", "sys45", "sys46", "sys47", "sys48", "sys49",
          "sys50",     "sys51", "sys52", "sys53", "sys54", "sys55", "sys56", "sys57", "sys58",
          "sys59",     "sys60", "sys61", "sys62", "sys63", "sys66", "sys67", "sys68", "sys69",
          "sys70",     "sys71", "sys72", "sys73", "sys74", "sys75", "sys76", "sys77", "sys78",
          "sys79",     "sys80"}},
        {"custdata.mdb", "roi", 'T', {"jobnumber", "1roi0",    "1roi1",    "1roi2",    "1roi3",
                                      "1roi4",     "1roi5",    "2roi0",    "2roi1",    "2roi2",
                                      "2roi3",     "2roi4",    "2roi5",    "3roi0",    "3roi1",
                                      "3roi2",     "3roi3",    "3roi4",    "3roi5",    "inc",
                                      "int",       "compare1", "compare2", "compare3", "1roi9:I",
                                      "1roi10:I",  "2roi9:I",  "2roi10:I", "3roi9:I",  "3roi10:I",
                                      "3roi11:I",  "3roi12:I"}},
        {"default.mdb", "settings", '*', {"cfactor:R", "cgfactor:R"}},
        {"default.mdb",
         "location",
         'T',
         {"city",       "state",      "outclg:R",  "outhtg:R", "summerkw",  "winterkw",
          "hpkw",       "natgas",     "lpgas",     "oil",      "watts",     "therm",
          "lpgal",      "oilgal",     "date",      "custname", "jobnumber", "address1",
          "address2",   "custcity",   "custstate", "zip",      "homeph",    "workph",
          "email",      "consultant", "notes",     "loss",     "gain",      "cfactor:R",
          "cgfactor:R", "startAC:I",  "stophtg:I", "tempunit", "gasunit",   "liquidunit",
          "arimfg:I"}},
        {"motor.mdb", "conv", 'T', {"volts", "eff", "Pf"}},
        {"motor.mdb", "ecm", 'R', {"cfm", "50static", "25static", "rec:I"}},
        {"motor.mdb",
         "fan",
         'I',
         {"arihp", "ariac", "gamafurn", "mfgfurn", "mfghp", "mfgac", "manfurn", "manhp", "manac"}},
        {"aridata.mdb",
         "ACMain",
         '*',
         {"MFR1:T", "MODEL:T", "COILMODEL:T", "CAPACITY", "SEER", "EER", "refno"}},
        {"aridata.mdb",
         "HPMain",
         '*',
         {"MFR1:T",  "CONDMODEL:T", "COILMODEL:T", "CAPACITY", "SEER",    "EER",     "refno",
          "HI_hspf", "HI_CAP",      "HI_COEF",     "LO_CAP",   "LO_COEF", "HI_CAP2", "HI_COEF2",
          "LO_CAP2", "LO_COEF2",    "2C70",        "7C70",     "12C70",   "17C70",   "22C70",
          "27C70",   "32C70",       "37C70",       "42C70",    "47C70",   "52C70",   "57C70",
          "62C70",   "67C70",       "2P70",        "7P70",     "12P70",   "17P70",   "22P70",
          "27P70",   "32P70",       "37P70",       "42P70",    "47P70",   "52P70",   "57P70",
          "62P70",   "67P70"}},
        {"aridata.mdb",
         "ACCoil",
         '*',
         {"condmfr:T", "mfr1:T", "condmodel:T", "COILMODEL:T", "CAPACITY", "SEER", "eer", "refno"}},
        {"aridata.mdb",
         "HPCoil",
         '*',
         {"condmfr:T", "mfr1:T",   "condmodel:T", "COILMODEL:T", "CAPACITY", "SEER",    "eer",
          "refno",     "HI_CAP",   "HI_COEF",     "LO_CAP",      "LO_COEF",  "HI_CAP2", "HI_COEF2",
          "LO_CAP2",   "LO_COEF2", "2C70",        "7C70",        "12C70",    "17C70",   "22C70",
          "27C70",     "32C70",    "37C70",       "42C70",       "47C70",    "52C70",   "57C70",
          "62C70",     "67C70",    "2P70",        "7P70",        "12P70",    "17P70",   "22P70",
          "27P70",     "32P70",    "37P70",       "42P70",       "47P70",    "52P70",   "57P70",
          "62P70",     "67P70"}},
        {"aridata.mdb",
         "geodata",
         '*',
         {"manu:T",    "Model:T",  "trade",      "IDModel",   "AHRI",      "MS",
          "AHRIType",  "Cltax",    "Oltax",      "CcapWLHP",  "CeerWLHP",  "CflowWLHP",
          "HcapWLHP",  "COPWLHP",  "HflowWLHP",  "CcapGWHP",  "CeerGWHP",  "CflowGWHP",
          "HcapGWHP",  "COPGWHP",  "HflowGWHP",  "CcapGLHP",  "CeerGLHP",  "CflowGLHP",
          "HcapGLHP",  "COPGLHP",  "HflowGLHP",  "CcapWLHP2", "CeerWLHP2", "CflowWLHP2",
          "HcapWLHP2", "COPWLHP2", "HflowWLHP2", "CcapGWHP2", "CeerGWHP2", "CflowGWHP2",
          "HcapGWHP2", "COPGWHP2", "HflowGWHP2", "CcapGLHP2", "CeerGLHP2", "CflowGLHP2",
          "HcapGLHP2", "COPGLHP2", "HflowGLHP2"}},
        {"aridata.mdb",
         "furnace",
         '*',
         {"mfg:T", "model:T", "modulate", "htgbtu1", "htgbtu2", "afue1", "inbtu1", "reference",
          "PE Watts 1", "EAE KWHRYR One", "EF BTUYR One"}},
        {"aridata.mdb", "DBversion", '*', {"DBversion:R", "DbDate:T"}},
        {"data1.mdb",
         "ari",
         'T',
         {"mfg", "ODModel", "IDModel", "CAPACITY", "SEER", "EER", "reference", "coilmfg", "OUTMFG",
          "misc1", "cee"}},
        {"data1.mdb",
         "arihp",
         'T',
         {"mfg",     "ODModel", "IDModel", "CAPACITY", "SEER",    "EER",     "reference", "hspf",
          "HI_CAP",  "HI_COP",  "LO_CAP",  "LO_COP",   "HI_CAP2", "HI_COP2", "LO_CAP2",   "LO_COP2",
          "coilmfg", "2C70",    "7C70",    "12C70",    "17C70",   "22C70",   "27C70",     "32C70",
          "37C70",   "42C70",   "47C70",   "52C70",    "57C70",   "62C70",   "67C70",     "2P70",
          "7P70",    "12P70",   "17P70",   "22P70",    "27P70",   "32P70",   "37P70",     "42P70",
          "47P70",   "52P70",   "57P70",   "62P70",    "67P70",   "OUTMFG",  "misc2",     "cee"}},
        {"data1.mdb",
         "geodata",
         'T',
         {"manu",      "trade",    "Model",      "IDModel",   "AHRI",      "MS",
          "AHRIType",  "Cltax",    "Oltax",      "CcapWLHP",  "CeerWLHP",  "CflowWLHP",
          "HcapWLHP",  "COPWLHP",  "HflowWLHP",  "CcapGWHP",  "CeerGWHP",  "CflowGWHP",
          "HcapGWHP",  "COPGWHP",  "HflowGWHP",  "CcapGLHP",  "CeerGLHP",  "CflowGLHP",
          "HcapGLHP",  "COPGLHP",  "HflowGLHP",  "CcapWLHP2", "CeerWLHP2", "CflowWLHP2",
          "HcapWLHP2", "COPWLHP2", "HflowWLHP2", "CcapGWHP2", "CeerGWHP2", "CflowGWHP2",
          "HcapGWHP2", "COPGWHP2", "HflowGWHP2", "CcapGLHP2", "CeerGLHP2", "CflowGLHP2",
          "HcapGLHP2", "COPGLHP2", "HflowGLHP2"}},
        {"gasdata.mdb",
         "furn",
         'T',
         {"mfg", "Model", "modulate", "1stage", "2stage", "afue", "input", "reference", "pe", "eae",
          "ef", "fan", "type"}},
        {"equipdata.mdb",
         "aircond",
         '*',
         {"mfg:T", "ODModel:T", "IDModel:T", "SEER:R", "EER:T", "fan:T", "indoorfanwatts",
          "estcfm"}},
        {"equipdata.mdb",
         "heatpumph",
         '*',
         {"mfg:T", "ODModel:T", "IDModel:T", "SEER:R", "EER:T", "fan:T", "indoorfanwatts", "estcfm",
          "hspf",  "2c70",      "7c70",      "12c70",  "17c70", "22c70", "27c70",          "32c70",
          "37c70", "42c70",     "47c70",     "52c70",  "57c70", "62c70", "67c70",          "2p70",
          "7p70",  "12p70",     "17p70",     "22p70",  "27p70", "32p70", "37p70",          "42p70",
          "47p70", "52p70",     "57p70",     "62p70",  "67p70"}},
        {"equipdata.mdb",
         "heatpumpl",
         '*',
         {"mfg:T", "ODModel:T", "IDModel:T", "SEER:R", "fan:T", "indoorfanwatts", "estcfm",
          "2c70",  "7c70",      "12c70",     "17c70",  "22c70", "27c70",          "32c70",
          "37c70", "42c70",     "47c70",     "52c70",  "57c70", "62c70",          "67c70",
          "2p70",  "7p70",      "12p70",     "17p70",  "22p70", "27p70",          "32p70",
          "37p70", "42p70",     "47p70",     "52p70",  "57p70", "62p70",          "67p70"}},
        {"furnace.mdb", "furn", 'R', {"mfg:T",   "model:T", "type:T", "afue:*", "modulate:I",
                                      "fan:T",   "1stage",  "2stage", "htgcfm", "clgcfm",
                                      "clgcont", "15cfm",   "20cfm",  "25cfm",  "30cfm",
                                      "35cfm",   "40cfm",   "50cfm",  "15cont", "20cont",
                                      "25cont",  "30cont",  "35cont", "40cont", "50cont"}},
        {"manualdata.mdb",
         "ari",
         '*',
         {"mfg:T", "ODModel:T", "IDModel:T", "SEER", "EER", "Capacity"}},
        {"manualdata.mdb",
         "arihp",
         '*',
         {"mfg:T", "ODModel:T", "IDModel:T", "SEER", "EER", "Capacity", "LO_CAP", "HI_CAP",
          "LO_COP", "HI_COP", "LO_CAP2", "HI_CAP2", "LO_COP2", "HI_COP2"}},
        {"manualdata.mdb",
         "furn",
         '*',
         {"mfg:T", "ODModel:T", "AFUE", "1stage", "2stage", "Type:T"}},
        {"wbin.mdb",
         "bindata",
         '*',
         {"state:T", "city:T", "summer", "winter", "-35", "-30", "-25", "-20",      "-15",
          "-10",     "-5",     "0",      "5",      "10",  "15",  "20",  "25",       "30",
          "35",      "40",     "45",     "50",     "55",  "60",  "65",  "70",       "75",
          "80",      "85",     "90",     "95",     "100", "105", "110", "grains55", "grains50"}},
        {"utility.mdb",
         "utilitydata",
         'T',
         {"utility", "summercost", "wintercost", "hpcost", "watts", "natcost", "therm", "lpcost",
          "lpgal", "oilcost", "oilgal"}},
        {"rebate.mdb",
         "unitrebate",
         'T',
         {"rebatename", "type", "UnitType", "SEER", "EER", "HSPF", "AFUE", "Perc", "autonum:I"}},
        {"setup.mdb",
         "info",
         'T',
         {"coname", "contact", "address", "city", "state", "zip", "phone", "fax", "email"}},
    };
    return tables;
}

// The bands of the indoor fan type buttons (design CFM to ECM row) and the 400 CFM per ton of
// the GAMA blower look-up all need a row of `ecm`.
const QList<int> EcmBandRows{400, 500, 600, 700, 800, 1000, 1200, 1400, 1600, 2000};

// Outdoor temperatures in °F, which are also the leading part of the rating columns: 2 with the
// suffix "C70" gives the column 2C70. The order must stay ascending, because
// heatPumpRatingPoints() compares each point with the one before it.
const QList<int> RatingTemperatures{2, 7, 12, 17, 22, 27, 32, 37, 42, 47, 52, 57, 62, 67};

// Reduces a declared SQL type to the letter used in ExpectedTable. The tests run in the order of
// SQLite's own affinity rules, where INT wins over the text names and those win over the real
// ones: "VARCHAR(50)" gives T, "DOUBLE" gives R, and a name holding both INT and CHAR gives I.
char storageClass(const QString& declaredType) {
    const QString type = declaredType.toUpper();
    if (type.contains(QLatin1String("INT")))
        return 'I';
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT")))
        return 'T';
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("DOUB")))
        return 'R';
    // No expected letter equals '?', so a column with another declared type, or with none, passes
    // schema() only where the list leaves its class open with '*'.
    return '?';
}

// The electric share of a furnace's yearly energy. 3.412 turns kWh into thousands of BTU, and the
// factor 1000 brings ef, in millions of BTU, to the same unit. With eae 500 and ef 80 it is 1706 /
// 81706, about 0.021; with eae 900 it is about 0.037. The two must not both be zero, since 0 / 0
// gives NaN.
double gamaShare(double eae, double ef) {
    return 3.412 * eae / (3.412 * eae + 1000 * ef);
}

} // namespace

// Lays two data folders once, one plain and one with converted working data, and then checks what
// is in them. The tests share these folders and Qt Test runs them one after another, so a test
// must leave no change behind. The only one that writes is textColumnsIgnoreCase(), and it does so
// inside a transaction. Functions ending in _data supply the rows for the test of the same name,
// which runs once for each row.
class TestInstallerSample : public QObject {
    Q_OBJECT

private:
    // Both data folders lie below this directory, which is removed with its contents when the test
    // object is destroyed.
    QTemporaryDir m_root;
    QString m_plain;     // a normal installation
    QString m_converted; // with --converted

    // Opens a data file the way its kind requires: a protected file with the key read from the
    // same folder, any other without a key. A key belongs to its folder, so the folder and the key
    // must not be mixed. Reading only is the default, which keeps the shared folders unchanged
    // unless a test asks for more.
    Database open(const QString& folder, const QString& file,
                  Database::Mode mode = Database::Mode::ReadOnly) {
        std::optional<DatabaseKey> key;
        if (DataFiles::isProtected(file))
            key = InstallKey::read(folder);
        return Database::open(QDir(folder).filePath(file), mode, key);
    }
    // The connection is a temporary that ends with this statement, so callers work on the rows
    // after the database has been closed. A test that needs several queries on one connection,
    // such as textColumnsIgnoreCase(), calls open() itself.
    std::vector<Row> rows(const QString& folder, const QString& file, const QString& sql) {
        return open(folder, file).rows(sql);
    }
    // A table name cannot be bound as an SQL parameter, so it goes into the text through
    // sql::identifier().
    qlonglong count(const QString& folder, const QString& file, const QString& table) {
        return open(folder, file)
            .firstRow(QStringLiteral("SELECT count(*) FROM %1").arg(sql::identifier(table)))
            .value(0)
            .toLongLong();
    }
    // Runs a command-line client on a file of the plain folder with `input` on its stdin.
    QProcess* runClient(const QString& program, const QString& file, const QByteArray& input) {
        // The test object is the parent and deletes the process at the end of the run. Callers can
        // therefore read the output and exit code from the returned pointer and need not delete
        // it.
        auto* process = new QProcess(this);
        process->start(program, {QDir(m_plain).filePath(file)});
        // The SQL goes through stdin and not through the arguments. QProcess buffers the bytes, so
        // writing right after start() is allowed even if the program is not running yet.
        process->write(input);
        // Closing the channel gives the client end of file once the buffered input is written.
        // Without it the client would go on waiting for more statements and the wait below would
        // run to its limit of 30 seconds.
        process->closeWriteChannel();
        process->waitForFinished(30000);
        return process;
    }

private slots:
    // Qt Test calls this before the first test and runs none of the others if it fails, so they
    // may take both folders as laid.
    void initTestCase() {
        QVERIFY(m_root.isValid());
        m_plain = m_root.filePath(QStringLiteral("plain"));
        m_converted = m_root.filePath(QStringLiteral("converted"));
        QVERIFY(Installer::install(m_plain));
        // The two installations differ in this one option. What differs between the folders in a
        // test's results, such as the counts in rowCounts(), is therefore the effect of
        // convertedWorkingData, apart from what is made anew for each installation, such as a
        // random key.
        InstallOptions converted;
        converted.convertedWorkingData = true;
        QVERIFY(Installer::install(m_converted, converted));
    }

    // The data rows carry an index into expectedTables() and not the struct, because a type passed
    // through QFETCH has to be known to Qt's meta-type system. The tag names file and table, so a
    // failure, or a run of a single row, points at one table.
    void schema_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < expectedTables().size(); ++i) {
            const ExpectedTable& t = expectedTables()[i];
            QTest::newRow(QStringLiteral("%1 %2").arg(t.file, t.table).toUtf8()) << int(i);
        }
    }
    // Exactly the named columns, spelled as named, each of its storage class.
    void schema() {
        QFETCH(int, index);
        const ExpectedTable& expected = expectedTables()[size_t(index)];
        // Maps the laid column names to their class letters. The keys compare with regard to case,
        // which is what makes a column "pf" fail where the list says "Pf".
        QHash<QString, char> laid;
        for (const Row& row :
             rows(m_plain, expected.file,
                  QStringLiteral("PRAGMA table_info(%1)").arg(sql::identifier(expected.table))))
            laid.insert(row.text(QStringLiteral("name")),
                        storageClass(row.text(QStringLiteral("type"))));
        QVERIFY2(!laid.isEmpty(), "the table is missing");
        QSet<QString> named;
        for (const char* column : expected.columns) {
            // "startAC:I" splits into the name startAC and the letter I. "city" stays a single
            // part and takes the table's default letter, which is T in location.
            const QStringList parts = QString::fromUtf8(column).split(QLatin1Char(':'));
            const QString name = parts.front();
            const char type = parts.size() > 1 ? parts[1].at(0).toLatin1() : expected.defaultType;
            named.insert(name);
            QVERIFY2(laid.contains(name), qPrintable(QStringLiteral("no column ") + name));
            // A star waives the class only; the column must still be there under the exact name,
            // as checked above.
            if (type != '*')
                QVERIFY2(laid.value(name) == type,
                         qPrintable(QStringLiteral("column %1 is not of class %2")
                                        .arg(name, QChar::fromLatin1(type))));
        }
        // The loop above proves that no named column is missing. This one looks the other way and
        // finds columns that were laid but are not in the list.
        for (auto it = laid.cbegin(); it != laid.cend(); ++it)
            QVERIFY2(named.contains(it.key()),
                     qPrintable(QStringLiteral("unexpected column ") + it.key()));
    }

    // Each file holds the tables of the list and no others.
    void tablesOfEachFile() {
        // The walk starts from DataFiles::all(), so a file known to the program but absent from
        // expectedTables() is caught by the check for an empty set. An entry whose file is not in
        // all() would not be visited here.
        for (const QString& file : DataFiles::all()) {
            QSet<QString> expected;
            for (const ExpectedTable& t : expectedTables())
                if (file == QLatin1String(t.file))
                    expected.insert(QString::fromUtf8(t.table));
            // The query leaves out SQLite's own bookkeeping tables, whose names start with sqlite,
            // for example the sqlite_sequence that AUTOINCREMENT creates. Views and indexes have
            // another type and are not counted.
            QSet<QString> laid;
            for (const Row& row : rows(m_plain, file,
                                       QStringLiteral("SELECT name FROM sqlite_master WHERE type "
                                                      "= 'table' AND name NOT LIKE 'sqlite%'")))
                laid.insert(row.text(0));
            QVERIFY2(!expected.isEmpty(), qPrintable(file));
            QCOMPARE(laid, expected);
        }
    }

    // Jet compared text without regard to case; every text column does the same.
    void textColumnsIgnoreCase() {
        // Puts one row into the table with "Ab" in its text columns, then looks for it with 'aB'
        // column by column. The comparison takes its collation from the column, so the row is
        // found only if the column was declared to ignore case; SQLite's default collation would
        // find nothing.
        for (const ExpectedTable& t : expectedTables()) {
            Database db = open(m_converted, t.file, Database::Mode::ReadWrite);
            // Nothing commits this transaction, so the extra row must not reach the counts that
            // other tests compare. It is declared after db and so is destroyed before the
            // connection it works on.
            Transaction rollback(db);
            const QString table = sql::identifier(t.table);
            // names, marks and values grow by one entry for each column and must stay in step,
            // because the markers are bound by position.
            QStringList names, marks, textColumns;
            QVariantList values;
            for (const Row& column : db.rows(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
                const QString name = column.text(QStringLiteral("name"));
                names.append(sql::identifier(name));
                marks.append(QStringLiteral("?"));
                // pk is 0 for a column outside the primary key. A null in an INTEGER PRIMARY KEY
                // makes SQLite assign the number itself, which is why the row is found again
                // through its rowid below.
                if (column.number(QStringLiteral("pk")) > 0)
                    values.append(QVariant());
                else if (storageClass(column.text(QStringLiteral("type"))) == 'T') {
                    // Columns of the text class get a mixed-case value and are remembered for the
                    // search. The remaining non-key columns only need some number, so that the row
                    // gives a value for them too.
                    values.append(QStringLiteral("Ab"));
                    textColumns.append(name);
                } else
                    values.append(987654.5);
            }
            db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                       values);
            // last_insert_rowid() belongs to the connection, so it has to be asked on the same db
            // that did the insert. Searching by this rowid keeps sample rows that were already in
            // the table out of the count.
            const qlonglong rowid =
                db.firstRow(QStringLiteral("SELECT last_insert_rowid()")).value(0).toLongLong();
            for (const QString& column : textColumns)
                QVERIFY2(db.firstRow(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid = ? "
                                                    "AND %2 = 'aB'")
                                         .arg(table, sql::identifier(column)),
                                     {rowid})
                                 .value(0)
                                 .toInt() == 1,
                         qPrintable(QStringLiteral("%1 %2.%3").arg(t.file, t.table, column)));
        }
    }

    void protectedFiles_data() {
        QTest::addColumn<QString>("file");
        for (const QString& file : DataFiles::all())
            QTest::newRow(file.toUtf8()) << file;
    }
    // The protected files need the key of install.ini; the others are plain databases.
    void protectedFiles() {
        // Checks a file from two sides: the raw bytes show whether it is encrypted, and the
        // attempts to open it show which key it takes.
        QFETCH(QString, file);
        const QString path = QDir(m_plain).filePath(file);
        QFile raw(path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The text has 15 characters. The length 16 also takes in the zero byte that ends the
        // literal, which is part of the header of a plain SQLite file. An encrypted file does not
        // show this header.
        const bool plainHeader = raw.read(16) == QByteArray("SQLite format 3", 16);
        const DatabaseKey key = InstallKey::read(m_plain);
        if (!DataFiles::isProtected(file)) {
            QVERIFY(plainHeader);
            // An unprotected file must open with no key at all. There is no result to compare: an
            // error thrown here fails the test.
            Database::open(path, Database::Mode::ReadOnly);
            return;
        }
        QVERIFY(!plainHeader);
        // Two ways of being wrong, no key and a random one, and they must be told apart. Without a
        // key the encrypted bytes are reported as NotADatabase; with a key that does not fit the
        // error is NotValidPassword.
        for (const std::optional<DatabaseKey>& wrong :
             {std::optional<DatabaseKey>(), std::optional<DatabaseKey>(DatabaseKey::random())}) {
            try {
                Database::open(path, Database::Mode::ReadOnly, wrong);
                // Reached only if open() did not throw. QFAIL leaves the test function at once, so
                // the correct key is not tried after such a failure.
                QFAIL("opened without the installation's key");
            } catch (const Error& error) {
                QCOMPARE(error.number(),
                         wrong ? ErrorNumber::NotValidPassword : ErrorNumber::NotADatabase);
            }
        }
        // The counterpart of the two failures: the same path opens with the folder's key, so what
        // failed above was the key and not the file. Reading sqlite_master makes SQLite really
        // decode a page.
        Database db = Database::open(path, Database::Mode::ReadOnly, key);
        QVERIFY(db.firstRow(QStringLiteral("SELECT count(*) FROM sqlite_master")).value(0).toInt() >
                0);
    }

    void rowCounts_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("plain");     // the count, or "+" for at least one row
        QTest::addColumn<QString>("converted"); // the same with --converted
        // Counts are kept as text so that "+" can stand beside the numbers. Only the three tables
        // of data1.mdb and the one of gasdata.mdb differ between the folders: they are empty in a
        // plain installation and filled by the conversion. The customer tables of custdata.mdb
        // start empty in both.
        const char* cases[][4] = {
            {"custdata.mdb", "location", "0", "0"},   {"custdata.mdb", "sys0", "0", "0"},
            {"custdata.mdb", "sys1", "0", "0"},       {"custdata.mdb", "sys2", "0", "0"},
            {"custdata.mdb", "sys3", "0", "0"},       {"custdata.mdb", "roi", "0", "0"},
            {"default.mdb", "settings", "1", "1"},    {"default.mdb", "location", "1", "1"},
            {"motor.mdb", "conv", "1", "1"},          {"motor.mdb", "fan", "1", "1"},
            {"motor.mdb", "ecm", "+", "+"},           {"aridata.mdb", "ACMain", "+", "+"},
            {"aridata.mdb", "HPMain", "+", "+"},      {"aridata.mdb", "ACCoil", "+", "+"},
            {"aridata.mdb", "HPCoil", "+", "+"},      {"aridata.mdb", "geodata", "+", "+"},
            {"aridata.mdb", "furnace", "+", "+"},     {"aridata.mdb", "DBversion", "1", "1"},
            {"data1.mdb", "ari", "0", "+"},           {"data1.mdb", "arihp", "0", "+"},
            {"data1.mdb", "geodata", "0", "+"},       {"gasdata.mdb", "furn", "0", "+"},
            {"equipdata.mdb", "aircond", "+", "+"},   {"equipdata.mdb", "heatpumph", "+", "+"},
            {"equipdata.mdb", "heatpumpl", "+", "+"}, {"furnace.mdb", "furn", "+", "+"},
            {"manualdata.mdb", "ari", "+", "+"},      {"manualdata.mdb", "arihp", "+", "+"},
            {"manualdata.mdb", "furn", "+", "+"},     {"wbin.mdb", "bindata", "237", "237"},
            {"utility.mdb", "utilitydata", "+", "+"}, {"rebate.mdb", "unitrebate", "8", "8"},
            {"setup.mdb", "info", "1", "1"},
        };
        for (const auto& c : cases)
            QTest::newRow(QStringLiteral("%1 %2").arg(c[0], c[1]).toUtf8())
                << c[0] << c[1] << c[2] << c[3];
    }
    void rowCounts() {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, plain);
        QFETCH(QString, converted);
        // The same table is counted in both folders under one data row. QVERIFY2 names the folder
        // when a table that should hold rows is empty.
        for (const auto& [folder, expected] :
             {std::pair{m_plain, plain}, std::pair{m_converted, converted}}) {
            const qlonglong n = count(folder, file, table);
            if (expected == QLatin1String("+"))
                QVERIFY2(n > 0, qPrintable(folder));
            else
                QCOMPARE(n, expected.toLongLong());
        }
    }

    // Checks the bin weather data station by station: a full year of hours, plausible design
    // temperatures, and no station listed twice.
    void weatherStations() {
        const std::vector<Row> stations =
            rows(m_plain, QStringLiteral("wbin.mdb"), QStringLiteral("SELECT * FROM bindata"));
        QSet<QString> names;
        for (const Row& station : stations) {
            const QString name = station.text(QStringLiteral("state")) + QLatin1Char('/') +
                                 station.text(QStringLiteral("city"));
            // State and city together identify a station, so a city name may occur in several
            // states. The set drops a repeated pair, which then shows in the size checked at the
            // end.
            names.insert(name);
            double hours = 0;
            // The columns are named after the lower numbers of the bands, from "-35" to "110" in
            // steps of 5, which makes 30 columns.
            for (int band = -35; band <= 110; band += 5) {
                // The type is checked as well as the sum, because a column without a fixed class
                // could hold a text or a real that still adds up.
                QCOMPARE(station.value(QString::number(band)).typeId(), QMetaType::LongLong);
                hours += station.number(QString::number(band));
            }
            // 8760 is 365 × 24, the hours of a year. The hours are whole numbers of this small
            // size, which a double adds exactly, so comparing with == is sound here.
            QVERIFY2(hours == 8760, qPrintable(name));
            QVERIFY2(station.number(QStringLiteral("summer")) >
                         station.number(QStringLiteral("winter")),
                     qPrintable(name));
        }
        // rowCounts() expects 237 rows in this table. As many distinct names means that no pair of
        // state and city occurs twice, so a look-up by both finds one station.
        QCOMPARE(names.size(), 237);
    }

    // The defaults a first start reads: factors 1 and 1, a job at a station of the bin database.
    void defaultJob() {
        Database defaults = open(m_plain, QStringLiteral("default.mdb"));
        const Row settings = defaults.firstRow(QStringLiteral("SELECT * FROM settings"));
        // cfactor and cgfactor are REAL columns, so this also fixes how such a value reads as
        // text: a whole number comes out as "1", without a decimal part.
        QCOMPARE(settings.text(QStringLiteral("cfactor")), QStringLiteral("1"));
        QCOMPARE(settings.text(QStringLiteral("cgfactor")), QStringLiteral("1"));
        const Row job = defaults.firstRow(QStringLiteral("SELECT * FROM location"));
        // The look-up uses the default job's own state and city, so a change of the default
        // location has to name a station that wbin.mdb holds.
        const std::optional<Row> station =
            open(m_plain, QStringLiteral("wbin.mdb"))
                .firstRowIfAny(
                    QStringLiteral("SELECT * FROM bindata WHERE state = ? AND city = ?"),
                    {job.text(QStringLiteral("state")), job.text(QStringLiteral("city"))});
        // The check has to come before the station is used: a failed QVERIFY2 leaves the function,
        // so the lines below never dereference an empty optional.
        QVERIFY2(station, "the default station is not in wbin.mdb");
        // The job's outdoor design temperatures are copies of the station's values: outclg of
        // summer and outhtg of winter. Changing the default city means changing these two with it.
        QCOMPARE(job.number(QStringLiteral("outclg")), station->number(QStringLiteral("summer")));
        QCOMPARE(job.number(QStringLiteral("outhtg")), station->number(QStringLiteral("winter")));
        QCOMPARE(job.text(QStringLiteral("startAC")), QStringLiteral("70"));
        QCOMPARE(job.text(QStringLiteral("stophtg")), QStringLiteral("65"));
        QCOMPARE(job.text(QStringLiteral("cgfactor")), QStringLiteral("1"));
        for (const char* unit : {"tempunit", "gasunit", "liquidunit"})
            QCOMPARE(job.text(QLatin1String(unit)), QStringLiteral("0"));
        // Therm and Gallon chosen: the BTU contents of those units.
        QCOMPARE(job.text(QStringLiteral("watts")), QStringLiteral("3413"));
        QCOMPARE(job.text(QStringLiteral("therm")), QStringLiteral("100000"));
        // BTU per gallon, for LP gas here and for oil in the next line. They go with the value 0
        // of the unit settings checked above, so the units and the heat contents have to be
        // changed together.
        QCOMPARE(job.text(QStringLiteral("lpgal")), QStringLiteral("91500"));
        QCOMPARE(job.text(QStringLiteral("oilgal")), QStringLiteral("140000"));
        for (const char* price : {"summerkw", "winterkw", "hpkw", "natgas", "lpgas", "oil"})
            QVERIFY2(job.number(QLatin1String(price)) > 0, price);
        // The default location row is a pattern and not a stored job, so it carries no job number.
        QVERIFY(job.text(QStringLiteral("jobnumber")).isEmpty());
    }

    void motorDefaults() {
        Database motor = open(m_plain, QStringLiteral("motor.mdb"));
        for (int cfm : EcmBandRows) {
            // cfm is a REAL column, so the look-up value is passed as a double. A missing row
            // comes back as an empty optional and is reported with its CFM.
            const std::optional<Row> row =
                motor.findFirst(QStringLiteral("ecm"), QStringLiteral("cfm"), double(cfm));
            QVERIFY2(row, qPrintable(QStringLiteral("no ecm row for %1 CFM").arg(cfm)));
            const double full = row->number(QStringLiteral("50static"));
            const double continuous = row->number(QStringLiteral("25static"));
            // 50static must exceed 25static in the same row, and both must be positive. Swapped
            // columns would fail here.
            QVERIFY(continuous > 0 && continuous < full);
        }
        const Row conv = motor.firstRow(QStringLiteral("SELECT * FROM conv"));
        const double eff = conv.number(QStringLiteral("eff"));
        const double pf = conv.number(QStringLiteral("Pf"));
        // Efficiency and power factor must both be above zero before they are used as a divisor
        // below. The efficiency has to stay under 1, while a power factor of exactly 1 is allowed.
        // Values given in percent, such as 70 for 0.7, fail.
        QVERIFY(conv.number(QStringLiteral("volts")) > 0 && eff > 0 && eff < 1 && pf > 0 &&
                pf <= 1);
        // One horsepower is 746 watts, so half of one is 373 at the shaft. With an efficiency of
        // 0.7 and a power factor of 0.9 the result is 373 / 0.63, about 592. The limits of 400 and
        // 900 admit products of the two factors between about 0.41 and 0.93.
        const double halfHorsepowerWatts = 0.5 * 746 / (eff * pf);
        QVERIFY(halfHorsepowerWatts > 400 && halfHorsepowerWatts < 900);
        const Row fan = motor.firstRow(QStringLiteral("SELECT * FROM fan"));
        // The names come from the row itself, so a column added to fan later has to be a flag of 0
        // or 1 too, or be left out here.
        for (const QString& flag : fan.fieldNames())
            QVERIFY(fan.text(flag) == QLatin1String("0") || fan.text(flag) == QLatin1String("1"));
    }

    // Invented names only: every maker, utility, program and company is a sample.
    void samplesOnly() {
        // File, table and the column that holds a name. A new table with a column for a maker or
        // company needs a line here, as nothing else in this test finds it.
        const char* columns[][3] = {
            {"aridata.mdb", "ACMain", "MFR1"},
            {"aridata.mdb", "HPMain", "MFR1"},
            {"aridata.mdb", "ACCoil", "condmfr"},
            {"aridata.mdb", "ACCoil", "mfr1"},
            {"aridata.mdb", "HPCoil", "condmfr"},
            {"aridata.mdb", "HPCoil", "mfr1"},
            {"aridata.mdb", "geodata", "manu"},
            {"aridata.mdb", "furnace", "mfg"},
            {"data1.mdb", "ari", "mfg"},
            {"data1.mdb", "ari", "coilmfg"},
            {"data1.mdb", "arihp", "mfg"},
            {"data1.mdb", "arihp", "coilmfg"},
            {"data1.mdb", "geodata", "manu"},
            {"gasdata.mdb", "furn", "mfg"},
            {"equipdata.mdb", "aircond", "mfg"},
            {"equipdata.mdb", "heatpumph", "mfg"},
            {"equipdata.mdb", "heatpumpl", "mfg"},
            {"furnace.mdb", "furn", "mfg"},
            {"manualdata.mdb", "ari", "mfg"},
            {"manualdata.mdb", "arihp", "mfg"},
            {"manualdata.mdb", "furn", "mfg"},
            {"utility.mdb", "utilitydata", "utility"},
            {"rebate.mdb", "unitrebate", "rebatename"},
            {"setup.mdb", "info", "coname"},
        };
        for (const auto& c : columns) {
            // The converted folder is used because data1.mdb and gasdata.mdb have no rows in the
            // plain one. Nulls are left out, since coilmfg may be null. An empty text is not null,
            // so it would be selected and would fail the check of the prefix.
            const std::vector<Row> names =
                rows(m_converted, c[0],
                     QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL")
                         .arg(sql::identifier(c[2]), sql::identifier(c[1])));
            // Without this check an empty table would pass, since the loop below would have
            // nothing to look at.
            QVERIFY2(!names.empty(), c[1]);
            for (const Row& name : names)
                QVERIFY2(name.text(0).startsWith(QLatin1String("Sample ")),
                         qPrintable(name.text(0)));
        }
    }

    void heatPumpRatingPoints_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        // The suffix follows the spelling in each file's schema, C70 and P70 in aridata.mdb and
        // data1.mdb but c70 and p70 in equipdata.mdb.
        QTest::addColumn<QString>("capacity"); // the suffixes of the two kinds of point
        QTest::addColumn<QString>("power");
        QTest::newRow("master HPMain") << "aridata.mdb"
                                       << "HPMain"
                                       << "C70"
                                       << "P70";
        QTest::newRow("master HPCoil") << "aridata.mdb"
                                       << "HPCoil"
                                       << "C70"
                                       << "P70";
        QTest::newRow("working arihp") << "data1.mdb"
                                       << "arihp"
                                       << "C70"
                                       << "P70";
        QTest::newRow("maker heatpumph") << "equipdata.mdb"
                                         << "heatpumph"
                                         << "c70"
                                         << "p70";
        QTest::newRow("maker heatpumpl") << "equipdata.mdb"
                                         << "heatpumpl"
                                         << "c70"
                                         << "p70";
    }
    // All 28 points where a row carries them, capacity and COP falling as it gets colder.
    void heatPumpRatingPoints() {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, capacity);
        QFETCH(QString, power);
        // Counts the rows that were really examined, so that a table whose rows are all skipped
        // does not pass.
        int withPoints = 0;
        for (const Row& row :
             rows(m_converted, file,
                  QStringLiteral("SELECT * FROM %1").arg(sql::identifier(table)))) {
            // The column at 2 °F decides for the whole row. If it holds nothing above zero the row
            // counts as one without rating points; if it does, all 14 temperatures must carry both
            // a capacity and a power.
            if (row.number(QStringLiteral("2") + capacity) <= 0)
                continue;
            ++withPoints;
            // Starting from zero lets the first temperature pass the comparison, since its values
            // have just been checked to be positive.
            double lastCapacity = 0, lastCop = 0;
            for (int t : RatingTemperatures) {
                const double cap = row.number(QString::number(t) + capacity);
                const double kw = row.number(QString::number(t) + power);
                QVERIFY(cap > 0 && kw > 0);
                // The quotient is a COP when the capacity is in thousands of BTU per hour and the
                // power in kilowatts, as one kilowatt is 3.413 thousand BTU per hour. A capacity
                // of 24 at 2 kW gives 24 / 6.826, about 3.5. A capacity stored in plain BTU would
                // be 1000 times too large and fail the limit of 6 below.
                const double cop = cap / (kw * 3.413);
                // The temperatures rise through the loop, so both values must rise strictly from
                // step to step; two equal neighbours fail as well. The message names the row by
                // its second column and the temperature.
                QVERIFY2(cap > lastCapacity && cop > lastCop,
                         qPrintable(QStringLiteral("%1 at %2 F").arg(row.text(1)).arg(t)));
                QVERIFY(cop > 1 && cop < 6);
                lastCapacity = cap;
                lastCop = cop;
            }
        }
        // This fails when no row of the table had rating points, for example after a renamed
        // suffix left the first column unread.
        QVERIFY(withPoints > 0);
    }

    // Single- and two-stage units wherever heat pumps are held.
    void heatPumpStages() {
        // Reduces a table to the kinds of unit in it. Each query renames its own column to
        // lowStage, so one function serves differently named columns. A value of at least 0.01
        // counts as a second stage, anything smaller as none. The set equals {false, true} only if
        // both kinds occur.
        const auto stages = [&](const QString& file, const QString& sql) {
            QSet<bool> twoStage;
            for (const Row& row : rows(m_converted, file, sql))
                twoStage.insert(row.number(QStringLiteral("lowStage")) >= 0.01);
            return twoStage;
        };
        const QSet<bool> both{false, true};
        QCOMPARE(stages(QStringLiteral("aridata.mdb"),
                        QStringLiteral("SELECT LO_CAP2 AS lowStage FROM HPMain")),
                 both);
        QCOMPARE(stages(QStringLiteral("data1.mdb"),
                        QStringLiteral("SELECT LO_CAP2 AS lowStage FROM arihp")),
                 both);
        QCOMPARE(stages(QStringLiteral("aridata.mdb"),
                        QStringLiteral("SELECT COPGLHP2 AS lowStage FROM geodata")),
                 both);
        // equipdata.mdb has no low-stage columns. A two-stage unit has its high stage in heatpumph
        // and a second row with the same ODModel and IDModel in heatpumpl, so the stage is told by
        // whether that partner row exists.
        Database equip = open(m_plain, QStringLiteral("equipdata.mdb"));
        QSet<bool> withLowStage;
        for (const Row& high : equip.rows(QStringLiteral("SELECT * FROM heatpumph")))
            withLowStage.insert(bool(equip.firstRowIfAny(
                QStringLiteral("SELECT * FROM heatpumpl WHERE ODModel = ? AND IDModel = ?"),
                {high.text(QStringLiteral("ODModel")), high.text(QStringLiteral("IDModel"))})));
        QCOMPARE(withLowStage, both);
    }

    // Split systems carry an indoor model, package systems the empty text (never null).
    void splitAndPackageAirConditioners() {
        // The column with the indoor model has another name in the master file than in the other
        // three, so it is listed with each table and read under the alias "model".
        const char* tables[][3] = {{"aridata.mdb", "ACMain", "COILMODEL"},
                                   {"data1.mdb", "ari", "IDModel"},
                                   {"equipdata.mdb", "aircond", "IDModel"},
                                   {"manualdata.mdb", "ari", "IDModel"}};
        for (const auto& t : tables) {
            QSet<QString> kinds;
            for (const Row& row : rows(m_converted, t[0],
                                       QStringLiteral("SELECT %1 AS model FROM %2")
                                           .arg(sql::identifier(t[2]), sql::identifier(t[1])))) {
                // A null would be a third state: in SQL it does not equal the empty text, so a
                // query that looks for package systems with = '' would pass over it.
                QVERIFY(!row.isNull(QStringLiteral("model")));
                kinds.insert(row.text(QStringLiteral("model")).isEmpty() ? QStringLiteral("package")
                                                                         : QStringLiteral("split"));
            }
            // The extra parentheses around the set are needed because the preprocessor does not
            // treat braces as grouping and would take the comma inside them for a further macro
            // argument. The same holds for the sets in the tests below.
            QCOMPARE(kinds, (QSet<QString>{QStringLiteral("package"), QStringLiteral("split")}));
        }
    }

    void manufacturerFurnaces() {
        QSet<QString> fuels, fans;
        int modulating = 0;
        for (const Row& row :
             rows(m_plain, QStringLiteral("furnace.mdb"), QStringLiteral("SELECT * FROM furn"))) {
            fuels.insert(row.text(QStringLiteral("type")));
            fans.insert(row.text(QStringLiteral("fan")));
            // The comparison gives a bool, which adds 1 for a modulating furnace and 0 for any
            // other.
            modulating += row.text(QStringLiteral("modulate")) == QLatin1String("1");
            QVERIFY(row.number(QStringLiteral("1stage")) > 0);
            QVERIFY(row.number(QStringLiteral("htgcfm")) > 0);
        }
        // The sets are compared whole, so a missing fuel fails and so does a fourth one or another
        // spelling. The fan codes in the next check are held to v and m in the same way.
        QCOMPARE(fuels, (QSet<QString>{"Electric", "Gas", "Oil"}));
        QCOMPARE(fans, (QSet<QString>{"v", "m"}));
        QCOMPARE(modulating, 1);
    }

    // Both blower classes of the GAMA test among the master rows, and the working rows carry
    // the class the conversion derives.
    void gamaBlowerClasses() {
        QSet<bool> variable;
        int modulating = 0;
        for (const Row& row : rows(m_plain, QStringLiteral("aridata.mdb"),
                                   QStringLiteral("SELECT * FROM furnace"))) {
            const double e = row.number(QStringLiteral("EAE KWHRYR One"));
            const double f = row.number(QStringLiteral("EF BTUYR One"));
            // Both values have to be present before the share means anything. Furnaces with a zero
            // in either are passed over here; their counterparts in the working data are handled
            // by the branch for empty texts below.
            if (e > 0 && f > 0)
                variable.insert(gamaShare(e, f) <= 0.027);
            modulating += row.text(QStringLiteral("modulate")) == QLatin1String("1");
        }
        // At least one master furnace must lie at or below a share of 0.027 and at least one above
        // it, so that the conversion has both cases to derive.
        QCOMPARE(variable, (QSet<bool>{false, true}));
        QVERIFY(modulating > 0);
        for (const Row& row : rows(m_converted, QStringLiteral("gasdata.mdb"),
                                   QStringLiteral("SELECT * FROM furn"))) {
            const QString eae = row.text(QStringLiteral("eae"));
            const QString ef = row.text(QStringLiteral("ef"));
            // If either figure is missing no share can be computed. The conversion then leaves fan
            // null, and not zero, and falls back on the class "c".
            if (eae.isEmpty() || ef.isEmpty()) {
                QVERIFY(row.isNull(QStringLiteral("fan")));
                QCOMPARE(row.text(QStringLiteral("type")), QStringLiteral("c"));
                continue;
            }
            const double share = gamaShare(eae.toDouble(), ef.toDouble());
            // fan holds the share itself in this table, not a flag. The working fields are stored
            // as text, so the tolerance of 1e-12 demands that the number was written with nearly
            // all its digits; a share rounded to four places would fail.
            QVERIFY(std::abs(row.number(QStringLiteral("fan")) - share) < 1e-12);
            // The limit belongs to the lower class: a share of exactly 0.027 is "v". An eae of 500
            // with an ef of 80 gives about 0.021 and so "v"; an eae of 900 gives about 0.037 and
            // so "c".
            QCOMPARE(row.text(QStringLiteral("type")),
                     share <= 0.027 ? QStringLiteral("v") : QStringLiteral("c"));
        }
    }

    void rebatePrograms() {
        // Pairs the unit type of a rebate with the short code stored beside it. Split and package
        // systems share a code, while the two geothermal loops have one each, so seven unit types
        // lead to five codes.
        const QHash<QString, QString> codes{{"A/C Split System", "AC"},
                                            {"A/C Package System", "AC"},
                                            {"Air Source Heat Pump Split", "HP"},
                                            {"Air Source Heat Pump Package", "HP"},
                                            {"Furnace", "FN"},
                                            {"Geothermal Open Loop", "GeoO"},
                                            {"Geothermal Closed Loop", "GeoC"}};
        QSet<QString> unitTypes;
        for (const Row& row : rows(m_plain, QStringLiteral("rebate.mdb"),
                                   QStringLiteral("SELECT * FROM unitrebate"))) {
            const QString unitType = row.text(QStringLiteral("UnitType"));
            unitTypes.insert(unitType);
            // A unit type missing from the map yields an empty code, which does not match a row
            // that has a code stored.
            QCOMPARE(row.text(QStringLiteral("type")), codes.value(unitType));
        }
        // Every unit type must occur in the sample. With the eight rows that rowCounts() expects
        // and seven types, exactly one type appears twice.
        QCOMPARE(unitTypes.size(), codes.size());
    }

    // --converted: the working databases as a conversion of every master maker leaves them.
    void convertedWorkingData() {
        const auto n = [&](const QString& folder, const char* file, const char* table) {
            return count(folder, QLatin1String(file), QLatin1String(table));
        };
        // The master counts come from the plain folder and the working counts from the converted
        // one, so this relies on both installations laying the same master rows. Main and coil
        // tables flow into one working table: 3 rows in ACMain and 2 in ACCoil would have to give
        // 5 in ari.
        QCOMPARE(n(m_converted, "data1.mdb", "ari"),
                 n(m_plain, "aridata.mdb", "ACMain") + n(m_plain, "aridata.mdb", "ACCoil"));
        QCOMPARE(n(m_converted, "data1.mdb", "arihp"),
                 n(m_plain, "aridata.mdb", "HPMain") + n(m_plain, "aridata.mdb", "HPCoil"));
        QCOMPARE(n(m_converted, "data1.mdb", "geodata"), n(m_plain, "aridata.mdb", "geodata"));
        QCOMPARE(n(m_converted, "gasdata.mdb", "furn"), n(m_plain, "aridata.mdb", "furnace"));
        // Every working field is text.
        for (const char* file : {"data1.mdb", "gasdata.mdb"}) {
            Database db = open(m_converted, QLatin1String(file));
            // Tables and columns are read from the database itself and not from expectedTables(),
            // so a column added to a working file is checked without a change here.
            for (const Row& table :
                 db.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
                for (const Row& column : db.rows(QStringLiteral("PRAGMA table_info(%1)")
                                                     .arg(sql::identifier(table.text(0))))) {
                    const QString name = sql::identifier(column.text(QStringLiteral("name")));
                    // typeof() looks at the stored value and not at the declared type. SQLite can
                    // keep a number in a column of another class, so the schema alone would not
                    // show it. Null is allowed because a field may have no value.
                    QCOMPARE(db.firstRow(QStringLiteral("SELECT count(*) FROM %1 WHERE typeof(%2) "
                                                        "NOT IN ('text', 'null')")
                                             .arg(sql::identifier(table.text(0)), name))
                                 .value(0)
                                 .toInt(),
                             0);
                }
            }
        }
        // Coil pairings carry the coil maker; a maker's own coil leaves it empty in ari.
        QVERIFY(count(m_converted, QStringLiteral("data1.mdb"), QStringLiteral("ari")) >
                open(m_converted, QStringLiteral("data1.mdb"))
                    .firstRow(QStringLiteral("SELECT count(*) FROM ari WHERE coilmfg IS NULL"))
                    .value(0)
                    .toLongLong());
    }

    void documents() {
        const QDir folder(m_plain);
        for (const char* shortcut : {"Mirelan Software.url", "Mirelan Software Updates.url"}) {
            QFile file(folder.filePath(QLatin1String(shortcut)));
            QVERIFY2(file.open(QIODevice::ReadOnly), shortcut);
            const QByteArray content = file.readAll();
            QVERIFY(content.startsWith("[InternetShortcut]"));
            // The address has to stand on a line of its own after the section header, hence the
            // line break at the start of the pattern. It also matches files with CR LF, since only
            // the LF comes directly before URL.
            QVERIFY(QRegularExpression(QStringLiteral("\nURL=https?://\\S+"))
                        .match(QString::fromUtf8(content))
                        .hasMatch());
            // Checks the permission bits of the laid file: the owner must be able to write to it,
            // so a read-only copy fails.
            QVERIFY(file.permissions() & QFileDevice::WriteOwner);
        }
        QFile note(folder.filePath(QStringLiteral("faneff.rtf")));
        QVERIFY(note.open(QIODevice::ReadOnly));
        // An RTF document opens with this group, so the check tells a real document from an empty
        // or wrongly encoded file without reading its content.
        QVERIFY(note.readAll().startsWith("{\\rtf1"));
        const QDir templates(folder.filePath(DataFolderContents::templatesFolderName()));
        QVERIFY(templates.exists());
        // The listing is sorted by name and compared whole, so the expected names must stand in
        // that order, and a template that is added, renamed or missing fails.
        QCOMPARE(templates.entryList(QDir::Files, QDir::Name),
                 (QStringList{"Sample Cover Letter.txt", "Sample Proposal.rtf"}));
        QFile proposal(templates.filePath(QStringLiteral("Sample Proposal.rtf")));
        QVERIFY(proposal.open(QIODevice::ReadOnly));
        QVERIFY(proposal.readAll().startsWith("{\\rtf1"));
        QVERIFY(proposal.permissions() & QFileDevice::WriteOwner);
    }

    // The plain sqlite3 program reads the unprotected files and none of the protected ones.
    void sqlite3Client() {
        // findExecutable() searches the PATH and returns an empty string if there is no such
        // program. The test is then skipped and not failed, because the client is no part of the
        // data folder.
        const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (sqlite3.isEmpty())
            QSKIP("the sqlite3 program is not installed");
        for (const QString& file : DataFiles::all()) {
            QProcess* p = runClient(sqlite3, file, "SELECT count(*) FROM sqlite_master;\n");
            const QString out = QString::fromUtf8(p->readAllStandardOutput()).trimmed();
            // Either sign of failure is enough for a protected file, a non-zero exit code or no
            // output. A readable file must show both a clean exit and a count above zero.
            if (DataFiles::isProtected(file))
                QVERIFY2(p->exitCode() != 0 || out.isEmpty(), qPrintable(file));
            else
                QVERIFY2(p->exitCode() == 0 && out.toInt() > 0, qPrintable(file));
        }
    }

    // The sqlcipher program reads a protected file with the key of install.ini, not without.
    void sqlcipherClient() {
        const QString sqlcipher = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (sqlcipher.isEmpty())
            QSKIP("the sqlcipher program is not installed");
        QFile ini(InstallKey::filePath(m_plain));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The key is written as 64 lower-case hexadecimal digits, which stand for 32 bytes. If the
        // entry is missing, shorter or in capitals the pattern does not match, the capture is
        // empty, and the size check below fails with 0 instead of 64.
        const QByteArray digits = QRegularExpression(QStringLiteral("Key=([0-9a-f]{64})"))
                                      .match(QString::fromLatin1(ini.readAll()))
                                      .captured(1)
                                      .toLatin1();
        QCOMPARE(digits.size(), 64);
        for (const QString& file : DataFiles::protectedFiles()) {
            const QByteArray query = "SELECT count(*) FROM sqlite_master;\n";
            // The same query is run first without a key. This shows that the result of the second
            // run comes from the key and not from a file that anyone could read.
            QProcess* without = runClient(sqlcipher, file, query);
            QVERIFY2(without->exitCode() != 0 ||
                         QString::fromUtf8(without->readAllStandardOutput()).trimmed().isEmpty(),
                     qPrintable(file));
            QProcess* with =
                runClient(sqlcipher, file, "PRAGMA key = \"x'" + digits + "'\";\n" + query);
            const QStringList lines =
                QString::fromUtf8(with->readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
            QVERIFY2(with->exitCode() == 0 && lines.last().toInt() > 0, qPrintable(file));
        }
    }
};

// This main function sets up a QCoreApplication, so the tests run without a display. The moc file
// is included below it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestInstallerSample)
#include "tst_installer_sample.moc"
