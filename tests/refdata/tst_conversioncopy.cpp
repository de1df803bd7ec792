// "Convert Databases", "Delete Databases" and "Delete ALL Databases": every field in its form,
// one copy of each maker, the coil matches of type 3, the marks, and what a failure leaves.
#include "ConversionWorld.h"

#include "core/Numbers.h"
#include "refdata/ConversionButton.h"
#include "refdata/ConversionType.h"
#include "refdata/MakerConversion.h"
#include "shell/ErrorBoxText.h"

#include <QtTest>

using namespace corvalith;
using corvalith::testing::ConversionWorld;

namespace {

// These texts are compared whole with what the scripted dialogs receive, so a changed wording in
// the window fails the tests that expect it. A converting test that ends in any other box, such as
// the error box, fails on this text too.
const QString Completed = QStringLiteral("Conversion Completed!");
const QString Deleted = QStringLiteral("Database Deleted");
// %1 takes the caption of the clicked button, so the same text serves "Convert Databases" and
// "Delete Databases".
const QString NoneChosen = QStringLiteral(
    "No manufacturer is selected. Select one or more in the list, then click \"%1\".");

// What a working field holds: "target<source" (the master field in form T), "target<source:E"
// (form E), "target=" (never written: null).
QStringList perBin(const QString& form) {
    // The degrees run 2, 7, 12 and so on to 67, fourteen values for each of the two quantities,
    // which gives 28 fields from "2C70" to "67P70". The form is appended as it is: ":E" turns the
    // first into "2C70<2C70:E".
    QStringList fields;
    for (const char* quantity : {"C", "P"})
        for (int degrees = 2; degrees <= 67; degrees += 5) {
            const QString name = QString::number(degrees) + quantity + "70";
            fields << name + "<" + name + form;
        }
    return fields;
}

QStringList heatPump(const QString& maker, const QString& model, const QString& eer,
                     const QString& hspf, const QString& coilMaker) {
    // The two heat pump tables differ in the names of a few source fields, which come in as
    // arguments. The hspf entry comes in whole rather than as a source name, because for HPCoil it
    // is "hspf=" with no source at all. With the 28 fields of perBin the list has 48 entries, and
    // the test compares that count with the columns of arihp.
    return QStringList{"mfg<" + maker,
                       "ODModel<" + model,
                       "IDModel<COILMODEL",
                       "CAPACITY<CAPACITY",
                       "SEER<SEER",
                       "EER<" + eer,
                       "reference<refno",
                       hspf,
                       "HI_CAP<HI_CAP",
                       "HI_COP<HI_COEF",
                       "LO_CAP<LO_CAP",
                       "LO_COP<LO_COEF",
                       "HI_CAP2<HI_CAP2:E",
                       "HI_COP2<HI_COEF2:E",
                       "LO_CAP2<LO_CAP2:E",
                       "LO_COP2<LO_COEF2:E",
                       "coilmfg<" + coilMaker,
                       "OUTMFG=",
                       "misc2=",
                       "cee="} +
           perBin(":E");
}

QStringList geothermal() {
    QStringList fields;
    for (const char* name :
         {"manu", "trade", "Model", "IDModel", "AHRI", "MS", "AHRIType", "Cltax", "Oltax"})
        fields << QStringLiteral("%1<%1").arg(name);
    // The quantity comes first in the name and the stage last: "Ccap", "WLHP" and "2" give
    // "CcapWLHP2<CcapWLHP2", while the empty stage gives "CcapWLHP<CcapWLHP". That makes 36 fields
    // after the nine descriptive ones.
    for (const char* stage : {"", "2"})
        for (const char* loop : {"WLHP", "GWHP", "GLHP"})
            for (const char* quantity : {"Ccap", "Ceer", "Cflow", "Hcap", "COP", "Hflow"})
                fields << QStringLiteral("%1%2%3<%1%2%3").arg(quantity, loop, stage);
    return fields;
}

// A master value for each field: "24" and "1E-05" show the plain text of numbers.
QVariant fullValue(const QString& column, const QString& type, int position) {
    // The declared column type decides the value. The position in the table makes numbers differ
    // from column to column, so a copy that takes a neighbouring field is noticed: the fifth
    // column holds 5.125 if REAL and 5 if INTEGER. Text columns carry their own name for the same
    // reason.
    if (type.startsWith("REAL")) {
        if (column.compare("CAPACITY", Qt::CaseInsensitive) == 0)
            return 24.0;
        if (column.compare("SEER", Qt::CaseInsensitive) == 0)
            return 0.00001;
        return position + 0.125;
    }
    if (type.startsWith("INTEGER"))
        return position;
    return QStringLiteral("t-") + column;
}

QString plain(const QVariant& value) {
    // A double needs the program's own number formatting, since QVariant::toString would write
    // 0.00001 in another form than the "1E-05" expected in the working tables. Integers and texts
    // read the same either way.
    if (value.typeId() == QMetaType::Double)
        return numbers::plainText(value.toDouble());
    return value.toString();
}

} // namespace

