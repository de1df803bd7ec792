// What the outdoor loaders make of bad records and bad files: the error reaches the caller,
// naming what failed, and what was done before it stays.
#include "OutdoorRecords.h"
#include "SelectionFixture.h"
#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/InstallKey.h"
#include "form/FuelCombo.h"
#include "form/SeerBox.h"
#include "platform/ControlErrors.h"

#include <QFile>
#include <QtTest>

using namespace corvalith;

namespace {

// Outdoor type texts that show() puts into the type combo, so the loader finds the same type there
// as after a restore.
const QString Ac = QStringLiteral("Air Conditioner");
const QString Hp = QStringLiteral("Air to Air Heat Pump");

// Runs a member and returns its error (number 0 when there was none).
Error failureOf(const std::function<void()>& member) {
    // Only an Error is caught. An exception of another type passes through, so the running test
    // fails instead of taking it for the expected error.
    try {
        member();
    } catch (const Error& error) {
        return error;
    }
    // Number 0 makes a call that succeeded fail the caller's comparison with the expected number,
    // so no separate check is needed.
    return Error(0, QString());
}

// Overwrites every entry with exactly this name, case included. It adds nothing when the name is
// absent, so the record must already hold the field.
void replaceField(FieldValues& fields, const QString& name, const QVariant& value) {
    for (auto& field : fields)
        if (field.first == name)
            field.second = value;
}

} // namespace

// Each test builds its own SelectionFixture, spoils a record, table or file in that fixture's data
// folder, sets the combos with show() and calls the loader directly. The boxes and stage tables
// are then compared to see how far the load got.
class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void fieldWithoutValue_data();
    void fieldWithoutValue();
    void formattedFieldWithoutValue();
    void textThatIsNoNumber();
    void missingColumn();
    void badFiles_data();
    void badFiles();
    void textsComparedLiterally();
    void builderMessageShown();
};

// Qt Test runs this first and then fieldWithoutValue() once per row. The fields are read at
// different points of the load, so each row stops it at another place.
void TestBadInput::fieldWithoutValue_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("form");
    QTest::newRow("as stored") << "LO_CAP"
                               << "stored";
    QTest::newRow("x 1000") << "CAPACITY"
                            << "times";
    QTest::newRow("the 2c70 test") << "2C70"
                                   << "number";
}

// The loader stops at the field: the boxes written before it keep their values.
void TestBadInput::fieldWithoutValue() {
    QFETCH(QString, field);
    SelectionFixture f;
    QVERIFY(f.loaded);
    // The "0" keeps the record free of rating points but still gives it a 2C70 entry, which
    // replaceField needs in order to blank it for the third row.
    FieldValues unit = records::ariHeatPump("SHP-NULL", "SHA-NULL", "0", true);
    replaceField(unit, field, QVariant());
    f.add("data1.mdb", "arihp", unit);
    f.show(Hp, 8, "Sample Air Co.", "SHP-NULL", "SHA-NULL");
    const Error error = failureOf([&] { f.selection().ExistingCase11(); });
    QCOMPARE(error.number(), 94);
    QVERIFY2(error.description().contains("arihp") &&
                 error.description().contains(field, Qt::CaseInsensitive),
             qPrintable(error.description()));
    // SEER and the coil are checked for every row, since the load gets past them before it reaches
    // any of the three fields.
    QCOMPARE(f.box(25), QStringLiteral("16"));
    QCOMPARE(f.text(11), QStringLiteral("SHA-NULL"));
    // The low COP is written before the low capacity, so box 46 already holds 2.5 while box 40 is
    // still empty.
    if (field == QLatin1String("LO_CAP")) {
        QCOMPARE(f.box(46), QStringLiteral("2.5"));
        QCOMPARE(f.box(40), QString());
    }
    // The reference number in box 4 shows that 2C70 is read only after that box is filled.
    if (field == QLatin1String("2C70"))
        QCOMPARE(f.box(4), QStringLiteral("300100"));
    QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).highCapacity), notAvailable());
}

// Unlike the fields above, a missing EER or reference raises no error: the box ends up empty and
// the load carries on.
void TestBadInput::formattedFieldWithoutValue() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.add("data1.mdb", "ari",
          {{"mfg", "Sample Air Co."},
           {"ODModel", "SAC-N"},
           {"IDModel", "SCA-N"},
           {"CAPACITY", "24"},
           {"SEER", "14"},
           {"EER", QVariant()},
           {"reference", QVariant()}});
    f.show(Ac, 8, "Sample Air Co.", "SAC-N", "SCA-N");
    // The 9 is put in first so that an empty box afterwards shows the load emptied it, not that it
    // was empty from the start.
    f.c().fpdseer(SeerBox::Eer)->setValue(9);
    f.selection().ExistingCase11();
    QCOMPARE(f.box(2), QString());
    QCOMPARE(f.box(4), QString());
    // CAPACITY is stored in thousands: 24 x 1000 gives 24000.
    QCOMPARE(f.box(1), QStringLiteral("24000"));
}

