// The rating tabs' power column: its caption, its boxes and their values agree with the toggle.
#include "OutdoorRecords.h"
#include "SelectionFixture.h"

#include <QLineEdit>
#include <QtTest>

using namespace corvalith;

namespace {

// The column's widget indexes on one rating tab. The kW and COP boxes of a temperature form a
// pair, of which one at a time is visible.
struct Stage {
    int toggle;
    int kw17, kw47, cop17, cop47;
};
const Stage Low{0, 37, 39, 26, 45};
const Stage High{1, 43, 44, 46, 47};

// The text as displayed, so the expected figures must match its decimals too.
QString shown(SelectionFixture& f, int box) {
    return f.c().fpdseer(box)->editor()->text();
}

// The caption names the unit whose boxes are the visible ones.
void checkAgreement(SelectionFixture& f, const Stage& stage, const char* when) {
    // A failing QVERIFY2 leaves only this helper and the test runs on, so the message has to say
    // which call and toggle failed.
    const bool kw = f.pressed(stage.toggle);
    const QString where = QStringLiteral("%1, toggle %2").arg(when).arg(stage.toggle);
    QVERIFY2(f.c().vbthp(stage.toggle)->caption() == (kw ? "KW" : "COP"), qPrintable(where));
    for (int box : {stage.kw17, stage.kw47})
        QVERIFY2(f.c().fpdseer(box)->isHidden() == !kw, qPrintable(where));
    for (int box : {stage.cop17, stage.cop47})
        QVERIFY2(f.c().fpdseer(box)->isHidden() == kw, qPrintable(where));
}

} // namespace

class TestCopToggle : public QObject {
    Q_OBJECT
private slots:
    void freshlyPickedHeatPump_data();
    void freshlyPickedHeatPump();
};

void TestCopToggle::freshlyPickedHeatPump_data() {
    QTest::addColumn<int>("userClicks"); // on the "High" tab after the pick
    QTest::addColumn<bool>("fromCode");  // then a command's preamble releases both toggles
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("figures"); // the visible 17 F and 47 F boxes

    QTest::newRow("as picked") << 0 << false << "COP" << QStringList{"2.50", "3.80"};
    QTest::newRow("one click shows kW") << 1 << false << "KW" << QStringList{"2.53", "2.70"};
    QTest::newRow("two clicks back to COP") << 2 << false << "COP" << QStringList{"2.50", "3.80"};
    // The click comes first so that the release has a pressed High toggle to undo.
    QTest::newRow("released by a command") << 1 << true << "COP" << QStringList{"2.50", "3.80"};
}

void TestCopToggle::freshlyPickedHeatPump() {
    QFETCH(int, userClicks);
    QFETCH(bool, fromCode);
    QFETCH(QString, caption);
    QFETCH(QStringList, figures);
    SelectionFixture f;
    QVERIFY(f.loaded);
    FieldValues unit = records::ariHeatPump("SAAA-36", "SAAA-C", "", false);
    unit[0].second = QStringLiteral("Sample AAA");
    // 21.6 thousand BTU/h at a COP of 2.50 agrees with the 2.53 kW expected at 17 F: 21600 / (2.50
    // * 3413) = 2.53.
    for (auto& [name, value] : unit)
        if (name == QLatin1String("LO_CAP"))
            value = QStringLiteral("21.6");
    f.add("data1.mdb", "arihp", unit);
    f.show(QStringLiteral("Air to Air Heat Pump"), 8);
    f.selection().ExistingCase8();
    // The expected figures hold only if the load took the record added above.
    QCOMPARE(f.text(10), QStringLiteral("Sample AAA"));
    checkAgreement(f, Low, "picked");
    checkAgreement(f, High, "picked");

    for (int i = 0; i < userClicks; ++i)
        f.c().vbthp(1)->click();
    if (fromCode) {
        // No click here: a state set from code has to move the caption and the boxes as well.
        f.c().vbthp(0)->setPressed(false);
        f.c().vbthp(1)->setPressed(false);
    }
    checkAgreement(f, Low, "after");
    checkAgreement(f, High, "after");
    QCOMPARE(f.c().vbthp(1)->caption(), caption);
    // The caption has just been compared, so it can choose which pair of boxes to read.
    const bool kw = caption == QLatin1String("KW");
    // The outer parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(
        (QStringList{shown(f, kw ? High.kw17 : High.cop17), shown(f, kw ? High.kw47 : High.cop47)}),
        figures);
}

QTEST_MAIN(TestCopToggle)
#include "tst_coptoggle.moc"
