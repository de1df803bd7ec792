// A balance point's box text and the whole °F degree it stands for: a box that still shows its
// record's degree gives that degree back, though whole Celsius does not read back to it.
#include "form/BalancePointText.h"

#include <QTest>

using namespace corvalith;
using engine::TemperatureUnit;

// Checks two conversions against each other: of() turns a stored °F degree into box text, and
// fahrenheit() turns box text back, given the degree kept so far. The data table feeds
// fahrenheit() alone, one case per row, while roundTrip() chains both calls in both units. The
// declaration here lets the unit travel through a QTest data column.
Q_DECLARE_METATYPE(engine::TemperatureUnit)

class TestBalancePointText : public QObject {
    Q_OBJECT

private slots:
    void fahrenheit_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<TemperatureUnit>("unit");
        QTest::addColumn<QString>("stored");
        const auto C = TemperatureUnit::Celsius;
        const auto F = TemperatureUnit::Fahrenheit;
        // 33 °F is 0.56 °C and shows as 1, yet 1 °C is 33.8 °F, which rounds to 34, so the result
        // 33 has to come from the kept degree.
        QTest::newRow("the kept degree shown in Celsius") << "1"
                                                          << "33" << C << "33";
        // 40 °F would show as 4, so a 1 in the box counts as a new entry: 33.8, stored as 34.
        QTest::newRow("another degree shown in Celsius") << "1"
                                                         << "40" << C << "34";
        QTest::newRow("nothing kept") << "1"
                                      << "" << C << "34";
        // The text 0.5 differs from the 1 that 33 shows; converting it gives 32.9, which rounds to
        // 33.
        QTest::newRow("a half degree typed in Celsius") << "0.5"
                                                        << "33" << C << "33";
        QTest::newRow("typed in Fahrenheit, unrounded") << "30.5"
                                                        << "33" << F << "30.5";
        QTest::newRow("the kept degree in Fahrenheit") << "65"
                                                       << "65" << F << "65";
        QTest::newRow("an empty box") << ""
                                      << "33" << C << "";
    }
    void fahrenheit() {
        QFETCH(QString, shown);
        QFETCH(QString, kept);
        QFETCH(TemperatureUnit, unit);
        QTEST(BalancePointText::fahrenheit(shown, kept, unit), "stored");
    }

    // What a stored degree shows, and that it gives the degree back.
    void roundTrip() {
        // Plain whole-degree conversion loses each of these: 65 shows as 18 and would return 64,
        // 13 shows as -11 and would return 12. The Celsius pass therefore holds only if the kept
        // degree is used.
        for (const char* degree : {"33", "65", "13", "-3", "30.5"}) {
            for (TemperatureUnit unit : {TemperatureUnit::Celsius, TemperatureUnit::Fahrenheit}) {
                const QString text = BalancePointText::of(QLatin1String(degree), unit);
                QCOMPARE(BalancePointText::fahrenheit(text, QLatin1String(degree), unit),
                         QLatin1String(degree));
            }
        }
        QCOMPARE(BalancePointText::of(QStringLiteral("33"), TemperatureUnit::Celsius),
                 QStringLiteral("1"));
        QCOMPARE(BalancePointText::of(QStringLiteral("30"), TemperatureUnit::Celsius),
                 QStringLiteral("-1"));
        QCOMPARE(BalancePointText::of(QString(), TemperatureUnit::Celsius), QString());
    }
};

QTEST_MAIN(TestBalancePointText)
#include "tst_balancepointtext.moc"