void TestBadInput::textThatIsNoNumber() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    f.add("data1.mdb", "ari",
          {{"mfg", "Sample Air Co."},
           {"ODModel", "SAC-T"},
           {"IDModel", "SCA-T"},
           {"CAPACITY", "24"},
           {"SEER", "n/a"},
           {"EER", "12"}});
    f.show(Ac, 8, "Sample Air Co.", "SAC-T", "SCA-T");
    const Error error = failureOf([&] { f.selection().ExistingCase11(); });
    QCOMPARE(error.number(), ErrorNumber::InvalidPropertyValue);
    // The error names the control that refused the text, here box 25, which takes SEER as stored.
    QVERIFY2(error.description().contains("fpdseer(25)"), qPrintable(error.description()));
    // The leading-number forms read it as 0 instead.
    f.run("data1.mdb", QStringLiteral("UPDATE ari SET SEER = '14', CAPACITY = 'n/a' WHERE "
                                      "ODModel = 'SAC-T'"));
    // SEER is a number again, so the load gets past box 25. The capacity "n/a" is read as 0, and 0
    // x 1000 shows as "0".
    f.selection().ExistingCase11();
    QCOMPARE(f.box(1), QStringLiteral("0"));
}

// A column the loader reads, or one its query matches on, is missing from the table.
void TestBadInput::missingColumn() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    // The table is rebuilt from the columns to keep, which leaves out EER, CAPACITY and reference,
    // and then takes the old name so that the loader's query still finds it.
    f.run("data1.mdb",
          QStringLiteral("CREATE TABLE ari2 AS SELECT mfg, ODModel, IDModel, SEER FROM ari"));
    f.run("data1.mdb", QStringLiteral("DROP TABLE ari"));
    f.run("data1.mdb", QStringLiteral("ALTER TABLE ari2 RENAME TO ari"));
    f.show(Ac, 8, "Sample Air Co.", "SAC14-24", "KC-24A");
    Error error = failureOf([&] { f.selection().ExistingCase11(); });
    QCOMPARE(error.number(), ErrorNumber::TooFewParameters);
    QVERIFY2(error.description().contains("EER") && error.description().contains("ari"),
             qPrintable(error.description()));
    // SEER was written before the missing EER was reached, so its value stays.
    QCOMPARE(f.box(25), QStringLiteral("14.5"));

    // Now IDModel goes too. The query matches on it, so the error names IDModel although EER is
    // still missing as well.
    f.run("data1.mdb", QStringLiteral("CREATE TABLE ari2 AS SELECT mfg, ODModel, SEER FROM ari"));
    f.run("data1.mdb", QStringLiteral("DROP TABLE ari"));
    f.run("data1.mdb", QStringLiteral("ALTER TABLE ari2 RENAME TO ari"));
    error = failureOf([&] { f.selection().ExistingCase11(); });
    QCOMPARE(error.number(), ErrorNumber::TooFewParameters);
    QVERIFY2(error.description().contains("IDModel"), qPrintable(error.description()));
}

// The source option decides which file the loader opens, so file and source must agree in each
// row: 8 with data1.mdb, 9 with equipdata.mdb, 12 with manualdata.mdb.
void TestBadInput::badFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("number");
    QTest::newRow("missing") << "data1.mdb" << 8 << "missing" << ErrorNumber::DatabaseNotFound;
    QTest::newRow("locked") << "equipdata.mdb" << 9 << "locked" << ErrorNumber::CannotOpen;
    QTest::newRow("damaged, plain file")
        << "manualdata.mdb" << 12 << "damaged" << ErrorNumber::NotADatabase;
    QTest::newRow("damaged, database header")
        << "data1.mdb" << 8 << "damaged header" << ErrorNumber::NotADatabase;
    QTest::newRow("another key") << "data1.mdb" << 8 << "another key"
                                 << ErrorNumber::NotValidPassword;
}

