// The proposals' merge fields: their order, names and keys, the three sets, the values as the
// main window shows them, a system's figures as its boxes and lists show them, and the
// savings sentence.
#include "engine/SystemInputs.h"
#include "form/SummaryKeys.h"
#include "proposals/MergeValueText.h"
#include "proposals/ProposalMergeFields.h"
#include "proposals/SavingsSentence.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace corvalith;
using F = ProposalMergeFields;

namespace {

// Lower-cases the keys so that sets can be compared without regard to case. Keys that differ only
// in case fall together, which the caller uses to find duplicates.
QSet<QString> folded(const QStringList& keys) {
    QSet<QString> set;
    for (const QString& key : keys)
        set.insert(key.toLower());
    return set;
}

} // namespace

// The tests rely on one layout of the 192 fields: positions 1 to 13 are customer fields, 14 to 189
// carry a summary key, and 190 to 192 are the savings sentences. Values are handed over as two
// lists, customers and keyed values, so an index into the keyed values is 13 less than the index
// of its field. Slots ending in _data supply the rows of the test they are named after.
class TestMergeFields : public QObject {
    Q_OBJECT
private slots:
    void fieldsAtTheirPositions_data();
    void fieldsAtTheirPositions();
    void theThreeSets();
    void readKeysAreTheWrittenOnesAndContFan();
    void customerBoxes();
    void pairsTakeValuesInTurn();
    void valuesAsTheMainWindowShowsThem_data();
    void valuesAsTheMainWindowShowsThem();
    void motorTypes_data();
    void motorTypes();
    void systemFiguresAsTheWindowShowsThem_data();
    void systemFiguresAsTheWindowShowsThem();
    void savingsSentence_data();
    void savingsSentence();
    void sentenceFromTheComparisonsKeys();
    void knownNames();
};

// Positions count from 1. Many rows sit where one run of fields ends and the next begins, such as
// 13 and 14, 153 and 154, or 189 and 190, so a field added or dropped in between shifts a later
// row and fails it.
void TestMergeFields::fieldsAtTheirPositions_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("1") << 1 << "Date"
                       << "";
    QTest::newRow("13") << 13 << "Notes"
                        << "";
    QTest::newRow("14") << 14 << "EOutdoor Unit Type"
                        << "Existingtypeac";
    QTest::newRow("19") << 19 << "EFuelType"
                        << "Existingfueltype";
    QTest::newRow("20") << 20 << "EIndoor Mfg"
                        << "Existingmfgfn";
    QTest::newRow("31") << 31 << "EContFan"
                        << "ExistingContFan";
    QTest::newRow("33") << 33 << "ETBP"
                        << "ExistingTBP";
    QTest::newRow("47") << 47 << "1COP17Low"
                        << "Sys1L17cop";
    QTest::newRow("49") << 49 << "1COP17High"
                        << "Sys1H17cop";
    QTest::newRow("60") << 60 << "2Indoor Mfg"
                        << "Sys2mfgfn";
    QTest::newRow("93") << 93 << "3TBP"
                        << "Sys3TBP";
    QTest::newRow("94") << 94 << "HeatGain"
                        << "gain";
    QTest::newRow("95") << 95 << "HeatLoss"
                        << "loss";
    QTest::newRow("96") << 96 << "CityBin"
                        << "city";
    // A key can't be derived from the field's name: Fuel reads oil, C2ROI reads roi2 and P3ROI
    // reads pay3. Both have to be given.
    QTest::newRow("105") << 105 << "Fuel"
                         << "oil";
    QTest::newRow("106") << 106 << "SA1Cost"
                         << "savings1";
    QTest::newRow("110") << 110 << "C2ROI"
                         << "roi2";
    QTest::newRow("114") << 114 << "P3ROI"
                         << "pay3";
    QTest::newRow("115") << 115 << "sysinv1"
                         << "sysinv1";
    QTest::newRow("118") << 118 << "life1"
                         << "life1";
    QTest::newRow("153") << 153 << "minv3"
                         << "minv3";
    QTest::newRow("154") << 154 << "Ecapacity"
                         << "ECapacity";
    QTest::newRow("158") << 158 << "EEER"
                         << "EEER";
    QTest::newRow("161") << 161 << "3EER"
                         << "3EER";
    QTest::newRow("162") << 162 << "Esyscost"
                         << "Esyscost";
    QTest::newRow("166") << 166 << "Eclgcost"
                         << "Eclgcost";
    QTest::newRow("177") << 177 << "3contcost"
                         << "3contcost";
    QTest::newRow("178") << 178 << "EmotType"
                         << "EmotType";
    QTest::newRow("182") << 182 << "EManual Cutoff"
                         << "Emanual";
    QTest::newRow("186") << 186 << "ECutoff"
                         << "Ecutoff";
    QTest::newRow("189") << 189 << "3Cutoff"
                         << "3cutoff";
    // The sentences have no key of their own; they are worked out from the keys of their
    // comparison.
    QTest::newRow("190") << 190 << "SA1Sentence"
                         << "";
    QTest::newRow("192") << 192 << "SA3Sentence"
                         << "";
}

