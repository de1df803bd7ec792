// The worked-out texts of the "System Information" panel and the model name helper.
#include "selection/EquipmentSelection.h"
#include "selection/SummaryTexts.h"

#include <QtTest>

using namespace corvalith;

// The functions under test are static and work on the strings passed in, so there is no fixture,
// window or database here and the order of the tests does not matter.
class TestSummaryTexts : public QObject {
    Q_OBJECT
private slots:
    void descriptions_data();
    void descriptions();
    void descriptionOutsideTheTable();
    void lockoutTemperature();
    void btuhOutput_data();
    void btuhOutput();
    void fanMotorType();
    void findModel_data();
    void findModel();
};

void TestSummaryTexts::descriptions_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("fuel");
    QTest::addColumn<QString>("description");
    // The order must match columns 1 to 5 of the table below; swapping two fuels here would pair
    // them with the wrong descriptions.
    const char* fuels[] = {"None", "Electric", "LP Gas", "Nat. Gas", "Fuel Oil"};
    // Column 0 is the type, the rest its description per fuel. Fuels are reworded: "Nat. Gas"
    // reads "Natural Gas" and "Fuel Oil" just "Oil". Only the air to air heat pump turns "Hybrid",
    // and only with a burned fuel, not with an electric furnace. Without an outdoor unit the
    // furnace is named first.
    const char* table[6][6] = {
        {"Air Conditioner", "Air Conditioner", "Air Conditioner/Electric Furnace",
         "Air Conditioner/LP Gas Furnace", "Air Conditioner/Natural Gas Furnace",
         "Air Conditioner/Oil Furnace"},
        {"Air to Air Heat Pump", "Air to Air Heat Pump", "Air to Air Heat Pump/Electric Furnace",
         "Hybrid Heat Pump/LP Gas Furnace", "Hybrid Heat Pump/Natural Gas Furnace",
         "Hybrid Heat Pump/Oil Furnace"},
        {"Ground Loop Geothermal/Closed Loop", "Ground Loop Geothermal/Closed Loop",
         "Ground Loop Geothermal/Closed Loop/Electric Furnace",
         "Ground Loop Geothermal/Closed Loop/LP Gas Furnace",
         "Ground Loop Geothermal/Closed Loop/Natural Gas Furnace",
         "Ground Loop Geothermal/Closed Loop/Oil Furnace"},
        {"Ground Water Geothermal/Open Loop", "Ground Water Geothermal/Open Loop",
         "Ground Water Geothermal/Open Loop/Electric Furnace",
         "Ground Water Geothermal/Open Loop/LP Gas Furnace",
         "Ground Water Geothermal/Open Loop/Natural Gas Furnace",
         "Ground Water Geothermal/Open Loop/Oil Furnace"},
        {"Water Loop Geothermal", "Water Loop Geothermal", "Water Loop Geothermal/Electric Furnace",
         "Water Loop Geothermal/LP Gas Furnace", "Water Loop Geothermal/Natural Gas Furnace",
         "Water Loop Geothermal/Oil Furnace"},
        {"None", "No System Selected", "Electric Furnace/No Outdoor Unit",
         "LP Gas Furnace/No Outdoor Unit", "Natural Gas Furnace/No Outdoor Unit",
         "Oil Furnace/No Outdoor Unit"},
    };
    // f + 1 skips the type in column 0: for "Air Conditioner" and f = 3, "Nat. Gas", the expected
    // text is row[4], "Air Conditioner/Natural Gas Furnace". Six types by five fuels make 30 rows,
    // and Qt Test turns the char pointers into QString.
    for (const auto& row : table)
        for (int f = 0; f < 5; ++f)
            QTest::addRow("%s / %s", row[0], fuels[f]) << row[0] << fuels[f] << row[f + 1];
}