// Each test builds its own ConversionWorld, lays rows in the master and working databases, and
// only then opens the window, because the load of the window fills the maker list from them. The
// tests drive the window through its buttons and read the result back from the databases and the
// list marks; only the removal in runs calls MakerConversion directly.
class ConversionCopyTest : public QObject {
    Q_OBJECT
private slots:
    void everyFieldInItsForm_data();
    void everyFieldInItsForm();
    void convertingTwiceLeavesOneCopy_data();
    void convertingTwiceLeavesOneCopy();
    void typeZeroRemovesTheMakersCoilMatches();
    void furnaceBlowerFields_data();
    void furnaceBlowerFields();
    void furnaceShareNotANumberRollsTheMakerBack();
    void coilMatchesOfTheCurrentCondenser();
    void ownCoilMakerPassedOver();
    void deletingCoilMakers();
    void deleteTypes_data();
    void deleteTypes();
    void removalInRunsTakesEveryRowOfTheMaker();
    void deleteAll();
    void failureInsideTheSecondOfThreeMakers();
    void damageMetInTheMasterNamesIt();
    void noSelectionChangesNothing_data();
    void noSelectionChangesNothing();

private:
    // The expected message is registered before the click, because the box appears and is answered
    // while click() is still running. For coil matches a condenser maker must have been clicked
    // before this, or the list holds no coil makers to select.
    void convert(ConversionWorld& world, const QStringList& makers) {
        world.select(world.makers(), makers);
        world.dialogs.expectMessage(Completed);
        world.w().cmdopt(ConversionButton::Convert)->click();
        QVERIFY_ANSWERED(world.dialogs);
    }
};

// Each row pairs a master table with the working table it is copied to. The sources must be
// spelled exactly as the master declares its columns, since the test looks them up in a
// case-sensitive map: "EER<EER" for ACMain but "EER<eer" for ACCoil.
void ConversionCopyTest::everyFieldInItsForm_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("masterTable");
    QTest::addColumn<QString>("workingTable");
    QTest::addColumn<QStringList>("keys"); // master maker field(s), then the model field
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("ACMain")
        << 0 << "ACMain"
        << "ari" << QStringList{"MFR1", "MODEL"}
        << QStringList{
               "mfg<MFR1", "ODModel<MODEL",   "IDModel<COILMODEL", "CAPACITY<CAPACITY", "SEER<SEER",
               "EER<EER",  "reference<refno", "coilmfg=",          "OUTMFG=",           "misc1=",
               "cee="};
    // Unlike an ACMain row, whose coilmfg stays null, a heat pump's own row carries its maker as
    // coil maker too: coilmfg comes from MFR1, the same field as mfg. Telling own rows from coil
    // matches therefore has to differ between ari and arihp.
    QTest::newRow("HPMain") << 0 << "HPMain"
                            << "arihp" << QStringList{"MFR1", "CONDMODEL"}
                            << heatPump("MFR1", "CONDMODEL", "EER", "hspf<HI_hspf", "MFR1");
    // In a coil match the condenser maker becomes mfg and the coil maker coilmfg. The keys follow
    // that order, condmfr before mfr1, because the test puts the maker into the first key and the
    // coil maker into the second.
    QTest::newRow("ACCoil") << 3 << "ACCoil"
                            << "ari" << QStringList{"condmfr", "mfr1", "condmodel"}
                            << QStringList{"mfg<condmfr",
                                           "ODModel<condmodel",
                                           "IDModel<COILMODEL",
                                           "CAPACITY<CAPACITY",
                                           "SEER<SEER",
                                           "EER<eer",
                                           "reference<refno",
                                           "coilmfg<mfr1",
                                           "OUTMFG=",
                                           "misc1=",
                                           "cee="};
    QTest::newRow("HPCoil") << 3 << "HPCoil"
                            << "arihp" << QStringList{"condmfr", "mfr1", "condmodel"}
                            << heatPump("condmfr", "condmodel", "eer", "hspf=", "mfr1");
    QTest::newRow("geodata") << 2 << "geodata"
                             << "geodata" << QStringList{"manu", "Model"} << geothermal();
    // Several sources have blanks in their names, so they work only as quoted identifiers. The
    // fields fan and type are left out here because they are computed and not copied; the test
    // adds 2 to the column count for them.
    QTest::newRow("furnace") << 1 << "furnace"
                             << "furn" << QStringList{"mfg", "model"}
                             << QStringList{"mfg<mfg",           "Model<model",
                                            "modulate<modulate", "1stage<htgbtu1",
                                            "2stage<htgbtu2",    "afue<afue1",
                                            "input<inbtu1",      "reference<reference",
                                            "pe<PE Watts 1",     "eae<EAE KWHRYR One",
                                            "ef<EF BTUYR One"};
}

