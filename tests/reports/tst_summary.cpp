// The job summary of the real window: the 128 keys of DoInit for a four-system job, their
// order and spellings, the design temperatures, what another reader of the settings file sees,
// a write that fails, and the figures emptied for a job being opened.
#include "ReadOnlyFolder.h"
#include "ReportsWindow.h"
#include "core/Numbers.h"
#include "engine/SystemInputs.h"
#include "form/CostBox.h"
#include "form/DataCheck.h"
#include "form/OptBox.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

using namespace corvalith;

namespace {
namespace names = engine::names;

// Keys that carry one record field: P (K for the sizes) + suffix and Q + suffix.
const std::pair<const char*, int> EquipmentFields[] = {
    {"typeac", 8},    {"mfgac", 10}, {"modelac", 9},  {"coil", 11},  {"seer", 31},
    {"Capacity", 64}, {"EER", 72},   {"fueltype", 7}, {"mfgfn", 15}, {"modelfn", 14},
    {"afue", 29},     {"btu1", 28},  {"btu2", 26},    {"kw1", 30},   {"kw2", 57}};
const std::pair<const char*, int> HeatPumpFields[] = {
    {"L17cop", 59}, {"H17cop", 61}, {"L47cop", 60}, {"H47cop", 62}, {"EBP", 63}, {"TBP", 27}};
// P and Q differ only in the case of "sys1" and "Sys1". The lookup of a key ignores case, but the
// file order is compared letter for letter, so the two sets must stay apart.
const char* const P[] = {"Existing", "sys1", "sys2", "sys3"};
const char* const Q[] = {"Existing", "Sys1", "Sys2", "Sys3"};
const char* const K[] = {"E", "1", "2", "3"};

// The text names its own place, as "c2f66" for column 2, field 66, so a value taken from the wrong
// column or field shows in the failure message.
QString cell(int column, int field) {
    return QStringLiteral("c%1f%2").arg(column).arg(field);
}

// Air conditioner with gas furnace, single-stage heat pump with electric backup down to the
// economic balance point, two-stage heat pump with a manual cut-off, geothermal down to the
// thermal balance point. Fields not set here hold "c<column>f<field>".
struct SummaryWindow : ReportsWindow {
    // Fills the records first and overwrites the chosen cells after, then enters costs, station,
    // loads, prices and design temperatures. The expected values in expectedKeys are worked out
    // from these figures, so the two must be changed together.
    bool ready(engine::TemperatureUnit unit = engine::TemperatureUnit::Celsius) {
        if (!load())
            return false;
        // setField takes the field before the column, while cell takes the column first.
        for (int column = 0; column < 4; ++column)
            for (int field = 0; field < 80; ++field)
                s().records.setField(field, column, cell(column, field));
        // Each entry is column, field, text. Field 4 holds the heat pump's mode, which decides
        // where the cut-off key gets its value. Field 65 belongs to none of the expected keys.
        const std::tuple<int, int, QString> cells[] = {{0, 4, ""},
                                                       {0, 8, names::AirConditioner},
                                                       {0, 7, names::NatGas},
                                                       {0, 66, "m"},
                                                       {1, 4, names::DownToEbp},
                                                       {1, 8, names::AirToAir},
                                                       {1, 7, names::Electric},
                                                       {1, 63, "24"},
                                                       {1, 27, "31"},
                                                       {1, 66, "v"},
                                                       {2, 4, names::ManualCutoff},
                                                       {2, 8, names::AirToAir},
                                                       {2, 68, "3"},
                                                       {3, 4, names::DownToTbp},
                                                       {3, 8, names::ClosedLoop},
                                                       {3, 27, "18"},
                                                       {3, 65, "never filled"}};
        for (const auto& [column, field, text] : cells)
            s().records.setField(field, column, text);
        // The last two costs are added up into the "contcost" key: 20 and 25 give 45, an empty one
        // counts as nothing, and two empty ones give 0.
        setCosts(0, "412.5", "1250.75", "12.5", "");
        setCosts(1, "350", "980", "20", "25");
        setCosts(2, "310", "1100.5", "", "");
        setCosts(3, "260.25", "870", "5", "7.5");

        c().optTemp(unit == engine::TemperatureUnit::Fahrenheit ? 0 : 1)->setValue(true);
        ComboBox* states = c().cmbbindata(1);
        // The state is chosen before the city is looked up, so the index comes from the city list
        // as it stands for Ohio. A name that is not in the list would give -1.
        states->setListIndex(states->items().indexOf("OH"));
        ComboBox* cities = c().cmbbindata(0);
        cities->setListIndex(cities->items().indexOf("Columbus"));
        // These give the corrected loads of the summary: a loss of 50000 x 0.9 = 45000 and a gain
        // of 30000 x 0.9 = 27000.
        const std::pair<int, double> boxes[] = {{18, 50000}, {13, 0.9}, {19, 30000}, {20, 0.9}};
        for (const auto& [index, value] : boxes)
            c().fpdopt(index)->setValue(value);
        // Six different prices, so two keys that took each other's box would not pass.
        const std::pair<int, double> prices[] = {{0, 0.14}, {16, 0.12}, {11, 0.1},
                                                 {1, 1.2},  {2, 2.5},   {3, 3.2}};
        for (const auto& [index, value] : prices)
            c().fpccost(index)->setValue(value);
        // Entered last, so that nothing set earlier in this method can replace them. The summary
        // holds Fahrenheit: -12.2 x 1.8 + 32 = 10.04 is written as 10, and 35 as 95. Figures
        // already in Fahrenheit keep their decimals, as 95.5 does.
        if (unit == engine::TemperatureUnit::Celsius) {
            c().fpdopt(OptBox::HeatingDesign)->setValue(-12.2);
            c().fpdopt(OptBox::CoolingDesign)->setValue(35);
        } else {
            c().fpdopt(OptBox::HeatingDesign)->setValue(-3);
            c().fpdopt(OptBox::CoolingDesign)->setValue(95.5);
        }
        return true;
    }
    QByteArray bytes() const { return world.settingsBytes(); }
    // Replaces the whole file. QVERIFY returns without a value, so this helper has to be void, and
    // the QFile going out of scope closes the file before anything reads it.
    void writeFile(const QByteArray& bytes) {
        QFile file(world.settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// What the job summary must hold for the fixture job, in writing order.
QList<std::pair<QString, QString>> expectedKeys(const QString& coolingDesign,
                                                const QString& heatingDesign) {
    // The blocks below add 60 equipment keys, 12 of the job, 4 motors, 24 heat pump keys and 28 in
    // the last groups: 128 in all. Their order is checked against the file, so a block cannot be
    // moved freely.
    QList<std::pair<QString, QString>> keys;
    for (int column = 0; column < 4; ++column) {
        for (const auto& [suffix, field] : EquipmentFields) {
            QString value = cell(column, field);
            // Systems 1 and 2 are both air-to-air; they are told apart by their mode, not by this
            // field.
            if (field == 8)
                value = column == 0   ? names::AirConditioner
                        : column == 3 ? names::ClosedLoop
                                      : names::AirToAir;
            // Only the first two systems were given a fuel. The others still hold the filler,
            // "c2f7" and "c3f7".
            if (field == 7)
                value = column == 0   ? names::NatGas
                        : column == 1 ? names::Electric
                                      : cell(column, 7);
            // The sizes are keyed "ECapacity", "1EER", as the proposals read them.
            const bool size = field == 64 || field == 72;
            keys.append({QString(size ? K[column] : P[column]) + suffix, value});
        }
    }
    const std::pair<const char*, QString> job[] = {
        {"loss", "45000"},   {"gain", "27000"},         {"city", "Columbus"},
        {"state", "OH"},     {"odtclg", coolingDesign}, {"odtwnt", heatingDesign},
        {"electsm", "0.14"}, {"electwnt", "0.12"},      {"electhp", "0.1"},
        {"natgas", "1.2"},   {"lpgas", "2.5"},          {"oil", "3.2"}};
    for (const auto& [key, value] : job)
        keys.append({QString::fromLatin1(key), value});
    const char* motors[] = {"m", "v", "c2f66", "c3f66"};
    for (int column = 0; column < 4; ++column)
        keys.append({QString(column == 0 ? "Existing" : K[column]) + "Motor", motors[column]});
    // The heat pump keys are expected for all four columns, the air conditioner's too:
    // "ExistingL17cop" carries "c0f59" although that system is no heat pump.
    for (int column = 0; column < 4; ++column) {
        for (const auto& [suffix, field] : HeatPumpFields) {
            QString value = cell(column, field);
            if (column == 1 && field == 63)
                value = "24";
            if ((column == 1 || column == 3) && field == 27)
                value = column == 1 ? "31" : "18";
            keys.append({QString(Q[column]) + suffix, value});
        }
    }
    // Each part of "syscost" is rounded to a whole number, halves to the even one, before the sum:
    // 310 + 1100 + 0 = 1410 for system 2, not 1411. The cut-off follows the mode: empty without
    // one, the economic balance point 24, the manual temperature 3, the thermal balance point 18.
    // The "manual" keys carry field 68 whatever the mode is.
    const char* const groups[][5] = {
        {"syscost", "1675", "1375", "1410", "1142"}, // 412 + 1251 + 12, ...
        {"clgcost", "412.5", "350", "310", "260.25"},
        {"htgcost", "1250.75", "980", "1100.5", "870"},
        {"contcost", "12.5", "45", "0", "12.5"},
        {"motType", "m", "v", "c2f66", "c3f66"},
        {"manual", "c0f68", "c1f68", "3", "c3f68"},
        {"cutoff", "", "24", "3", "18"},
    };
    // Here the stem is the outer loop: "Esyscost" to "3syscost" come before "Eclgcost". The
    // equipment and heat pump keys above go system by system instead. Entry 0 is the stem, hence
    // the column + 1.
    for (const auto& group : groups)
        for (int column = 0; column < 4; ++column)
            keys.append({QString(K[column]) + group[0], group[column + 1]});
    return keys;
}

// The Summary section's key lines in file order.
QStringList summaryKeysInFile(const QByteArray& bytes) {
    QStringList keys;
    bool inSummary = false;
    // A line that opens with a bracket switches the section on or off, and trimming lets a header
    // with a carriage return match. Keys keep their spelling and a repeated one is listed twice,
    // so comparing the list also finds duplicates.
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.startsWith('['))
            inSummary = line.trimmed() == "[Summary]";
        else if (inSummary && line.contains('=') && !line.startsWith(';'))
            keys << QString::fromLatin1(line.left(line.indexOf('=')));
    }
    return keys;
}

// The file as Debian's Python reads it: strict (no key or section twice), no interpolation.
QJsonObject readByPython(const QString& path, QString* error) {
    // ConfigParser lowers the case of option names. Two spellings of one key therefore count as a
    // duplicate and raise an error, and the caller has to look keys up in lower case. Latin-1
    // gives every byte a character, so decoding cannot fail.
    static const char* script = R"(
import configparser, json, sys
p = configparser.ConfigParser(strict=True, interpolation=None)
with open(sys.argv[1], encoding="latin-1") as f:
    p.read_file(f)
print(json.dumps({s: dict(p.items(s)) for s in p.sections()}))
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // A duplicate ends the script with an exception and a non-zero exit code, and its traceback
    // becomes the error text.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        *error = QString::fromLocal8Bit(python.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

const QByteArray SharedFile = "; Shared by the maker's programs\n"
                              "[Ostrevan]\n"
                              "SystemI=5200\n"
                              "SystemII=7300\n"
                              "\n"
                              "[Summary]\n"
                              "Sys1typeac=Old Heat Pump\n"
                              "; left by a proposal\n"
                              "sysinv1=1500\n"
                              "Ecutoff=77\n"
                              "EXISTINGMFGAC=Old Maker\n"
                              "\n"
                              "[Velbrin]\n"
                              "GridFont=9\n";
} // namespace

class SummaryTest : public QObject {
    Q_OBJECT

private slots:
    void jobSummaryKeys_data();
    void jobSummaryKeys();
    void readerSpellingsAndUnwrittenKeys();
    void anotherReaderSeesOneKeyEach();
    void failedWriteIsToldAndChangesNothing();
    void openingAJobEmptiesItsFigures();
    void emptyBoxesWriteNoFigure();
};

void SummaryTest::jobSummaryKeys_data() {
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QString>("cooling");
    QTest::addColumn<QString>("heating");
    QTest::newRow("Celsius: -12.2 gives 10") << true << "95"
                                             << "10";
    QTest::newRow("Fahrenheit: unchanged, not rounded") << false << "95.5"
                                                        << "-3";
}

void SummaryTest::jobSummaryKeys() {
    QFETCH(bool, celsius);
    QFETCH(QString, cooling);
    QFETCH(QString, heating);
    SummaryWindow w;
    QVERIFY(
        w.ready(celsius ? engine::TemperatureUnit::Celsius : engine::TemperatureUnit::Fahrenheit));
    w.reports().DoInit();

    const auto expected = expectedKeys(cooling, heating);
    QCOMPARE(expected.size(), 128);
    QStringList order;
    for (const auto& [key, value] : expected) {
        // The values are compared one by one before the order, so that a wrong one is reported by
        // its key.
        QVERIFY2(w.key(key) == value,
                 qPrintable(QStringLiteral("%1=%2, not %3").arg(key, w.key(key), value)));
        order << key;
    }
    // A fresh file lists the keys in the order they were written, each once.
    QCOMPARE(summaryKeysInFile(w.bytes()), order);
    // The list the program publishes must agree with the file, since other tests and callers take
    // their keys from it.
    QCOMPARE(SummaryKeys::jobSummaryKeys(), order);
    // The boxes showed the totals the keys carry.
    QCOMPARE(w.c().fpcsys(0)->text(), QStringLiteral("1675"));
    QCOMPARE(w.calls.count("DoInit"), 1);
}

void SummaryTest::readerSpellingsAndUnwrittenKeys() {
    SummaryWindow w;
    QVERIFY(w.ready());
    w.writeFile(SharedFile);
    w.reports().DoInit();
    // The file spells the key "Sys1typeac" and DoInit writes "sys1typeac". Both lookups must find
    // the new value, not "Old Heat Pump".
    QCOMPARE(w.key("Sys1typeac"), QString(names::AirToAir));
    QCOMPARE(w.key("SYS1TYPEAC"), QString(names::AirToAir));
    // These two are not among the 128 keys, and a key that is not in the file reads as empty.
    QCOMPARE(w.key("ExistingContFan"), QString());
    QCOMPARE(w.key("Sys2ContFan"), QString());
    // A system in none of the heat-pump modes has no cut-off: an older job's is emptied.
    QCOMPARE(w.key("Ecutoff"), QString());
    // The savings calculator's key is not DoInit's.
    QCOMPARE(w.key("sysinv1"), QStringLiteral("1500"));
}

void SummaryTest::anotherReaderSeesOneKeyEach() {
    SummaryWindow w;
    QVERIFY(w.ready());
    w.writeFile(SharedFile);
    // The comparison is switched on and calculated first, so that the ROI keys are in the file
    // along with those of DoInit.
    w.c().chkdata(DataCheck::Compare)->setValue(1);
    w.c().fpccost(CostBox::InstallationTo)->setValue(6000);
    w.c().vbt1(0)->click();
    w.reports().DoInit();
    const QByteArray after = w.bytes();

    QString error;
    const QJsonObject sections = readByPython(w.world.settingsPath(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // QJsonObject returns its keys sorted, so this checks which sections exist; their order in the
    // file is checked on the bytes further down.
    QCOMPARE(sections.keys(), (QStringList{"Ostrevan", "Summary", "Velbrin"}));
    const QJsonObject summary = sections.value("Summary").toObject();
    const QStringList written = SummaryKeys::jobSummaryKeys() + SummaryKeys::roiKeys();
    // One more than the keys written: had a key been added beside its older spelling, the strict
    // parser would have stopped already.
    QCOMPARE(summary.size(), written.size() + 1); // and sysinv1
    for (const QString& key : written)
        QCOMPARE(summary.value(key.toLower()).toString(), w.key(key));
    // Existing costs 1675 a year and system 1 costs 1375, so 300 is saved: 300 / 6000 = 5 %.
    QCOMPARE(summary.value("roi1").toString(), QStringLiteral("5")); // 300 over 6000
    QCOMPARE(sections.value("Ostrevan").toObject().value("systemii").toString(),
             QStringLiteral("7300"));

    // Every byte but the values written is as it was: the other sections, the comment, the
    // calculator's key, and each key already there keeps its place and its spelling.
    QVERIFY(after.startsWith(SharedFile.left(SharedFile.indexOf("[Summary]"))));
    // New keys go in above the blank line that closes the section, so the gap before the next
    // header stays.
    QVERIFY(after.endsWith("\n\n[Velbrin]\nGridFont=9\n"));
    // Drops the lines whose key was written, whatever its case, and keeps headers, comments, blank
    // lines and foreign keys in their order.
    const auto linesBesides = [&](const QByteArray& bytes) {
        QList<QByteArray> kept;
        for (const QByteArray& line : bytes.split('\n')) {
            const QString key = QString::fromLatin1(line.left(line.indexOf('='))).toLower();
            const bool ours = line.contains('=') &&
                              std::any_of(written.begin(), written.end(),
                                          [&](const QString& k) { return k.toLower() == key; });
            if (!ours)
                kept << line;
        }
        return kept;
    };
    QCOMPARE(linesBesides(after), linesBesides(SharedFile));
    const QList<QByteArray> lines = after.split('\n');
    QCOMPARE(lines.at(6), "Sys1typeac=" + QByteArray(names::AirToAir.toLatin1()));
    QCOMPARE(lines.at(9), QByteArray("Ecutoff="));
    // The capitals stay and only the value changes, to the filler of column 0, field 10.
    QCOMPARE(lines.at(10), QByteArray("EXISTINGMFGAC=c0f10"));
}

void SummaryTest::failedWriteIsToldAndChangesNothing() {
    SummaryWindow w;
    QVERIFY(w.ready());
    w.writeFile(SharedFile);
    const QString folder = QFileInfo(w.world.settingsPath()).absolutePath();
    {
        ReadOnlyFolder readOnly(folder);
        // Checked before the writes: in a folder that still accepts files they would succeed, and
        // the messages expected below would not come.
        QVERIFY(!readOnly.writable());
        w.dialogs().expectMessage(QString());
        w.reports().DoInit();
        // DoInit and the ROI Calculate button each write to the file, so each failure is told in a
        // message of its own.
        w.dialogs().expectMessage(QString());
        w.c().vbt1(0)->click();
        QVERIFY_ANSWERED(w.dialogs());
        // Only the start of the text is compared, up to the path and its full stop; what follows
        // is left open.
        for (const auto& prompt : w.dialogs().prompts()) {
            QVERIFY2(prompt.text.startsWith("The job summary could not be written to " +
                                            w.world.settingsPath() + "."),
                     qPrintable(prompt.text));
            QCOMPARE(prompt.icon, MessageIcon::Warning);
        }
        // The file must be whole after both failures, not emptied or half written.
        QCOMPARE(w.bytes(), SharedFile);
    }
    // Once the folder can be written again, the next command's summary goes in.
    w.c().fpccost(CostBox::InstallationFrom)->setValue(150);
    w.c().vbt1(0)->click();
    w.reports().DoInit();
    QCOMPARE(w.key("inst1a"), QStringLiteral("150"));
    QCOMPARE(w.key("Esyscost"), QStringLiteral("1675"));
    // Still the two messages from the read-only folder: the writes that succeeded added none.
    QCOMPARE(w.dialogs().prompts().size(), 2);
}

void SummaryTest::openingAJobEmptiesItsFigures() {
    SummaryWindow w;
    QVERIFY(w.ready());
    // Each figure gets a value from an older job first, so that an empty key afterwards was
    // emptied and not just absent from the start.
    QList<SettingsFile::Entry> entries;
    const QStringList figures = SummaryKeys::roiKeys() + SummaryKeys::savingsCalculatorKeys();
    QCOMPARE(figures.size(), 27 + 39);
    for (const QString& key : figures)
        entries.append({SummaryKeys::section(), key, QStringLiteral("older job")});
    entries.append({SummaryKeys::section(), QStringLiteral("loss"), QStringLiteral("61000")});
    QVERIFY(w.world.settings().writeBatch(entries));

    // Empties the ROI and savings keys but writes the job's own again, so "loss" goes from 61000
    // to the 45000 of the window.
    w.reports().clearJobFigures();
    for (const QString& key : figures)
        QVERIFY2(w.key(key).isEmpty(), qPrintable(key));
    // The job's own keys are the shown job's, not the older one's.
    QCOMPARE(w.key("loss"), numbers::plainText(w.c().fpdopt(OptBox::HeatLossCorrected)->value()));
    // Makes sure the comparison above did not pass because the window happened to show the older
    // job's figure.
    QVERIFY(w.key("loss") != QStringLiteral("61000"));
    // Two keys spelled out here, so the check does not rest on the key lists alone.
    QCOMPARE(w.key("tsavl3"), QString());
    QCOMPARE(w.key("minv2"), QString());
}

// A box the window shows empty is no 0 for the proposals to merge as "$0.00".
void SummaryTest::emptyBoxesWriteNoFigure() {
    SummaryWindow w;
    QVERIFY(w.ready());
    // Cleared after ready(), which had entered 3.2 and 2.5; otherwise the keys would carry those
    // prices.
    for (int box : {CostBox::FuelOil, CostBox::Propane})
        w.c().fpccost(box)->clear();
    w.reports().DoInit();
    QCOMPARE(w.key("oil"), QString());
    QCOMPARE(w.key("lpgas"), QString());
    // The box left filled shows that DoInit did write the prices. The next check is needed because
    // two empty texts would compare equal.
    QCOMPARE(w.key("natgas"), numbers::plainText(w.c().fpccost(CostBox::NaturalGas)->value()));
    QVERIFY(!w.key("natgas").isEmpty());
}

QTEST_MAIN(SummaryTest)
#include "tst_summary.moc"