void TestMergeFields::fieldsAtTheirPositions() {
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, key);
    const F::Field& field = F::all().at(position - 1);
    QCOMPARE(field.name, name);
    // Only the letters of the key matter, not their case, since the values are found without
    // regard to it.
    QCOMPARE(field.key.toLower(), key.toLower());
    // Tested on every row, so a field outside 178 to 181 must not be of the Motor kind either.
    QCOMPARE(field.kind == SummaryKeys::Kind::Motor, position >= 178 && position <= 181);
}

void TestMergeFields::theThreeSets() {
    QCOMPARE(F::all().size(), 192);
    QSet<QString> names;
    for (const F::Field& field : F::all())
        names.insert(field.name);
    // No name occurs twice; a repeated one would make the set smaller than the list.
    QCOMPARE(names.size(), 192);

    // The refresh set is the run from position 14 to 161, which is 148 fields; it leaves out the
    // customer fields and everything from Esyscost on.
    const auto refresh = F::refreshSet();
    QCOMPARE(refresh.size(), 148);
    QCOMPARE(refresh.first().name, QStringLiteral("EOutdoor Unit Type"));
    QCOMPARE(refresh.last().name, QStringLiteral("3EER"));
    // The open set starts at the same place and stops at position 153, which gives 140 fields,
    // without the capacities and EERs that the refresh set still has.
    const auto open = F::openSet();
    QCOMPARE(open.size(), 140);
    QCOMPARE(open.last().name, QStringLiteral("minv3"));
    // Of the 192 fields, the 13 customer fields and the 3 sentences have no key, which leaves 176.
    // In the two smaller sets every field has one, so their key counts equal their sizes.
    QCOMPARE(F::keys(F::all()).size(), 176);
    QCOMPARE(F::keys(refresh).size(), 148);
    QCOMPARE(F::keys(open).size(), 140);
}

void TestMergeFields::readKeysAreTheWrittenOnesAndContFan() {
    // What the view reads is what the three writers write, less the Motor and the comparison
    // system keys, plus the four ContFan keys no writer has.
    QStringList written = SummaryKeys::jobSummaryKeys() + SummaryKeys::roiKeys() +
                          SummaryKeys::savingsCalculatorKeys();
    // The set also absorbs any key that more than one writer lists.
    QSet<QString> expected = folded(written);
    // One round for each of the four systems, 0 to 3.
    for (int s = 0; s < 4; ++s) {
        expected.remove(SummaryKeys::motorKey(s).toLower());
        expected.insert((SummaryKeys::heatPumpPrefix(s) + SummaryKeys::ContFan.name).toLower());
    }
    for (const auto& key : SummaryKeys::Comparison)
        for (int n = 1; n <= 3; ++n)
            expected.remove(SummaryKeys::comparisonKey(key, n).toLower());
    const QStringList read = F::keys(F::all());
    // No key is read twice, not even in two spellings that differ only in case.
    QCOMPARE(folded(read).size(), read.size());
    const QSet<QString> got = folded(read);
    // On failure the message gives the keys read but not expected, then a slash, then the keys
    // expected but not read.
    QVERIFY2(got == expected, qPrintable(QStringList((got - expected).values()).join(",") + " / " +
                                         QStringList((expected - got).values()).join(",")));
}

void TestMergeFields::customerBoxes() {
    // One box number for each of the 13 customer fields, with the date's box first as Date is the
    // first field. The order is compared too, because customer values are matched to fields by
    // their place in the list.
    QCOMPARE(F::customerBoxes(), (QList<int>{F::DateBox, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 24}));
}