// The full row shows that each value arrives under its target name as text. The row with keys only
// tells the two forms apart: a null source stays null in form T and becomes empty text in form E.
void ConversionCopyTest::everyFieldInItsForm() {
    QFETCH(int, type);
    QFETCH(QString, masterTable);
    QFETCH(QString, workingTable);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, fields);
    ConversionWorld world;
    // Both names hold an apostrophe and double quotes, so a statement that pastes a name between
    // quotes without escaping it breaks here or matches no row.
    const QString maker = QStringLiteral("Maker's \"Own\" Co.");
    const QString coilMaker = QStringLiteral("Coil's \"Co.\"");
    const QString modelField = keys.back();

    // A row with every field, and one with only its maker and model.
    QVariantMap full;
    QVariantMap nulls;
    int position = 1;
    for (const Row& column :
         world.rows("aridata.mdb", QStringLiteral("PRAGMA table_info(\"%1\")").arg(masterTable))) {
        const QString name = column.text("name");
        full[name] = fullValue(name, column.text("type"), position++);
    }
    // The generated values of the key fields are replaced last, after the loop has filled every
    // column, or the loop would overwrite the maker and the model again.
    full[keys[0]] = maker;
    if (type == 3)
        full[keys[1]] = coilMaker;
    // The model names also set the reading order: "M-full" sorts before "M-nulls", so with ORDER
    // BY on the model stored[0] is the full row and stored[1] the one with keys only.
    full[modelField] = QStringLiteral("M-full");
    for (const QString& key : keys)
        nulls[key] = full[key];
    nulls[modelField] = QStringLiteral("M-nulls");
    // The names and the bound values both come from the same map in key order, so each mark meets
    // its own value. The second map has only the keys, and the columns it leaves out of the INSERT
    // are the ones tested for null or empty text.
    for (const QVariantMap& row : {full, nulls}) {
        QStringList names;
        QStringList marks;
        for (auto field = row.begin(); field != row.end(); ++field) {
            names << "\"" + field.key() + "\"";
            marks << "?";
        }
        world.master(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                         .arg(masterTable, names.join(','), marks.join(',')),
                     row.values());
    }

    // Coil makers are listed from ACCoil alone.
    if (masterTable == QLatin1String("HPCoil"))
        world.acCoil(maker, coilMaker, "listed");
    world.window();
    // Type 0 needs no choice, because it is the option chosen when the window opens and its list
    // is filled by the load.
    if (type != 0)
        world.w().optdata(type)->setValue(true);
    // The click on the condenser maker fills the list with its coil makers and makes it the
    // current one for the copy. Without it there would be no coil maker to select.
    if (type == 3) {
        world.clickCondenser(maker);
        convert(world, {coilMaker});
    } else {
        convert(world, {maker});
    }

    const bool furnace = workingTable == QLatin1String("furn");
    const QString modelTarget =
        furnace || workingTable == QLatin1String("geodata") ? "Model" : "ODModel";
    const std::vector<Row> stored = world.rows(
        furnace ? "gasdata.mdb" : "data1.mdb",
        QStringLiteral("SELECT * FROM \"%1\" ORDER BY \"%2\"").arg(workingTable, modelTarget));
    QCOMPARE(int(stored.size()), 2);
    // The count must match exactly, so a column added to a working table fails here until it is
    // given an entry in the field list. For furnaces the two computed fields come on top of the 11
    // copied ones.
    QCOMPARE(stored[0].fieldCount(), fields.size() + (furnace ? 2 : 0));
    for (const QString& field : fields) {
        // "HI_CAP2<HI_CAP2:E" splits into the target HI_CAP2 and, once the form is cut off at the
        // colon, the source HI_CAP2. "OUTMFG=" has no "<", so its source is empty and the field
        // must be null in both rows.
        const QString target = field.section(QRegularExpression("[<=]"), 0, 0);
        const QString source = field.section('<', 1).section(':', 0, 0);
        const bool emptyText = field.endsWith(":E");
        // The keys have a value in the second row too, so every target fed from one is compared
        // there instead of being expected null or empty. For HPMain that covers coilmfg as well as
        // mfg, since both come from MFR1.
        const bool keyField = keys.contains(source);
        for (int i : {0, 1}) {
            const QVariant value = stored[size_t(i)].value(target);
            QString why = QStringLiteral("%1 of %2").arg(target, i == 0 ? "M-full" : "M-nulls");
            if (source.isEmpty()) {
                QVERIFY2(value.isNull(), qPrintable(why));
            } else if (i == 0 || keyField) {
                // Numbers are expected as text and not merely as equal values: a CAPACITY of 24.0
                // in the master has to be the string "24" in the working table.
                QCOMPARE(value.typeId(), QMetaType::QString);
                QCOMPARE(value.toString(), plain((i == 0 ? full : nulls)[source]));
            } else if (emptyText) {
                // Both halves are needed, because toString() of a null value is empty as well and
                // would hide a null where empty text is due.
                QVERIFY2(!value.isNull() && value.toString().isEmpty(), qPrintable(why));
            } else {
                QVERIFY2(value.isNull(), qPrintable(why + ": " + value.toString()));
            }
        }
    }
    if (furnace) {
        QCOMPARE(stored[1].text("type"), QStringLiteral("c")); // no EAE, EF: no share
        QVERIFY(stored[1].isNull("fan"));
    }
    // The maker is marked: for coil matches the coil maker and its condenser maker.
    QVERIFY(ConversionControls::isConverted(world.makers(), 1));
    if (type == 3)
        QVERIFY(ConversionControls::isConverted(world.condensers(), world.condensers().row()));
}