void TestSummaryTexts::descriptions() {
    QFETCH(QString, type);
    QFETCH(QString, fuel);
    QFETCH(QString, description);
    // Wrapped in an optional because QCOMPARE wants the same type on both sides; a missing
    // description would then fail instead of passing for an empty text.
    QCOMPARE(SummaryTexts::description(type, fuel), std::optional<QString>(description));
}

// Compared exactly: another fuel or type, or another letter case, describes nothing.
void TestSummaryTexts::descriptionOutsideTheTable() {
    QCOMPARE(SummaryTexts::description("Air Conditioner", "Propane"), std::nullopt);
    QCOMPARE(SummaryTexts::description("Air Conditioner", "nat. gas"), std::nullopt);
    QCOMPARE(SummaryTexts::description("air conditioner", "None"), std::nullopt);
    // An empty type is not the same as "None", which has a description of its own, "No System
    // Selected".
    QCOMPARE(SummaryTexts::description("", "None"), std::nullopt);
}

void TestSummaryTexts::lockoutTemperature() {
    // The three temperatures differ, so the result shows which argument was taken. The last one is
    // a range, "16-20", which can only come back as text, not as a number.
    const auto lockout = [](const char* mode) {
        return SummaryTexts::lockoutTemperature(mode, "31", "24", "16-20");
    };
    QCOMPARE(lockout("Operate Heat Pump Down to EBP"), QStringLiteral("31"));
    QCOMPARE(lockout("Operate Heat Pump Down to TBP"), QStringLiteral("24"));
    QCOMPARE(lockout("Set Manual Cutoff For Heat Pump"), QStringLiteral("16-20"));
    // An unset mode falls to the manual cutoff as well, not to an empty text.
    QCOMPARE(lockout(""), QStringLiteral("16-20"));
}

// The larger output is wanted, compared as a number but returned in the spelling it came in. An
// empty stage gives way to a filled one on either side.
void TestSummaryTexts::btuhOutput_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    QTest::newRow("second stage larger") << "60000"
                                         << "80000"
                                         << "80000";
    QTest::newRow("second stage empty") << "80000"
                                        << ""
                                        << "80000";
    // Both texts mean 80000, so only the spelling tells which stage was returned; on equal numbers
    // it is the second.
    QTest::newRow("a tie shows the second stage's text") << "80000"
                                                         << "8E+04"
                                                         << "8E+04";
    QTest::newRow("first stage empty") << ""
                                       << "40000"
                                       << "40000";
    // Nothing entered must stay an empty text and not turn into "0".
    QTest::newRow("both empty") << ""
                                << ""
                                << "";
}

void TestSummaryTexts::btuhOutput() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    QCOMPARE(SummaryTexts::btuhOutput(first, second), shown);
}

void TestSummaryTexts::fanMotorType() {
    QCOMPARE(SummaryTexts::fanMotorType("v"), QStringLiteral("High Efficiency"));
    // Only the small "v" counts; a capital one, another letter and an empty code all read
    // "Standard".
    for (const char* other : {"V", "m", ""})
        QCOMPARE(SummaryTexts::fanMotorType(other), QStringLiteral("Standard"));
}

// The name is cut before its first plus sign, and a name without one comes back whole.
void TestSummaryTexts::findModel_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("found");
    QTest::newRow("an add-on after +") << "SHP15+CAP"
                                       << "SHP15";
    QTest::newRow("no +") << "SHP15"
                          << "SHP15";
    // With the plus at the very start a cut would leave an empty name, so the text is returned
    // unchanged.
    QTest::newRow("+ first") << "+SHP15"
                             << "+SHP15";
    // Cutting at the last plus would give "A+B" here, which is what this row rules out.
    QTest::newRow("the first + counts") << "A+B+C"
                                        << "A";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSummaryTexts::findModel() {
    QFETCH(QString, model);
    QFETCH(QString, found);
    QCOMPARE(EquipmentSelection::FindModel(model), found);
}

QTEST_MAIN(TestSummaryTexts)
#include "tst_summarytexts.moc"