void TestMergeFields::pairsTakeValuesInTurn() {
    // Nothing at all: every field merges empty, none is left out.
    const auto empty = F::pairs(F::all(), {}, {});
    QCOMPARE(empty.size(), 192);
    for (const auto& [name, value] : empty)
        QVERIFY2(value.isEmpty(), qPrintable(name));

    QStringList customers;
    // Each value carries its own index, so a value that lands on the wrong field shows in the
    // comparison.
    for (int i = 0; i < F::CustomerCount; ++i)
        customers << QStringLiteral("c%1").arg(i);
    // A customer's text has to come through unchanged, even with a letter beyond ASCII, a bar,
    // braces, a backslash and a null character in it.
    customers[2] = QString::fromUtf8("Zo\u00eb | {B}\\2") + QChar(0);
    QStringList values;
    for (int i = 0; i < 176; ++i)
        values << QStringLiteral("k%1").arg(i);
    // Position 178 is index 177 among the fields, and 177 less the 13 customer fields is 164 among
    // the keyed values.
    values[164] = QStringLiteral("v"); // EmotType, position 178
    const auto pairs = F::pairs(F::all(), customers, values);
    QCOMPARE(pairs.at(2), (DocumentMerge::Pair{"Name", customers[2]}));
    QCOMPARE(pairs.at(13), (DocumentMerge::Pair{"EOutdoor Unit Type", "k0"}));
    QCOMPARE(pairs.at(177), (DocumentMerge::Pair{"EmotType", "Variable Speed Motor"}));
    // The value k167 is neither of the two motor letters, so it is passed on as it stands.
    QCOMPARE(pairs.at(180), (DocumentMerge::Pair{"3motType", "k167"}));
    // No heat pump mode is known, so no cut-off; the sentences read no value of their own.
    QCOMPARE(pairs.at(188), (DocumentMerge::Pair{"3Cutoff", ""}));
    QCOMPARE(pairs.at(189), (DocumentMerge::Pair{"SA1Sentence", ""}));

    // A smaller set takes its values from index 0 again: k0 goes to its first field and k147 to
    // its 148th. The list must therefore be built from the keys of the same set.
    const auto refresh = F::pairs(F::refreshSet(), {}, values.first(148));
    QCOMPARE(refresh.first(), (DocumentMerge::Pair{"EOutdoor Unit Type", "k0"}));
    QCOMPARE(refresh.last(), (DocumentMerge::Pair{"3EER", "k147"}));
}

void TestMergeFields::valuesAsTheMainWindowShowsThem_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    const struct {
        const char* row;
        const char* key;
        const char* stored;
        const char* shown;
    } rows[] = {
        {"yearly cost", "Esyscost", "1827.67342434871", "$1,827.67"},
        // A cost line merges as the whole dollars the yearly total adds, so that the lines
        // add up to the total beneath them.
        {"heating cost, the field's key spelt otherwise", "2HTGCOST", "3203.8059227467",
         "$3,204.00"},
        {"cooling cost", "Eclgcost", "1006.64", "$1,007.00"},
        {"continuous-fan cost, a half to even", "1contcost", "12.5", "$12.00"},
        {"annual savings", "savings1", "1205", "$1,205.00"},
        {"monthly savings", "amsav2", "151.4903", "$151.49"},
        {"monthly investment below 0", "minv1", "-26.5319", "-$26.53"},
        {"a million saved", "tsav3", "1234567.891", "$1,234,567.89"},
        {"a half cent rounds away", "tfcost1", "0.125", "$0.13"},
        {"price as typed", "electsm", "0.12345", "$0.12345"},
        {"price of two decimals", "natgas", "1.2", "$1.20"},
        {"ROI", "roi3", "12.0347826086957", "12.03"},
        {"total ROI", "troi1", "381.399698723409", "381.40"},
        {"inflation as typed", "inf2", "2", "2"},
        {"payback", "pay1", "11.1218568665377", "11.12"},
        {"life as typed", "life1", "15", "15"},
        {"interest rate as typed", "intr3", "6.9", "6.9"},
        {"heat loss", "loss", "45123.6", "45124"},
        {"capacity", "2Capacity", "36000", "36000"},
        {"stage output", "Sys1btu1", "34130.0001", "34130"},
        {"loan term as typed", "trm1", "60.5", "60.5"},
        {"design temperature", "odtwnt", "-3", "-3"},
        {"a rating as recorded", "Sys2seer", "16.25", "16.25"},
        {"a balance point as recorded", "ExistingEBP", "17.5", "17.5"},
        {"a maker", "Sys1mfgfn", "Sample Manual Co.", "Sample Manual Co."},
        {"a model that is a number", "Existingmodelac", "0012", "0012"},
        {"empty amount", "tsavl1", "", ""},
        {"an amount that is no number", "1syscost", "n/a", "n/a"},
        {"an amount beyond any number", "3syscost", "1E400", "1E400"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.row) << QString::fromLatin1(r.key) << QString::fromLatin1(r.stored)
                             << QString::fromLatin1(r.shown);
}

