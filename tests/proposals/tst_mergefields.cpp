// The proposals' merge fields: their order, names and keys, the three sets, the values.
#include "form/SummaryKeys.h"
#include "proposals/ProposalMergeFields.h"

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
    QCOMPARE(field.motor, position >= 178 && position <= 181);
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
        expected.insert((SummaryKeys::heatPumpPrefix(s) + SummaryKeys::ContFan).toLower());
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
    QCOMPARE(F::motorName(value), shown);
}

QTEST_MAIN(TestMergeFields)
#include "tst_mergefields.moc"