// The expected entries read maker/model, table after table in the order of the tables column. The
// ARI row holds "alpha/HP1" because the selected name Alpha also takes the rows written in another
// case, and the copy keeps the spelling of the master.
void ConversionCopyTest::convertingTwiceLeavesOneCopy_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ARI makers") << 0 << QStringList{"ari", "arihp"}
                                << QStringList{"Alpha/A1", "Alpha/A2", "alpha/HP1"};
    QTest::newRow("furnaces") << 1 << QStringList{"furn"} << QStringList{"Alpha/F1"};
    QTest::newRow("geothermal") << 2 << QStringList{"geodata"} << QStringList{"Alpha/G1"};
    QTest::newRow("coil matches") << 3 << QStringList{"ari", "arihp"}
                                  << QStringList{"Alpha/C1", "Alpha/C2"};
}

// The second round must replace what the first one wrote: were the maker's old rows not removed,
// "Alpha/F1" would be held twice. As the world has rows for every type, the ARI row also shows
// that type 0 brings no coil matches, and the coil row that type 3 brings no rows of ACMain or
// HPMain.
void ConversionCopyTest::convertingTwiceLeavesOneCopy() {
    QFETCH(int, type);
    QFETCH(QStringList, tables);
    QFETCH(QStringList, expected);
    ConversionWorld world;
    world.acMain("Alpha", "A1");
    world.acMain("Alpha", "A2");
    world.hpMain("alpha", "HP1"); // the same maker, another spelling
    world.furnace("Alpha", "F1");
    world.geo("Alpha", "G1");
    world.acCoil("Alpha", "Coil Co.", "C1");
    world.hpCoil("Alpha", "Coil Co.", "C2");
    world.window();
    world.w().optdata(type)->setValue(true);
    for (int round = 0; round < 2; ++round) {
        if (type == 3) {
            world.clickCondenser("Alpha");
            convert(world, {"Coil Co."});
        } else {
            convert(world, {"Alpha"});
        }
    }
    QStringList held;
    for (const QString& table : tables)
        held << world.models(table, type == 1 ? "gasdata.mdb" : "data1.mdb");
    QCOMPARE(held, expected);
}

// Removal goes by mfg whatever the coil maker, so both old coil matches of Alpha disappear, even
// from arihp, where Alpha has nothing new to copy. Beta's row stays because Alpha is only its
// coilmfg. The new row comes last in the list since it is inserted after the removal.
void ConversionCopyTest::typeZeroRemovesTheMakersCoilMatches() {
    ConversionWorld world;
    world.acMain("Alpha", "A1");
    world.ari("Alpha", "old", "Coil Co.");
    world.arihp("Alpha", "old hp", "Coil Co.");
    world.ari("Beta", "B1", "Alpha"); // Alpha as coil maker of another: kept
    world.window();
    convert(world, {"Alpha"});
    QCOMPARE(world.models("ari"), (QStringList{"Beta/B1", "Alpha/A1"}));
    QCOMPARE(world.models("arihp"), QStringList{});
    QCOMPARE(world.names(world.makers()), QStringList{"Alpha*"});
}

// The expected type is "v" for a variable and "c" for a conventional blower. With EF at 40 the
// limit lies between EAE 325, share 0.02697, and 326, share 0.02706. Where no share can be formed,
// fan is null and the type falls back to "c".
void ConversionCopyTest::furnaceBlowerFields_data() {
    QTest::addColumn<QVariant>("eae");
    QTest::addColumn<QVariant>("ef");
    QTest::addColumn<QVariant>("fan");
    QTest::addColumn<QString>("type");
    const QVariant none;
    QTest::newRow("0.02495 rounded to its plain text")
        << QVariant(300.0) << QVariant(40.0) << QVariant("0.024951491336694") << "v";
    QTest::newRow("just variable")
        << QVariant(325.0) << QVariant(40.0) << QVariant("0.0269746940443554") << "v";
    QTest::newRow("just conventional")
        << QVariant(326.0) << QVariant(40.0) << QVariant("0.0270554475262787") << "c";
    QTest::newRow("0.03299") << QVariant(400.0) << QVariant(40.0) << QVariant("0.0329942366456504")
                             << "c";
    // An EAE of 0 is a known value and gives a share of "0", so the blower is variable; a null EAE
    // gives no share and the blower is conventional. A check that treats 0 like a missing value
    // would mix up the two.
    QTest::newRow("no electric energy") << QVariant(0.0) << QVariant(40.0) << QVariant("0") << "v";
    QTest::newRow("EAE null") << none << QVariant(40.0) << none << "c";
    QTest::newRow("EF null") << QVariant(300.0) << none << none << "c";
    // Empty text counts as missing, like null, and does not stop the conversion. Other text that
    // is no number does stop it, as the rollback test shows with "n/a".
    QTest::newRow("EF empty text") << QVariant(300.0) << QVariant("") << none << "c";
    QTest::newRow("both 0: undefined") << QVariant(0.0) << QVariant(0.0) << none << "c";
}