// Each key's value as the box the main window shows it in; the key found without regard to case.
void TestMergeFields::valuesAsTheMainWindowShowsThem() {
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const QStringList keys = F::keys(F::all());
    // The string list's search by expression matches whole entries, so a short key such as loss
    // can't hit a longer one that contains it. Escaping keeps the key's characters literal.
    const qsizetype at = keys.indexOf(QRegularExpression(
        QRegularExpression::escape(key), QRegularExpression::CaseInsensitiveOption));
    QVERIFY2(at >= 0, qPrintable(key));
    // All other values stay empty, so the text found at the field can only come from the stored
    // value.
    QStringList values(keys.size());
    values[at] = stored;
    const auto pairs = F::pairs(F::all(), {}, values);
    // Keyed fields follow the customer fields directly. The key savings1, for example, has index
    // 92 and its pair index 105, which is position 106.
    QCOMPARE(pairs.at(F::CustomerCount + at).second, shown);
}

// Only the exact lower-case letters v and m are replaced by words. Capitals, a trailing blank or a
// longer text leave the value as it was.
void TestMergeFields::motorTypes_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("v") << "v"
                       << "Variable Speed Motor";
    QTest::newRow("m") << "m"
                       << "Conventional Motor";
    QTest::newRow("V stays") << "V"
                             << "V";
    QTest::newRow("M stays") << "M"
                             << "M";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("v with a blank") << "v "
                                    << "v ";
    QTest::newRow("another text") << "vm"
                                  << "vm";
}

void TestMergeFields::motorTypes() {
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QCOMPARE(MergeValueText::of(SummaryKeys::Kind::Motor, value), shown);
}

// A system figure's row: the key and what it holds, the system's outdoor type and heat pump
// mode, the window's unit, and what the merge shows.
struct Figure {
    const char* key;
    const char* stored;
    const char* shown;
    // The defaults stand for no heat pump mode, no outdoor type and Fahrenheit, so a row names
    // these only when its result depends on them. A row that sets a later member must fill the
    // earlier ones, as the Celsius rows do with two empty texts.
    const char* mode = "";
    const char* type = "";
    bool celsius = false;
};
// Lets a whole Figure be one test column, since the test data is kept by meta type.
Q_DECLARE_METATYPE(Figure)

