// The gas and liquid unit options: the BTU content and captions each stands for, and an index
// of no option refused as the program reports it.
#include "core/Error.h"
#include "form/FuelUnits.h"

#include <QTest>
#include <functional>

using namespace corvalith;

// Pins the option tables by index, since the index is all a caller passes to FuelUnits. The gas
// options run through a data table, the liquid ones are compared directly because each carries
// both LP and oil figures, and the last slot probes just outside both index ranges.
class TestFuelUnits : public QObject {
    Q_OBJECT

private slots:
    void gas_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("btu");
        QTest::addColumn<QString>("priceCaption");
        QTest::addColumn<QString>("btuCaption");
        // A value must have exactly its column's type: 100000 without the .0 would be an int, and
        // QTest stops on the mismatch.
        QTest::newRow("therm") << 0 << 100000.0 << "Nat. Gas/Therm"
                               << "BTU/Therm";
        QTest::newRow("cubic feet") << 1 << 1000.0 << "Nat. Gas/Cu. Ft."
                                    << "BTU/Cu. Ft.";
        QTest::newRow("gigajoule") << 2 << 947813.0 << "Nat. Gas/Gigajoule"
                                   << "BTU/Gigajoule";
    }
    void gas() {
        QFETCH(int, index);
        const GasUnit unit = FuelUnits::gas(index);
        QTEST(unit.btuPerUnit, "btu");
        QTEST(unit.priceCaption, "priceCaption");
        QTEST(unit.btuCaption, "btuCaption");
    }

    void liquid() {
        const LiquidUnit gallon = FuelUnits::liquid(0);
        QCOMPARE(gallon.lpBtuPerUnit, 91500.0);
        QCOMPARE(gallon.oilBtuPerUnit, 140000.0);
        QCOMPARE(gallon.lpCaption, QStringLiteral("LP Gas/Gallon"));
        QCOMPARE(gallon.oilBtuCaption, QStringLiteral("BTU/Gallon"));
        const LiquidUnit liter = FuelUnits::liquid(1);
        // The liter figures are the gallon ones divided by about 3.7854 and rounded: 91500 gives
        // 24172 and 140000 gives 36984.
        QCOMPARE(liter.lpBtuPerUnit, 24172.0);
        QCOMPARE(liter.oilBtuPerUnit, 36984.0);
        QCOMPARE(liter.oilCaption, QStringLiteral("Fuel Oil/Liter"));
        QCOMPARE(liter.lpBtuCaption, QStringLiteral("BTU/Liter"));
    }

    void noSuchOption() {
        // The bounds follow from the options above: gas takes 0 to 2 and liquid 0 to 1, so each is
        // tried one below and one above.
        const std::pair<const char*, std::function<void()>> calls[] = {
            {"gas -1", [] { FuelUnits::gas(-1); }},
            {"gas 3", [] { FuelUnits::gas(3); }},
            {"liquid -1", [] { FuelUnits::liquid(-1); }},
            {"liquid 2", [] { FuelUnits::liquid(2); }}};
        for (const auto& [what, call] : calls) {
            try {
                call();
                // Reached when the call returns without throwing; QFAIL names the call and leaves
                // the slot, so later entries are not tried.
                QFAIL(what);
            } catch (const Error& error) {
                QCOMPARE(error.number(), ErrorNumber::SubscriptOutOfRange);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestFuelUnits)
#include "tst_fuelunits.moc"
