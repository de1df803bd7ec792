// Temperature conversions, weather bins, design bins and the start-temperature tables.

#include "engine/WeatherBins.h"

#include <QTest>

using namespace corvalith::engine;

// QFETCH reads a column back through Qt's meta-type system, so the unit enum has to be declared to
// it before a table can hold a TemperatureUnit column.
Q_DECLARE_METATYPE(TemperatureUnit)

class TemperaturesBinsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: it runs the _data slot to fill a table, then the test of
    // the same name once for each row. Rename both together, or the QFETCH calls find no columns.
    void toDisplay_data();
    void toDisplay();
    void fromDisplay_data();
    void fromDisplay();
    void binTemperature_data();
    void binTemperature();
    void temperatureToBin_data();
    void temperatureToBin();
    void setBinTemperatureKeepsOutsideTheBins();
    void designBins_data();
    void designBins();
    void stopHeat_data();
    void stopHeat();
    void acStart_data();
    void acStart();
};

void TemperaturesBinsTest::toDisplay_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<TemperatureUnit>("unit");
    QTest::addColumn<double>("expected");
    const auto C = TemperatureUnit::Celsius;
    const auto F = TemperatureUnit::Fahrenheit;
    QTest::newRow("32 F is 0 C") << "32" << 1 << C << 0.0;
    QTest::newRow("33 F is 0.6 C") << "33" << 1 << C << 0.6;
    QTest::newRow("-40 F is -40 C") << "-40" << 0 << C << -40.0;
    QTest::newRow("212 F is 100 C") << "212" << 1 << C << 100.0;
    // Text without a leading number counts as 0 °F before the conversion, so it shows -17.8 °C
    // rather than 0 or an error.
    QTest::newRow("text not a number reads 0") << "abc" << 1 << C << -17.8;
    // The digits argument matters for Celsius only: with 0 digits 72.46 °F keeps both decimals,
    // while 33 °F with 1 digit turns 0.5556 °C into 0.6.
    QTest::newRow("Fahrenheit never rounds") << "72.46" << 0 << F << 72.46;
    QTest::newRow("Fahrenheit empty is 0") << "" << 0 << F << 0.0;
    QTest::newRow("Fahrenheit leading number") << " 65 F" << 0 << F << 65.0;
}

// QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing at 0: the rows
// expecting 0.0 need an exact zero.
void TemperaturesBinsTest::toDisplay() {
    QFETCH(QString, value);
    QFETCH(int, digits);
    QFETCH(TemperatureUnit, unit);
    QFETCH(double, expected);
    QCOMPARE(ToDisplayTemperature(value, qint16(digits), unit), expected);
}

void TemperaturesBinsTest::fromDisplay_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<TemperatureUnit>("unit");
    QTest::addColumn<double>("expected");
    const auto C = TemperatureUnit::Celsius;
    const auto F = TemperatureUnit::Fahrenheit;
    // -17.5 x 1.8 + 32 is exactly 0.5, so this row tells half to even (0) from half away from zero
    // (1).
    QTest::newRow("-17.5 C gives 0 F (half to even)") << "-17.5" << 0 << C << 0.0;
    QTest::newRow("35 C is 95 F") << "35" << 0 << C << 95.0;
    QTest::newRow("-20.6 C is -5 F") << "-20.6" << 0 << C << -5.0;
    // The unreadable text counts as 0 in the display unit, here 0 °C, hence 32 °F.
    QTest::newRow("not a number is 32 F") << "x" << 0 << C << 32.0;
    QTest::newRow("Fahrenheit unrounded") << "64.5" << 0 << F << 64.5;
}

void TemperaturesBinsTest::fromDisplay() {
    QFETCH(QString, value);
    QFETCH(int, digits);
    QFETCH(TemperatureUnit, unit);
    QFETCH(double, expected);
    QCOMPARE(FromDisplayTemperature(value, qint16(digits), unit), expected);
}

void TemperaturesBinsTest::binTemperature_data() {
    QTest::addColumn<int>("bin");
    QTest::addColumn<int>("expected");
    // Bins 1 to 30 stand for 5 x bin - 38 °F, as in 5 x 11 - 38 = 17. A number outside them gives
    // 0, which is no bin's temperature, since those end in 2 or 7 above zero and in 3 or 8 below.
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << -33;
    QTest::newRow("11") << 11 << 17;
    QTest::newRow("17") << 17 << 47;
    QTest::newRow("30") << 30 << 112;
    QTest::newRow("31") << 31 << 0;
    QTest::newRow("-1") << -1 << 0;
}

void TemperaturesBinsTest::binTemperature() {
    QFETCH(int, bin);
    QFETCH(int, expected);
    QCOMPARE(BinTemperature(qint16(bin)), qint16(expected));
}

void TemperaturesBinsTest::temperatureToBin_data() {
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("expected");
    // A bin starts at 5 x bin - 40 °F and holds five whole degrees: bin 8 takes 0 to 4, and 5
    // opens bin 9. The pairs test both ends of the scale, -35 and 114, and the first degrees past
    // them, which give 0 instead of the nearest bin.
    const std::pair<int, int> cases[] = {{-35, 1},  {-31, 1}, {-30, 2}, {-20, 4}, {-19, 4},
                                         {-16, 4},  {0, 8},   {4, 8},   {5, 9},   {114, 30},
                                         {110, 30}, {-36, 0}, {-39, 0}, {115, 0}, {200, 0}};
    for (const auto& [t, bin] : cases)
        QTest::newRow(qPrintable(QString::number(t))) << t << bin;
}