void TestBadInput::badFiles() {
    QFETCH(QString, file);
    QFETCH(int, source);
    QFETCH(QString, fault);
    QFETCH(int, number);
    SelectionFixture f;
    QVERIFY(f.loaded);
    // The source is chosen while its file is sound: choosing it reads the file.
    f.show(Ac, source, "Sample Air Co.", "SAC14-24", "KC-24A");
    const QString path = f.world.dataFile(file);
    // Declared outside the branch so that the connection, and with it the lock, lasts through both
    // loader calls below.
    std::optional<Database> holder;
    if (fault == QLatin1String("locked")) {
        holder.emplace(
            DataFolderDatabases(f.world.dataFolder()).open(file, Database::Mode::ReadWrite));
        // The open exclusive transaction keeps the loader's own connection out of the file.
        holder->execute(QStringLiteral("BEGIN EXCLUSIVE"));
    } else {
        // The sound file goes first in every other case; for "missing" that is all there is to do.
        QVERIFY(QFile::remove(path));
        if (fault == QLatin1String("another key")) {
            // Creating a table makes SQLite really write the new file under the other key. The
            // temporary connection is closed at the end of the statement.
            Database::create(path, DatabaseKey::random())
                .execute(QStringLiteral("CREATE TABLE t (x)"));
        } else if (fault != QLatin1String("missing")) {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            // The 16 bytes are the 15 characters and their closing zero, the signature that opens
            // an SQLite file. The filler after it is no valid database content.
            if (fault == QLatin1String("damaged header"))
                damaged.write(QByteArray("SQLite format 3", 16));
            damaged.write(QByteArray(8192, 'q'));
        }
    }
    // Box 40 gets a value so that finding it empty later shows the clearing ran before the file
    // was opened.
    f.c().fpdseer(SeerBox::HighCapacity17)->setValue(3);
    const Error error = failureOf([&] { f.selection().ExistingCase11(); });
    QCOMPARE(error.number(), number);
    QVERIFY2(error.description().contains(file), qPrintable(error.description()));
    // The message may name the file but must not reveal the installation's key, in upper or lower
    // case digits.
    const QString key = QString::fromLatin1(InstallKey::read(f.world.dataFolder()).hexDigits());
    QVERIFY(!error.description().contains(key, Qt::CaseInsensitive));
    QCOMPARE(f.box(40), QString()); // what ClearHPvar did stays
    // The pickers open their file the same way.
    QCOMPARE(failureOf([&] { f.selection().ExistingCase8(); }).number(), number);
}

// Quotes and the wildcards of LIKE patterns are plain characters of a maker or model.
void TestBadInput::textsComparedLiterally() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    const auto unit = [](const char* maker, const char* model, const char* seer) {
        return FieldValues{{"mfg", maker},     {"ODModel", model}, {"IDModel", "C"},
                           {"CAPACITY", "24"}, {"SEER", seer},     {"EER", "12"},
                           {"reference", "9"}};
    };
    // As a LIKE pattern M_1% would also match MX1Y. The last two makers differ from the first only
    // after a shared beginning, so their models must stay out of the list.
    f.add("data1.mdb", "ari", unit("O'Brien %_*", "M_1%", "13"));
    f.add("data1.mdb", "ari", unit("O'Brien %_*", "MX1Y", "14"));
    f.add("data1.mdb", "ari", unit("O'Brien XYZ", "N1", "15"));
    f.add("data1.mdb", "ari", unit("O'Brien %_* Co.", "P1", "16"));
    f.show(Ac, 8, "O'Brien %_*");
    // Filling the model list also loads its first entry, hence the SEER of 13 from M_1%.
    f.selection().ExistingCase10();
    QCOMPARE(f.items(9), (QStringList{"M_1%", "MX1Y"}));
    QCOMPARE(f.box(25), QStringLiteral("13"));
    f.c().cmbfuel(FuelCombo::OutdoorModel)->setText(QStringLiteral("MX1Y"));
    f.selection().ExistingCase11();
    QCOMPARE(f.box(25), QStringLiteral("14"));
    // No model is called "M*", so nothing is loaded and the 14 from MX1Y stays. Read as a pattern,
    // it could have fetched M_1% with its 13.
    f.c().cmbfuel(FuelCombo::OutdoorModel)->setText(QStringLiteral("M*"));
    f.selection().ExistingCase11();
    QCOMPARE(f.box(25), QStringLiteral("14"));
}

// A record whose ratings hold "0": the builder's message, and its tables as far as it got.
void TestBadInput::builderMessageShown() {
    SelectionFixture f;
    QVERIFY(f.loaded);
    // geothermal() sets the second-stage figures to "0", and those zeros bring up the message.
    f.add("data1.mdb", "geodata",
          records::geothermal("Sample Geo Systems", "SWL-0", "", {{"COPWLHP", "5"}}));
    f.show(QStringLiteral("Water Loop Geothermal"), 8, "Sample Geo Systems", "SWL-0", "");
    // The message is announced before the call because the dialog comes up during it;
    // QVERIFY_ANSWERED then checks that it really appeared.
    f.world.dialogs().expectMessage(QStringLiteral(
        "Capacity, KW or COP must be > 0. Delete all zeros in low stage tab for single stage "
        "units!"));
    f.selection().ExistingCase11();
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(f.box(31), QStringLiteral("0"));
    // The high stage was already built from box 40 when the message came, while the low stage
    // still holds "NA" throughout.
    QCOMPARE(f.tables(SystemSlot::Existing).highCapacity[11], f.box(40));
    QCOMPARE(cellsOf(f.tables(SystemSlot::Existing).lowCapacity), notAvailable());
}

// Supplies main(), which runs the private slots. The moc file is included below because the
// Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