void TestMergeFields::systemFiguresAsTheWindowShowsThem_data() {
    QTest::addColumn<Figure>("f");
    namespace n = engine::names;
    const char* ebp = "Operate Heat Pump Down to EBP";
    const char* tbp = "Operate Heat Pump Down to TBP";
    const char* manual = "Set Manual Cutoff For Heat Pump";
    // Ties this wording to the engine's constant, so a change there fails here by name and not as
    // a puzzling difference in the rows below. The closed loop's wording is tied the same way.
    QCOMPARE(QString::fromLatin1(manual), n::ManualCutoff);
    const char* closed = "Ground Loop Geothermal/Closed Loop";
    QCOMPARE(QString::fromLatin1(closed), n::ClosedLoop);
    const char* open = "Ground Water Geothermal/Open Loop";
    const char* air = "Air to Air Heat Pump";
    // How a number is read depends on its key, the mode and the type. A lockout is an index n for
    // the range 5n+1 to 5n+5, so 2 gives 11-15; -1 and 13 fall outside the list and give nothing.
    // A cut-off of 17 is a temperature in the EBP mode, while 0 in the manual mode is the first
    // lockout. An EBP of 1 counts as none. In Celsius, 17 becomes -8.3 and shows as -8. A closed
    // loop's 17 point is labelled 32 °F and an open loop's 50 °F.
    const std::pair<const char*, Figure> rows[] = {
        {"a COP worked out, to the box's two decimals", {"Sys1L17cop", "2.50147946296942", "2.50"}},
        {"a COP half rounds away", {"Sys2H47cop", "3.795", "3.80"}},
        {"a COP typed whole", {"ExistingL47cop", "3", "3.00"}},
        {"an AFUE box of one decimal", {"Sys1afue", "95.04", "95.0"}},
        {"SEER as its box shows it", {"Sys3seer", "16.25", "16.25"}},
        {"kW as its box shows it", {"Sys1kw1", "14.5", "14.5"}},
        {"a kW worked out from a furnace's output", {"Sys1kw1", "22.2677995898037", "22.27"}},
        {"an output whole", {"Sys2btu2", "60000.4", "60000"}},
        {"not a number", {"Sys1L17cop", "NA", "NA"}},
        {"no economic balance point", {"Sys1EBP", "", ""}},
        {"the 1 of jobs saved before", {"Sys1EBP", "1", ""}},
        {"an economic balance point", {"Sys2EBP", "17", "17"}},
        {"in Celsius", {"Sys2EBP", "17", "-8", "", "", true}},
        {"a thermal balance point", {"ExistingTBP", "32", "32"}},
        {"a thermal balance point in Celsius", {"Sys3TBP", "32", "0", "", "", true}},
        {"no manual cut-off", {"Emanual", "-1", ""}},
        {"the first lockout", {"1manual", "0", "1-5"}},
        {"a lockout", {"3manual", "2", "11-15"}},
        {"the last lockout", {"2manual", "12", "61-65"}},
        {"beyond the list", {"2manual", "13", ""}},
        {"a lockout in Celsius", {"1manual", "0", "-15.0", "", "", true}},
        {"cut at the economic balance point", {"2cutoff", "17", "17", ebp}},
        {"cut at no economic balance point", {"1cutoff", "1", "", ebp}},
        {"cut at the thermal balance point", {"2cutoff", "29", "29", tbp}},
        {"cut at a lockout", {"3cutoff", "0", "1-5", manual}},
        {"cut at no lockout", {"3cutoff", "-1", "", manual}},
        {"no heat pump mode, no cut-off", {"Ecutoff", "5", ""}},
        {"a closed loop's rating point", {"Sys3H17cop", "3.6", "3.60 at 32 \u00b0F", "", closed}},
        {"a closed loop has no 47 F point", {"Sys3H47cop", "3.6", "", "", closed}},
        {"an open loop's rating point", {"Sys1L17cop", "4.1", "4.10 at 50 \u00b0F", "", open}},
        {"an air-source 47 F point", {"Sys1L47cop", "4.1", "4.10", "", air}},
        {"a geothermal unit without a COP", {"Sys3L17cop", "", "", "", closed}},
    };
    for (const auto& [name, figure] : rows)
        QTest::newRow(name) << figure;
}

// The boxes' decimals as the window lays them out: the COPs two, the AFUE one here, the others
// as the value is.
void TestMergeFields::systemFiguresAsTheWindowShowsThem() {
    QFETCH(Figure, f);
    const QStringList keys = F::keys(F::all());
    const auto indexOf = [&](const QString& key) {
        return keys.indexOf(QRegularExpression(QRegularExpression::escape(key),
                                               QRegularExpression::CaseInsensitiveOption));
    };
    const qsizetype at = indexOf(QLatin1String(f.key));
    QVERIFY2(at >= 0, f.key);
    const F::Field& field = F::all().at(F::CustomerCount + at);
    // The system number picks both the equipment prefix and the heat pump mode below, so it has to
    // be within 0 to 3 before it is used. A field that belongs to no system fails here.
    QVERIFY(field.system >= 0 && field.system <= 3);
    QStringList values(keys.size());
    values[at] = QString::fromUtf8(f.stored);
    // The outdoor type is not part of the display settings. It is read from the same value list as
    // the figure, under the typeac key of the figure's own system.
    values[indexOf(SummaryKeys::readerEquipmentPrefix(field.system) + "typeac")] =
        QString::fromLatin1(f.type);

    MergeDisplay display;
    // Box numbers with their decimals: 59 to 62 are the COPs and 29 is the AFUE, which is why
    // 95.04 shows as 95.0. The -1 of box 31 sets no fixed number of decimals.
    display.decimals = {{59, 2}, {60, 2}, {61, 2}, {62, 2}, {29, 1}, {31, -1}};
    // The other three systems keep an empty mode, so a cut-off appears only if the mode of its own
    // system is used.
    display.heatPumpModes[field.system] = QString::fromLatin1(f.mode);
    display.unit =
        f.celsius ? engine::TemperatureUnit::Celsius : engine::TemperatureUnit::Fahrenheit;
    const auto pairs = F::pairs(F::all(), {}, values, display);
    // The expected text is read as UTF-8 because of the degree sign in the rating points.
    QCOMPARE(pairs.at(F::CustomerCount + at).second, QString::fromUtf8(f.shown));
}

