// The equipment editor against the tables' other readers: every sample unit shown and saved
// again is stored as it was (as the sqlcipher program dumps it), a variable-speed furnace gives
// the blower lists its sizes, and a two-stage heat pump carries what the pickers read.
#include "UnitEditorFixture.h"
#include "UnitEditorState.h"
#include "data/InstallKey.h"
#include "form/BlowerData.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/layout/FanTypePage.h"
#include "refdata/UnitBox.h"
#include "refdata/UnitEditorControls.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace corvalith;
using namespace corvalith::test;

namespace {

const QString Update = "Do you wish to update current record?";

// The tables as the sqlcipher program dumps them, opened with the key of install.ini.
QString dump(const QString& folder, const QString& file, const QStringList& tables) {
    const QString client = QStandardPaths::findExecutable("sqlcipher");
    QProcess process;
    process.start(client, {folder + '/' + file});
    // The key is given in raw hexadecimal form and must be the first statement, because the tables
    // cannot be read before it is set.
    QByteArray script = "PRAGMA key = \"x'" + InstallKey::read(folder).hexDigits() + "'\";\n";
    for (const QString& table : tables)
        script += ".dump " + table.toLatin1() + "\n";
    process.write(script);
    // The end of the input makes the program quit; without it the wait below would run for its
    // full 30 seconds and fail.
    process.closeWriteChannel();
    // A failure is returned as text instead of stopping the test. The callers look for INSERT INTO
    // in the first dumps, as two identical failures would otherwise compare equal.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "sqlcipher failed: " + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Turns the fuel stored in furn into the item of the Fuel Type list; only Oil is named differently
// there.
QString fuelText(const QString& type) {
    return type == "Oil" ? QStringLiteral("Fuel Oil") : type;
}

} // namespace

class TestUnitRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void sampleRowsStayAsTheyWere() {
        if (QStandardPaths::findExecutable("sqlcipher").isEmpty())
            QSKIP("the sqlcipher program is not installed");
        UnitEditorFixture f(false);
        const QStringList units{"aircond", "heatpumph", "heatpumpl"};
        const QString equipmentBefore = dump(f.folder, "equipdata.mdb", units);
        const QString furnacesBefore = dump(f.folder, "furnace.mdb", {"furn"});
        QVERIFY2(equipmentBefore.contains("INSERT INTO"), qPrintable(equipmentBefore));
        QVERIFY2(furnacesBefore.contains("INSERT INTO"), qPrintable(furnacesBefore));

