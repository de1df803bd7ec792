// The System Information panel of the shown main window: its boxes show their texts whole.
#include "BodyFixture.h"
#include "form/OptBox.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

using namespace corvalith;

namespace {

// The width a line editor has for its text: its contents less the editor's own margins.
int roomForText(QLineEdit* line) {
    QStyleOptionFrame option;
    option.initFrom(line);
    option.lineWidth = line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, line);
    const QRect contents = line->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, line)
                               .marginsRemoved(line->textMargins());
    constexpr int EditorMargins = 2 * 2; // QLineEdit's horizontal margin on each side
    return contents.width() - EditorMargins;
}

} // namespace

class SystemInformationBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void fanMotorTypeReadsWhole_data();
    void fanMotorTypeReadsWhole();
};

void SystemInformationBoxesTest::fanMotorTypeReadsWhole_data() {
    QTest::addColumn<int>("button"); // the fan type button on "Indoor Fan Type"
    QTest::addColumn<QString>("shown");
    QTest::newRow("high efficiency motor") << 12 << "High Efficiency";
    QTest::newRow("conventional motor") << 14 << "Standard";
}

void SystemInformationBoxesTest::fanMotorTypeReadsWhole() {
    QFETCH(int, button);
    QFETCH(QString, shown);
    BodyFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    f.body().resize(1280, 800);
    f.body().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.body()));
    c.SSTab1->setCurrentTab(2);
    c.fpdopt(OptBox::HeatGain)->setValue(24000); // a design heat gain the motor table has a row for
    c.vbtopt(button)->click();
    QCoreApplication::processEvents();
    QCOMPARE(c.fptShow(9)->text(), shown);
    QLineEdit* line = c.fptShow(9)->editor();
    QVERIFY(line->isVisible());
    const int needed = line->fontMetrics().horizontalAdvance(shown);
    QVERIFY2(roomForText(line) >= needed,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(roomForText(line)).arg(needed)));
    // With CORVALITH_SCREENSHOTS set, the panel is saved there to be looked at.
    if (const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS"); !folder.isEmpty())
        QVERIFY(c.Picture1->grab().save(
            QStringLiteral("%1/system-information-%2.png").arg(folder).arg(button)));
}

QTEST_MAIN(SystemInformationBoxesTest)
#include "tst_systeminformationboxes.moc"