void TemperaturesBinsTest::temperatureToBin() {
    QFETCH(int, temperature);
    QFETCH(int, expected);
    QCOMPARE(int(TemperatureToBin(qint16(temperature))), expected);
}

// The second argument is the temperature already held: it comes back unchanged for a bin outside 1
// to 30, where BinTemperature would give 0. Inside the range the bin decides alone, 5 x 22 - 38 =
// 72.
void TemperaturesBinsTest::setBinTemperatureKeepsOutsideTheBins() {
    QCOMPARE(SetBinTemperature(0, 41), qint16(41));
    QCOMPARE(SetBinTemperature(31, 41), qint16(41));
    QCOMPARE(SetBinTemperature(22, 41), qint16(72));
    QCOMPARE(SetBinTemperature(1, 0), qint16(-33));
}

void TemperaturesBinsTest::designBins_data() {
    QTest::addColumn<QString>("heating");
    QTest::addColumn<QString>("cooling");
    QTest::addColumn<TemperatureUnit>("unit");
    QTest::addColumn<double>("heatingBin");
    QTest::addColumn<double>("coolingBin");
    const auto F = TemperatureUnit::Fahrenheit;
    const auto C = TemperatureUnit::Celsius;
    // The two sides treat a bound differently. A heating temperature on a bound opens the warmer
    // bin (-5 gives 7, 0 gives 8), while a cooling temperature on a bound stays in the cooler one
    // (95 gives 26, 95.5 gives 27).
    QTest::newRow("-5 / 95") << "-5"
                             << "95" << F << 7.0 << 26.0;
    QTest::newRow("0 on a bound / 95.5") << "0"
                                         << "95.5" << F << 8.0 << 27.0;
    QTest::newRow("-35 / 71") << "-35"
                              << "71" << F << 1.0 << 22.0;
    QTest::newRow("64.5 / 115") << "64.5"
                                << "115" << F << 20.0 << 30.0;
    QTest::newRow("75 belongs below") << "20"
                                      << "75" << F << 12.0 << 22.0;
    // Outside the ranges the bin is held to the nearest one of the range.
    QTest::newRow("-36 held to bin 1") << "-36"
                                       << "95" << F << 1.0 << 26.0;
    QTest::newRow("-40 held to bin 1") << "-40"
                                       << "95" << F << 1.0 << 26.0;
    QTest::newRow("65 held to bin 20") << "65"
                                       << "95" << F << 20.0 << 26.0;
    QTest::newRow("70 held to bin 22") << "5"
                                       << "70" << F << 9.0 << 22.0;
    QTest::newRow("116 held to bin 30") << "5"
                                        << "116" << F << 9.0 << 30.0;
    // -20.6 °C is -5.08 °F, which lies in bin 6 as it stands; bin 7 comes out only when the
    // converted value is rounded to -5 first.
    QTest::newRow("Celsius -20.6 / 35") << "-20.6"
                                        << "35" << C << 7.0 << 26.0;
}

void TemperaturesBinsTest::designBins() {
    QFETCH(QString, heating);
    QFETCH(QString, cooling);
    QFETCH(TemperatureUnit, unit);
    QFETCH(double, heatingBin);
    QFETCH(double, coolingBin);
    const DesignBins bins = BinInfo(heating, cooling, unit);
    QCOMPARE(bins.heatingBin, heatingBin);
    QCOMPARE(bins.coolingBin, coolingBin);
}

void TemperaturesBinsTest::stopHeat_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("lastBin");
    // The five listed starts give the bin just below them: 45 °F gives bin 16, which ends at 44.
    // Other values, even a multiple of five such as 40, fall back to bin 20 instead of being
    // computed.
    const std::pair<int, int> rows[] = {{45, 16}, {50, 17}, {55, 18}, {60, 19},
                                        {65, 20}, {62, 20}, {40, 20}, {0, 20}};
    for (const auto& [start, bin] : rows)
        QTest::newRow(qPrintable(QString::number(start))) << start << bin;
}

void TemperaturesBinsTest::stopHeat() {
    QFETCH(int, start);
    QFETCH(int, lastBin);
    QCOMPARE(GetStopHeat(qint16(start)), qint16(lastBin));
}

void TemperaturesBinsTest::acStart_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("firstBin");
    // The listed starts give the bin that opens at that temperature, 70 °F being the lower bound
    // of bin 22. Unlike the heating table, the fallback here is 0, which is not a bin; 105 gets it
    // too, although bin 29 opens there.
    const std::pair<int, int> rows[] = {{70, 22}, {75, 23},  {80, 24}, {85, 25}, {90, 26},
                                        {95, 27}, {100, 28}, {72, 0},  {105, 0}, {0, 0}};
    for (const auto& [start, bin] : rows)
        QTest::newRow(qPrintable(QString::number(start))) << start << bin;
}

void TemperaturesBinsTest::acStart() {
    QFETCH(int, start);
    QFETCH(int, firstBin);
    QCOMPARE(GetACStart(qint16(start)), qint16(firstBin));
}

// The tests need no application object or event loop. The .moc include after this line is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TemperaturesBinsTest)
#include "tst_temperatures_bins.moc"