        frmunit& window = f.window();
        UnitEditorControls& c = window.controls();
        int saved = 0;
        // heatpumpl has no turn of its own: its rows are written together with the heat pump they
        // belong to.
        for (const QString& table : {QStringLiteral("aircond"), QStringLiteral("heatpumph")}) {
            const bool heatPump = table == "heatpumph";
            std::vector<Row> rows;
            {
                Database e = f.equipment();
                // The fourth column counts the low-stage rows of the same outdoor and indoor unit.
                // Above 0 the unit has two stages, and saving it raises a second round of prompts.
                rows = e.rows(QStringLiteral("SELECT mfg, ODModel, IDModel, (SELECT count(*) "
                                             "FROM heatpumpl l WHERE l.ODModel = u.ODModel AND "
                                             "l.IDModel = u.IDModel) FROM \"%1\" u ORDER BY rowid")
                                  .arg(table));
            }
            pick(window, 3, heatPump ? "Heat Pump" : "Air Conditioner");
            for (const Row& row : rows) {
                // Maker, outdoor unit, indoor unit: each pick refills the lists after it, so
                // another order would lose the earlier choice.
                pick(window, 0, row.text(0));
                pick(window, 1, row.text(1));
                pick(window, 2, row.text(2));
                // Makes sure that the intended unit is on show before its record is overwritten.
                QCOMPARE(c.cmbunit(UnitEditorControls::Indoor)->text(), row.text(2));
                // An air conditioner brings one prompt, a single-stage heat pump two and a
                // two-stage heat pump four.
                f.dialogs.expectMessage(Update, MessageAnswer::Yes);
                if (heatPump)
                    f.dialogs.expectMessage("Data Updated!");
                if (row.value(3).toInt() > 0)
                    f.dialogs.expectMessage(Update, MessageAnswer::Yes)
                        .expectMessage("Data Updated!");
                c.vbtopt(UnitEditorControls::AddUpdate)->click();
                QVERIFY_ANSWERED(f.dialogs);
                ++saved;
            }
        }
        std::vector<Row> furnaces;
        {
            Database db = f.furnaces();
            furnaces = db.rows("SELECT mfg, model, type FROM furn ORDER BY rowid");
        }
        pick(window, 3, "Furnace");
        for (const Row& row : furnaces) {
            // The fuel goes first because it refills both the makers and the models.
            pick(window, 4, fuelText(row.text(2)));
            pick(window, 0, row.text(0));
            pick(window, 2, row.text(1));
            f.dialogs.expectMessage(Update, MessageAnswer::Yes);
            c.vbtopt(UnitEditorControls::AddUpdate)->click();
            QVERIFY_ANSWERED(f.dialogs);
            ++saved;
        }
        // A two-stage heat pump is saved with one click, so its second row adds nothing to the
        // number of saves.
        QCOMPARE(saved, f.counts()[0] + f.counts()[1] + f.counts()[3]);
        // Comparing dumps as text also catches a value whose kind has changed, such as 14 turned
        // into 14.0 or NULL into an empty text.
        QCOMPARE(dump(f.folder, "equipdata.mdb", units), equipmentBefore);
        QCOMPARE(dump(f.folder, "furnace.mdb", {"furn"}), furnacesBefore);
    }

    // The blower lists offer exactly the sizes whose cooling watts were entered.
    void variableSpeedFurnaceGivesItsSizes() {
        UnitEditorFixture f;
        frmunit& window = f.window();
        UnitEditorControls& c = window.controls();
        pick(window, 3, "Furnace");
        pick(window, 4, "Gas");
        c.cmbunit(UnitEditorControls::Maker)->setText("Cedar Co");
        c.cmbunit(UnitEditorControls::Indoor)->setText("CV-100");
        pick(window, 5, "Variable");
        // Picking Gas has shown a stored furnace, and the motor pick keeps its boxes; uncleared,
        // its figures would be saved with the new model.
        window.ClearFields();
        // Cooling watts are entered for four sizes, in boxes 67, 69, 75 and 77. Box 74, the
        // continuous watts of the last one, is left out on purpose.
        const Boxes boxes{{71, "410"}, {67, "300"}, {63, "90"},  {69, "450"},
                          {65, "130"}, {75, "600"}, {72, "170"}, {77, "980"}};
        for (const auto& [box, text] : boxes)
            c.fpdseer(box)->setText(text);
        c.vbtopt(UnitEditorControls::AddUpdate)->click();

        Database furnaces = f.furnaces();
        const Row furnace = furnaces.firstRow(
            "SELECT * FROM \"furn\" WHERE \"mfg\" = ? AND \"Model\" = ?", {"Cedar Co", "CV-100"});
        MainWindowControls main;
        FanTypePage page(main);
        BlowerData(main).Fandata(furnace);
        // The sizes in between have no cooling watts and are not offered.
        QCOMPARE(main.cmbfuel(FuelCombo::CoolingCfm)->items(),
                 (QStringList{"600", "1000", "1400", "2000"}));
        QCOMPARE(main.cmbfuel(FuelCombo::HeatPumpCfm)->items(),
                 main.cmbfuel(FuelCombo::CoolingCfm)->items());
        QCOMPARE(main.cmbfuel(FuelCombo::CoolingEcmWatts)->items(),
                 (QStringList{"300", "450", "600", "980"}));
        QCOMPARE(main.cmbfuel(FuelCombo::HeatPumpEcmWatts)->items(),
                 main.cmbfuel(FuelCombo::CoolingEcmWatts)->items());
        // Each continuous size is half of its cooling size: 600 gives 300 and 2000 gives 1000.
        QCOMPARE(main.cmbfuel(FuelCombo::ContinuousCfm)->items(),
                 (QStringList{"300", "500", "700", "1000"}));
        // The missing continuous watts still take a place, so the fourth entry keeps matching the
        // fourth size.
        QCOMPARE(main.cmbfuel(FuelCombo::ContinuousEcmWatts)->items(),
                 (QStringList{"90", "130", "170", ""}));
        QCOMPARE(main.cmbfuel(FuelCombo::FurnaceEcmWatts)->text(), QStringLiteral("410"));
    }