void ConversionCopyTest::furnaceBlowerFields() {
    QFETCH(QVariant, eae);
    QFETCH(QVariant, ef);
    QFETCH(QVariant, fan);
    QFETCH(QString, type);
    ConversionWorld world;
    world.furnace("Heat Co.", "F1", eae, ef);
    world.window();
    world.w().option(ConversionType::Furnaces)->setValue(true);
    convert(world, {"Heat Co."});
    const Row row = world.rows("gasdata.mdb", "SELECT \"fan\", \"type\" FROM \"furn\"").front();
    // Comparing the QVariants checks the stored type along with the value: a share kept as a
    // number instead of text would differ from the expected string.
    QCOMPARE(row.value("fan"), fan);
    QCOMPARE(row.text("type"), type);
}

// F1 is valid and F2 bad is not, so the failure can come when part of the maker is already
// written. Finding only "before" at the end proves that both the removal of the old rows and any
// copied row were undone.
void ConversionCopyTest::furnaceShareNotANumberRollsTheMakerBack() {
    ConversionWorld world;
    world.furnace("Heat Co.", "F1");
    world.furnace("Heat Co.", "F2 bad", QStringLiteral("n/a"), 40.0);
    world.furn("Heat Co.", "before");
    world.window();
    world.w().option(ConversionType::Furnaces)->setValue(true);
    world.select(world.makers(), {"Heat Co."});
    world.dialogs.expectMessage(QString());
    world.w().cmdopt(ConversionButton::Convert)->click();
    QVERIFY_ANSWERED(world.dialogs);
    // The box has to let the user find the bad record: it must name the model, the offending value
    // and the maker, besides the window and the procedure in which it happened.
    const QString box = world.dialogs.messageTexts().front();
    for (const char* named : {"Error: 13", "F2 bad", "'n/a'", "Heat Co.", "Module: frmari1",
                              "Procedure: Convert Databases"})
        QVERIFY2(box.contains(QLatin1String(named)), qPrintable(box));
    QCOMPARE(world.models("furn", "gasdata.mdb"), QStringList{"Heat Co./before"});
    QCOMPARE(world.names(world.makers()), QStringList{"Heat Co.*"}); // marked as before
}

// A conversion of coil matches replaces only the rows in which both the condenser maker and the
// coil maker fit. "old K" and, in spite of its case, the row of "coil k" make way for K1 and K2.
// The rows of Coil L and the one without a coil maker stay, and O1 is not brought in because it
// belongs to Other.
void ConversionCopyTest::coilMatchesOfTheCurrentCondenser() {
    ConversionWorld world;
    world.acCoil("Cond", "Coil K", "K1");
    world.hpCoil("Cond", "Coil K", "K2");
    world.acCoil("Cond", "Coil L", "L1");
    world.acCoil("Other", "Coil K", "O1");
    world.ari("Cond", "old K", "Coil K");
    world.arihp("Cond", "old K hp", "coil k");
    world.ari("Cond", "kept L", "Coil L");
    world.ari("Cond", "own", QVariant());
    world.window();
    world.w().option(ConversionType::Coils)->setValue(true);
    // Cond is marked because the working tables already hold coil matches for it; Other has rows
    // in the master only.
    QCOMPARE(world.names(world.condensers()), (QStringList{"Cond*", "Other"}));
    world.clickCondenser("Cond");
    // The selection of the condenser list does not count: the current row does.
    world.select(world.condensers(), {"Other"});
    convert(world, {"Coil K"});
    QCOMPARE(world.models("ari"), (QStringList{"Cond/kept L", "Cond/own", "Cond/K1"}));
    QCOMPARE(world.models("arihp"), QStringList{"Cond/K2"});
    QCOMPARE(world.names(world.condensers()), (QStringList{"Cond*", "Other"}));
    // Coil L keeps its mark although it was not selected, since "kept L" is still in ari. A mark
    // tells what the working tables hold and not what the last click converted.
    QCOMPARE(world.names(world.makers()), (QStringList{"Coil K*", "Coil L*"}));

    // With no coil maker chosen nothing changes, and the message says why.
    world.select(world.makers(), {});
    world.dialogs.expectMessage(NoneChosen.arg("Convert Databases"));
    world.w().cmdopt(ConversionButton::Convert)->click();
    QVERIFY_ANSWERED(world.dialogs);
    QCOMPARE(world.models("ari").size(), 3);
}