// The savings decide first. An empty text, a non-number or an amount that rounds to no cents, such
// as 0.004, gives no sentence, and a negative amount gives the cost as a positive figure without
// any payback. For a real saving, the payback clause appears only if the payback is above 0; 5000
// / 1205 is 4.149, shown as 4.15 years. A missing investment drops only its amount from the
// clause.
void TestMergeFields::savingsSentence_data() {
    QTest::addColumn<QString>("savings");
    QTest::addColumn<QString>("payback");
    QTest::addColumn<QString>("investment");
    QTest::addColumn<QString>("sentence");
    // Each row holds its name, the savings, the payback, the investment and the sentence expected.
    const char* const rows[][5] = {
        {"a saving that pays back", "1205", "4.149377593361", "5000",
         "That is a saving of $1,205.00 a year, which returns the investment of $5,000.00 in "
         "4.15 years."},
        {"the investment not worked out", "1205", "4.15", "",
         "That is a saving of $1,205.00 a year, which returns the investment in 4.15 years."},
        {"nothing to pay back", "1205", "0", "0", "That is a saving of $1,205.00 a year."},
        {"cheaper to install as well", "1205", "-0.41", "-500",
         "That is a saving of $1,205.00 a year."},
        {"dearer to run", "-146", "-99.3150684931507", "14500",
         "The proposed system costs $146.00 a year more to run."},
        {"a comparison not made saves 0", "0", "0", "14500", ""},
        {"less than half a cent", "0.004", "", "", ""},
        {"no savings worked out", "", "4.15", "5000", ""},
        {"not a number", "n/a", "4.15", "5000", ""},
    };
    for (const auto& r : rows)
        QTest::newRow(r[0]) << QString::fromLatin1(r[1]) << QString::fromLatin1(r[2])
                            << QString::fromLatin1(r[3]) << QString::fromLatin1(r[4]);
}

void TestMergeFields::savingsSentence() {
    QFETCH(QString, savings);
    QFETCH(QString, payback);
    QFETCH(QString, investment);
    QFETCH(QString, sentence);
    QCOMPARE(SavingsSentence::of(savings, payback, investment), sentence);
}

// Each comparison's sentence reads that comparison's keys.
void TestMergeFields::sentenceFromTheComparisonsKeys() {
    const QStringList keys = F::keys(F::all());
    QStringList values(keys.size());
    // Comparison 1 gets no values, while 2 and 3 get opposite results: 14500 / -146 is -99.32 and
    // 7000 / 860 is 8.14. A sentence that read its neighbour's keys would come out plainly
    // different.
    const std::pair<const char*, const char*> given[] = {{"savings2", "-146"}, {"pay2", "-99.32"},
                                                         {"sysinv2", "14500"}, {"savings3", "860"},
                                                         {"pay3", "8.14"},     {"sysinv3", "7000"}};
    for (const auto& [key, value] : given)
        values[keys.indexOf(QLatin1String(key))] = QLatin1String(value);
    const auto pairs = F::pairs(F::all(), {}, values);
    // Indexes 189 to 191 are the last three fields, positions 190 to 192. The first stays empty
    // because savings1 is empty.
    QCOMPARE(pairs.at(189), (DocumentMerge::Pair{"SA1Sentence", ""}));
    QCOMPARE(pairs.at(190).second,
             QStringLiteral("The proposed system costs $146.00 a year more to run."));
    QCOMPARE(pairs.at(191).second, QStringLiteral("That is a saving of $860.00 a year, which "
                                                  "returns the investment of $7,000.00 in 8.14 "
                                                  "years."));
}

void TestMergeFields::knownNames() {
    // Names are recognised without regard to case: both spellings of HPhone pass, and ecapacity
    // stands for Ecapacity.
    for (const char* name : {"Name", "HPhone", "Hphone", "ecapacity", "3Cutoff", "SA2Sentence"})
        QVERIFY2(F::isKnown(QLatin1String(name)), name);
    // Apart from case, the whole name must match. A trailing blank, an empty name or swapped
    // letters make it unknown, and there is no fourth comparison for SA4Sentence.
    for (const char* name : {"Nmae", "IS1Cost", "Int", "", "SA4Sentence", "Name "})
        QVERIFY2(!F::isKnown(QLatin1String(name)), name);
}

QTEST_MAIN(TestMergeFields)
#include "tst_mergefields.moc"