    // What the heat-pump pickers read of both rows, every rating point included.
    void twoStageHeatPumpAsThePickersReadIt() {
        UnitEditorFixture f;
        frmunit& window = f.window();
        UnitEditorControls& c = window.controls();
        pick(window, 3, "Heat Pump");
        // Starting from a two-stage unit gives the new one its variable motor and its low stage;
        // the names typed next make it a new record.
        pick(window, 1, "HP-36");
        c.cmbunit(UnitEditorControls::Outdoor)->setText("HP-60");
        c.cmbunit(UnitEditorControls::Indoor)->setText("HI-60");
        c.fpdseer(UnitBox::Seer)->setText("17.5");
        c.fpdseer(UnitBox::VariableTestedWatts)->setText("315");
        // The columns EER and hspf are expected empty, and the fan is stored as v for the motor
        // type Variable.
        QList<std::pair<QString, QString>> high{{"mfg", "Alder Air"}, {"ODModel", "HP-60"},
                                                {"IDModel", "HI-60"}, {"SEER", "17.5"},
                                                {"EER", ""},          {"hspf", ""},
                                                {"fan", "v"},         {"indoorfanwatts", "315"}};
        QList<std::pair<QString, QString>> low{{"ODModel", "HP-60"}, {"IDModel", "HI-60"}};
        for (int k = 0; k < 14; ++k) {
            // Gives the temperature in the column name: k = 0 is 2c70 and k = 13 is 67c70.
            const int t = 2 + 5 * k;
            // Steps of 1.5 and 0.125 are exact in binary, so the texts stay short: k = 13 gives
            // 59.5 and 3.625. Each point of a series differs from the others, which exposes two
            // swapped boxes.
            const QString capacity = QString::number(40 + k * 1.5);
            const QString power = QString::number(2 + k * 0.125);
            // For k = 12 and 13 this gives boxes 40 and 41, past the low-stage boxes.
            c.fpdseer(k < 12 ? k : 28 + k)->setText(capacity);
            c.fpdseer(42 + k)->setText(power);
            c.fpdseer(12 + k)->setText(QString::number(30 + k));
            c.fpdseer(26 + k)->setText(QString::number(1 + k * 0.25));
            high.append({QStringLiteral("%1c70").arg(t), capacity});
            high.append({QStringLiteral("%1p70").arg(t), power});
            low.append({QStringLiteral("%1c70").arg(t), QString::number(30 + k)});
            low.append({QStringLiteral("%1p70").arg(t), QString::number(1 + k * 0.25)});
        }
        // One message for each stage, as the high and the low row are added separately.
        f.dialogs.expectMessage("Data Added!").expectMessage("Data Added!");
        c.vbtopt(UnitEditorControls::AddUpdate)->click();

        Database e = f.equipment();
        const Row h = e.firstRow("SELECT * FROM heatpumph WHERE ODModel = ? AND IDModel = ?",
                                 {"HP-60", "HI-60"});
        for (const auto& [field, text] : high)
            QCOMPARE(h.text(field), text);
        const Row l = e.firstRow("SELECT * FROM heatpumpl WHERE ODModel = ? AND IDModel = ?",
                                 {"HP-60", "HI-60"});
        for (const auto& [field, text] : low)
            QCOMPARE(l.text(field), text);
    }
};

QTEST_MAIN(TestUnitRoundTrip)
#include "tst_frmunit_roundtrip.moc"