// A condenser maker that is also its own coil maker cannot be handled as a coil match. Removing
// rows with Cond as both mfg and coilmfg would also take "own heat pump", which came from HPMain
// and which a conversion of coils does not bring back.
void ConversionCopyTest::ownCoilMakerPassedOver() {
    ConversionWorld world;
    world.acCoil("Cond", "Cond", "self");
    world.acCoil("Cond", "Coil K", "K1");
    world.arihp("Cond", "own heat pump", "Cond"); // HPMain rows carry their own maker
    world.window();
    world.w().option(ConversionType::Coils)->setValue(true);
    world.clickCondenser("Cond");
    world.select(world.makers(), {"Cond", "Coil K"});
    // Two boxes come in this order: first the note naming the maker passed over, then the
    // completion for the rest. Passing over one maker does not stop Coil K from being converted.
    world.dialogs.expectMessage(QString()).expectMessage(Completed);
    world.w().cmdopt(ConversionButton::Convert)->click();
    QVERIFY_ANSWERED(world.dialogs);
    QVERIFY(world.dialogs.messageTexts().front().contains("Passed over"));
    QVERIFY(world.dialogs.messageTexts().front().contains("Cond"));
    QCOMPARE(world.models("arihp"), QStringList{"Cond/own heat pump"});
    QCOMPARE(world.models("ari"), QStringList{"Cond/K1"});
    // Cond stays unmarked in the coil list although arihp has a row with Cond as mfg and coilmfg,
    // because that row is its own heat pump and no coil match.
    QCOMPARE(world.names(world.makers()), (QStringList{"Coil K*", "Cond"}));

    // Delete passes it over too.
    world.dialogs.expectMessage(QString()).expectMessage(Deleted);
    world.w().cmdopt(ConversionButton::Delete)->click();
    QVERIFY_ANSWERED(world.dialogs);
    QCOMPARE(world.models("arihp"), QStringList{"Cond/own heat pump"});
    QCOMPARE(world.models("ari"), QStringList{});
}

// Deleting a coil maker removes its matches from both ari and arihp, for the current condenser
// maker. The mark of the condenser maker has to follow: it stays while another coil maker still
// has rows and goes with the last one.
void ConversionCopyTest::deletingCoilMakers() {
    ConversionWorld world;
    world.acCoil("Cond", "Coil K", "K1");
    world.acCoil("Cond", "Coil L", "L1");
    world.ari("Cond", "K1", "Coil K");
    world.arihp("Cond", "K1 hp", "Coil K");
    world.ari("Cond", "L1", "Coil L");
    world.ari("Cond", "own", QVariant());
    world.window();
    world.w().option(ConversionType::Coils)->setValue(true);
    world.clickCondenser("Cond");
    QCOMPARE(world.names(world.makers()), (QStringList{"Coil K*", "Coil L*"}));

    // Another coil maker still holds rows of Cond: it stays marked.
    world.select(world.makers(), {"Coil K"});
    world.dialogs.expectMessage(Deleted);
    world.w().cmdopt(ConversionButton::Delete)->click();
    QCOMPARE(world.models("ari"), (QStringList{"Cond/L1", "Cond/own"}));
    QCOMPARE(world.models("arihp"), QStringList{});
    QCOMPARE(world.names(world.makers()), (QStringList{"Coil K", "Coil L*"}));
    QCOMPARE(world.names(world.condensers()), QStringList{"Cond*"});

    // The last coil maker gone: Cond is unmarked; its own rows stay.
    world.select(world.makers(), {"Coil L"});
    world.dialogs.expectMessage(Deleted);
    world.w().cmdopt(ConversionButton::Delete)->click();
    QVERIFY_ANSWERED(world.dialogs);
    QCOMPARE(world.models("ari"), QStringList{"Cond/own"});
    // The row "own" has no coil maker, so it neither falls to the deletion nor keeps Cond marked
    // in the list of condenser makers.
    QCOMPARE(world.names(world.condensers()), QStringList{"Cond"});
}

void ConversionCopyTest::deleteTypes_data() {
    QTest::addColumn<int>("type");
    QTest::newRow("ARI makers") << 0;
    QTest::newRow("furnaces") << 1;
    QTest::newRow("geothermal") << 2;
}

// The three makers are laid in every working table under the same model, so a deletion that
// reaches into another type's table, or goes by the model alone, shows at once. For type 1 only
// furn shrinks to "C3/x", while ari, arihp and geodata keep all three. Two of the names hold
// quotes, to test how they enter the statement.
void ConversionCopyTest::deleteTypes() {
    QFETCH(int, type);
    ConversionWorld world;
    for (const char* maker : {"A'1", "B\"2", "C3"}) {
        world.acMain(maker, "x");
        world.furnace(maker, "x");
        world.geo(maker, "x");
        world.ari(maker, "x");
        world.arihp(maker, "x", maker);
        world.furn(maker, "x");
        world.workingGeo(maker, "x");
    }
    world.window();
    world.w().optdata(type)->setValue(true);
    QCOMPARE(world.names(world.makers()), (QStringList{"A'1*", "B\"2*", "C3*"}));
    world.select(world.makers(), {"A'1", "B\"2"});
    world.dialogs.expectMessage(Deleted);
    world.w().cmdopt(ConversionButton::Delete)->click();
    QVERIFY_ANSWERED(world.dialogs);
    QCOMPARE(world.names(world.makers()), (QStringList{"A'1", "B\"2", "C3*"}));
    const QStringList all{"A'1/x", "B\"2/x", "C3/x"};
    QCOMPARE(world.models("ari"), type == 0 ? QStringList{"C3/x"} : all);
    QCOMPARE(world.models("arihp"), type == 0 ? QStringList{"C3/x"} : all);
    QCOMPARE(world.models("furn", "gasdata.mdb"), type == 1 ? QStringList{"C3/x"} : all);
    QCOMPARE(world.models("geodata"), type == 2 ? QStringList{"C3/x"} : all);
}

