// The proposals' merge fields: their order, names and keys, the three sets, the values as the
// main window shows them.
#include "form/SummaryKeys.h"
#include "proposals/MergeValueText.h"
#include "proposals/ProposalMergeFields.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace corvalith;
using F = ProposalMergeFields;

namespace {

QSet<QString> folded(const QStringList& keys) {
    QSet<QString> set;
    for (const QString& key : keys)
        set.insert(key.toLower());
    return set;
}

} // namespace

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
};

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
}

void TestMergeFields::fieldsAtTheirPositions() {
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, key);
    const F::Field& field = F::all().at(position - 1);
    QCOMPARE(field.name, name);
    QCOMPARE(field.key.toLower(), key.toLower());
    QCOMPARE(field.kind == SummaryKeys::Kind::Motor, position >= 178 && position <= 181);
}

void TestMergeFields::theThreeSets() {
    QCOMPARE(F::all().size(), 189);
    QSet<QString> names;
    for (const F::Field& field : F::all())
        names.insert(field.name);
    QCOMPARE(names.size(), 189);

    const auto refresh = F::refreshSet();
    QCOMPARE(refresh.size(), 148);
    QCOMPARE(refresh.first().name, QStringLiteral("EOutdoor Unit Type"));
    QCOMPARE(refresh.last().name, QStringLiteral("3EER"));
    const auto open = F::openSet();
    QCOMPARE(open.size(), 140);
    QCOMPARE(open.last().name, QStringLiteral("minv3"));
    QCOMPARE(F::keys(F::all()).size(), 176);
    QCOMPARE(F::keys(refresh).size(), 148);
    QCOMPARE(F::keys(open).size(), 140);
}

void TestMergeFields::readKeysAreTheWrittenOnesAndContFan() {
    // What the view reads is what the three writers write, less the Motor and the comparison
    // system keys, plus the four ContFan keys no writer has.
    QStringList written = SummaryKeys::jobSummaryKeys() + SummaryKeys::roiKeys() +
                          SummaryKeys::savingsCalculatorKeys();
    QSet<QString> expected = folded(written);
    for (int s = 0; s < 4; ++s) {
        expected.remove(SummaryKeys::motorKey(s).toLower());
        expected.insert((SummaryKeys::heatPumpPrefix(s) + SummaryKeys::ContFan.name).toLower());
    }
    for (const auto& key : SummaryKeys::Comparison)
        for (int n = 1; n <= 3; ++n)
            expected.remove(SummaryKeys::comparisonKey(key, n).toLower());
    const QStringList read = F::keys(F::all());
    QCOMPARE(folded(read).size(), read.size());
    const QSet<QString> got = folded(read);
    QVERIFY2(got == expected, qPrintable(QStringList((got - expected).values()).join(",") + " / " +
                                         QStringList((expected - got).values()).join(",")));
}

void TestMergeFields::customerBoxes() {
    QCOMPARE(F::customerBoxes(), (QList<int>{F::DateBox, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 24}));
}

void TestMergeFields::pairsTakeValuesInTurn() {
    // Nothing at all: every field merges empty, none is left out.
    const auto empty = F::pairs(F::all(), {}, {});
    QCOMPARE(empty.size(), 189);
    for (const auto& [name, value] : empty)
        QVERIFY2(value.isEmpty(), qPrintable(name));

    QStringList customers;
    for (int i = 0; i < F::CustomerCount; ++i)
        customers << QStringLiteral("c%1").arg(i);
    customers[2] = QString::fromUtf8("Zo\u00eb | {B}\\2") + QChar(0);
    QStringList values;
    for (int i = 0; i < 176; ++i)
        values << QStringLiteral("k%1").arg(i);
    values[164] = QStringLiteral("v"); // EmotType, position 178
    const auto pairs = F::pairs(F::all(), customers, values);
    QCOMPARE(pairs.at(2), (DocumentMerge::Pair{"Name", customers[2]}));
    QCOMPARE(pairs.at(13), (DocumentMerge::Pair{"EOutdoor Unit Type", "k0"}));
    QCOMPARE(pairs.at(177), (DocumentMerge::Pair{"EmotType", "Variable Speed Motor"}));
    QCOMPARE(pairs.at(188), (DocumentMerge::Pair{"3Cutoff", "k175"}));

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
        {"heating cost, the field's key spelt otherwise", "2HTGCOST", "3203.8059227467",
         "$3,203.81"},
        {"annual savings", "savings1", "1205", "$1,205.00"},
        {"monthly savings", "amsav2", "151.4903", "$151.49"},
        {"monthly investment below 0", "minv1", "-26.5319", "-$26.53"},
        {"a million saved", "tsav3", "1234567.891", "$1,234,567.89"},
        {"a half cent rounds away", "tfcost1", "0.125", "$0.13"},
        {"price as typed", "electsm", "0.12345", "$0.12345"},
        {"price of two decimals", "natgas", "1.2", "$1.20"},
        {"ROI", "roi3", "12.0347826086957", "12.03"},
        {"total ROI", "troi1", "381.399698723409", "381.40"},
        {"inflation", "inf2", "2", "2.00"},
        {"payback", "pay1", "11.1218568665377", "11.12"},
        {"life", "life1", "15", "15.00"},
        {"heat loss", "loss", "45123.6", "45124"},
        {"capacity", "2Capacity", "36000", "36000"},
        {"stage output", "Sys1btu1", "34130.0001", "34130"},
        {"loan term", "trm1", "60", "60"},
        {"design temperature", "odtwnt", "-3", "-3"},
        {"a rating as recorded", "Sys2seer", "16.25", "16.25"},
        {"a balance point as recorded", "ExistingEBP", "17.5", "17.5"},
        {"a maker", "Sys1mfgfn", "Sample Manual Co.", "Sample Manual Co."},
        {"a model that is a number", "Existingmodelac", "0012", "0012"},
        {"the manual cut-off choice", "3manual", "2", "2"},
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
    const qsizetype at = keys.indexOf(QRegularExpression(
        QRegularExpression::escape(key), QRegularExpression::CaseInsensitiveOption));
    QVERIFY2(at >= 0, qPrintable(key));
    QStringList values(keys.size());
    values[at] = stored;
    const auto pairs = F::pairs(F::all(), {}, values);
    QCOMPARE(pairs.at(F::CustomerCount + at).second, shown);
}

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

QTEST_MAIN(TestMergeFields)
#include "tst_mergefields.moc"