// Runs end at a model that goes on past the run, rows without a model are more than a run, and
// the maker is written in two cases: all of its rows go, in several runs, and no other's.
void ConversionCopyTest::removalInRunsTakesEveryRowOfTheMaker() {
    ConversionWorld world;
    for (const char* table : {"ari", "arihp"})
        world.working(
            QStringLiteral("INSERT INTO \"%1\" (\"mfg\", \"ODModel\") WITH RECURSIVE n(i) AS "
                           "(SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 4399) SELECT CASE "
                           "WHEN i < 3900 THEN 'A' WHEN i < 4100 THEN 'a' ELSE 'B' END, CASE WHEN "
                           "i % 4 = 3 AND i < 4800 THEN NULL ELSE 'M' || (i % 700) END FROM n")
                .arg(QLatin1String(table)));
    // The count of 4100 joins the 3900 rows of 'A' and the 200 of 'a': the comparison in the
    // working table ignores case. The other 300 of the 4400 rows belong to B.
    const QString makerRows = QStringLiteral("SELECT count(*) FROM arihp WHERE mfg = 'A'");
    QCOMPARE(world.count("data1.mdb", makerRows), 4100);
    // Every fourth row has no model, which makes 1025 of the 4100. A removal that moves on from
    // model to model has no value to continue from among these rows, so they need handling of
    // their own.
    QVERIFY(world.count("data1.mdb", "SELECT count(*) FROM arihp WHERE mfg = 'A' AND ODModel "
                                     "IS NULL") > 1000);
    int runs = 0;
    // The callback only counts. More than four calls for the two tables show that the removal went
    // in several runs and not in one statement for each table.
    MakerConversion(world.databases, [&] {
        ++runs;
    }).remove(ConversionType::AirConditionersAndHeatPumps, {"A"}, {});
    QVERIFY2(runs > 4, qPrintable(QString::number(runs)));
    for (const char* table : {"ari", "arihp"}) {
        const QString name = QLatin1String(table);
        QCOMPARE(world.count("data1.mdb", "SELECT count(*) FROM " + name + " WHERE mfg = 'A'"), 0);
        QCOMPARE(world.count("data1.mdb", "SELECT count(*) FROM " + name + " WHERE mfg = 'B'"),
                 300);
    }
}

// The first pass answers No and must leave the rows and the mark alone. The second answers Yes and
// empties the working tables of every type, including geodata and furn, though only type 0 is
// chosen. The maker remains listed without its mark, because the list comes from the master, which
// is not touched.
void ConversionCopyTest::deleteAll() {
    ConversionWorld world;
    world.acMain("A", "x");
    world.ari("A", "x");
    world.arihp("A", "x", "A");
    world.workingGeo("A", "x");
    world.furn("A", "x");
    world.window();
    const QString question = QStringLiteral("Are you sure you wish to delete all databases?\n"
                                            "Warning: This will clear ALL manufacturers from the "
                                            "ARI and GAMA databases!");
    world.dialogs.expectMessage(question, MessageAnswer::No);
    world.w().cmdopt(ConversionButton::DeleteAll)->click();
    QVERIFY_ANSWERED(world.dialogs);
    QCOMPARE(world.dialogs.prompts().front().icon, MessageIcon::Question);
    QCOMPARE(world.dialogs.prompts().front().buttons, MessageButtons::YesNo);
    QCOMPARE(world.models("ari"), QStringList{"A/x"});
    QCOMPARE(world.names(world.makers()), QStringList{"A*"});

    // The expectations are used up in order: the question is answered with Yes, then the closing
    // message appears.
    world.dialogs.expectMessage(question, MessageAnswer::Yes)
        .expectMessage(QStringLiteral("All Databases Deleted"));
    world.w().cmdopt(ConversionButton::DeleteAll)->click();
    QVERIFY_ANSWERED(world.dialogs);
    for (const char* table : {"ari", "arihp", "geodata"})
        QCOMPARE(world.count("data1.mdb", QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)),
                 0);
    QCOMPARE(world.count("gasdata.mdb", "SELECT count(*) FROM \"furn\""), 0);
    QCOMPARE(world.names(world.makers()), QStringList{"A"});
}

// Each maker is converted in a transaction of its own, and a failure ends the whole click. The
// test puts the failure in the middle, so that one maker is finished, one is half done and one not
// begun.
void ConversionCopyTest::failureInsideTheSecondOfThreeMakers() {
    ConversionWorld world;
    for (const char* maker : {"First", "Second", "Third"}) {
        world.acMain(maker, "new ac");
        world.hpMain(maker, "new hp 1");
        world.hpMain(maker, "new hp 2");
    }
    world.arihp("Second", "old hp", "Second"); // heat pumps only: not marked
    world.ari("Third", "old ac");
    // In SQLite, RAISE(ABORT) undoes only the statement that fired the trigger and leaves the
    // transaction open. Whatever earlier statements did for Second is therefore still pending, and
    // "old hp" survives alone only if the conversion itself rolls back.
    world.working("CREATE TRIGGER \"refuse\" BEFORE INSERT ON \"arihp\" WHEN NEW.\"mfg\" = "
                  "'Second' AND NEW.\"ODModel\" = 'new hp 2' BEGIN SELECT RAISE(ABORT, 'the test "
                  "refuses this row'); END");
    world.window();
    QCOMPARE(world.names(world.makers()), (QStringList{"First", "Second", "Third*"}));
    world.select(world.makers(), {"First", "Second", "Third"});
    world.dialogs.expectMessage(QString());
    world.w().cmdopt(ConversionButton::Convert)->click();
    QVERIFY_ANSWERED(world.dialogs);
    QCOMPARE(world.dialogs.prompts().size(), 1); // the error box, and no "Conversion Completed!"
    const ScriptedDialogs::Prompt box = world.dialogs.prompts().front();
    QCOMPARE(box.title, QStringLiteral("Error!"));
    for (const char* named : {"the test refuses this row", "data1.mdb", "'Second'",
                              "Module: frmari1", "Procedure: Convert Databases"})
        QVERIFY2(box.text.contains(QLatin1String(named)), qPrintable(box.text));

    // First converted and marked on its commit; Second as before, unmarked; Third untouched.
    QCOMPARE(world.models("ari"), (QStringList{"Third/old ac", "First/new ac"}));
    QCOMPARE(world.models("arihp"),
             (QStringList{"Second/old hp", "First/new hp 1", "First/new hp 2"}));
    QCOMPARE(world.names(world.makers()), (QStringList{"First*", "Second", "Third*"}));
}

void ConversionCopyTest::damageMetInTheMasterNamesIt() {
    ConversionWorld world;
    // The coil model is random text of 120 characters, so the 3000 rows take up at least 360,000
    // bytes. The file must be this large for its middle to be filled with the rows that the
    // conversion reads.
    world.master("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                 "INSERT INTO \"HPMain\" (\"MFR1\", \"CONDMODEL\", \"COILMODEL\") SELECT 'Big "
                 "Co.', 'new ' || i, hex(randomblob(60)) FROM n");
    world.arihp("Big Co.", "old", "Big Co.");
    world.window();
    // After the master passed its check of this run: only the copy meets the damage.
    const QString master = world.file("aridata.mdb");
    QFile file(master);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The integer division puts the offset near the middle of the file, on a multiple of 1024, and
    // 100 bytes further in. A file of 500,000 bytes gives 244 * 1024 + 100 = 249,956. The start of
    // the file stays intact, so the master can still be opened and the damage is met only while
    // rows are read.
    QVERIFY(file.seek(file.size() / 2048 * 1024 + 100));
    file.write(QByteArray(200, '\x5a'));
    file.close();
    world.select(world.makers(), {"Big Co."});
    world.dialogs.expectMessage(QString());
    world.w().cmdopt(ConversionButton::Convert)->click();
    QVERIFY_ANSWERED(world.dialogs);
    QCOMPARE(world.dialogs.prompts().size(), 1);
    const QString box = world.dialogs.messageTexts().front();
    for (const char* named : {"Error: 3343", "aridata.mdb", "'Big Co.'"})
        QVERIFY2(box.contains(QLatin1String(named)), qPrintable(box));
    // The copy reads one file and writes another, so the error has to be put down to the one that
    // failed. Naming the working database here would send the user to a file that is in order.
    QVERIFY2(!box.contains(QLatin1String("data1.mdb")), qPrintable(box));
    QCOMPARE(world.models("arihp"), QStringList{"Big Co./old"});
}

// Nothing chosen: nothing changes, and the message says that nothing was chosen rather than
// that the work was done.
void ConversionCopyTest::noSelectionChangesNothing_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::newRow("convert") << 0 << 0 << "Convert Databases";
    QTest::newRow("delete") << 0 << 4 << "Delete Databases";
    QTest::newRow("convert furnaces") << 1 << 0 << "Convert Databases";
    QTest::newRow("convert coils") << 3 << 0 << "Convert Databases";
    QTest::newRow("delete coils") << 3 << 4 << "Delete Databases";
}

void ConversionCopyTest::noSelectionChangesNothing() {
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(QString, caption);
    ConversionWorld world;
    world.acMain("A", "x");
    world.ari("A", "kept", QVariant());
    world.window();
    world.w().optdata(type)->setValue(true);
    world.dialogs.expectMessage(NoneChosen.arg(caption));
    world.w().cmdopt(button)->click();
    QVERIFY_ANSWERED(world.dialogs);
    QCOMPARE(world.dialogs.prompts().size(), 1);
    // The message must not appear under the busy pointer, since the user has to answer it.
    QVERIFY(!world.dialogs.prompts().first().busyPointer);
    QCOMPARE(world.models("ari"), QStringList{"A/kept"});
}

// The test class with Q_OBJECT is defined in this .cpp and not in a header, so the code that moc
// generates for it has to be included below. Without that the slots are not known to the test
// runner and the program does not link.
QTEST_MAIN(ConversionCopyTest)
#include "tst_conversioncopy.moc"
