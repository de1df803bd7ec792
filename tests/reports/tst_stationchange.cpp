// A report printed after the weather station changed shows none of the old station's costs.
#include "PrintedJobWindow.h"
#include "fixtures/PdfText.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvalith;

namespace {

constexpr int AnnualCostReport = 4; // vbt1: "Estimated Annual Cost Comparison"

// The amounts the page shows, the prices typed on General Information left out.
QStringList amounts(const PdfText& pdf, MainWindowControls& c) {
    // The whole word must be an amount: "$1,250.75" and "$412" match, "-$5.00" and "$5." do not.
    static const QRegularExpression amount(QStringLiteral("^\\$[0-9,]+(\\.[0-9]+)?$"));
    QStringList prices;
    // Prices are compared as formatted text, so a cost that reads exactly like a typed price is
    // left out as well.
    for (int box : {0, 1, 2, 3, 11, 16})
        prices << numbers::currencyText(c.fpccost(box)->value());
    QStringList found;
    // The dollar sign and the commas go before the conversion. Zero amounts are skipped, so
    // "$0.00" does not count as a cost.
    for (const QString& word : pdf.texts())
        if (amount.match(word).hasMatch() && numbers::asNumber(word.mid(1).remove(',')) != 0 &&
            !prices.contains(word))
            found << word;
    return found;
}

} // namespace

class StationChangeTest : public QObject {
    Q_OBJECT
private slots:
    void reportAfterTheStationChanged();
};

void StationChangeTest::reportAfterTheStationChanged() {
    QTemporaryDir dir;
    PrintedJobWindow w;
    QVERIFY(w.ready());
    auto& c = w.c();

    const QString before = dir.filePath(QStringLiteral("before.pdf"));
    w.dialogs().expectPrinter(true, before);
    QVERIFY(w.print(AnnualCostReport));
    const PdfText old = PdfText::read(before);
    QVERIFY2(old.ok, qPrintable(old.error));
    const QStringList oldCosts = amounts(old, c);
    // With no amounts on the first page, the loop at the end would pass with nothing to compare.
    QVERIFY2(oldCosts.size() >= 4, qPrintable(oldCosts.join(' ')));

    ComboBox* cities = c.cmbbindata(0);
    // Index 0 moves to 1 and any other index to 0, so the choice differs from the one printed
    // before.
    cities->setListIndex(cities->listIndex() == 0 ? 1 : 0);
    const QString city = cities->text();

    const QString after = dir.filePath(QStringLiteral("after.pdf"));
    w.dialogs().expectPrinter(true, after);
    QVERIFY(w.print(AnnualCostReport));
    QVERIFY_ANSWERED(w.dialogs());
    const PdfText fresh = PdfText::read(after);
    QVERIFY2(fresh.ok, qPrintable(fresh.error));
    QVERIFY2(fresh.texts().join(' ').contains(city), qPrintable(city));
    for (const QString& cost : oldCosts)
        QVERIFY2(!fresh.texts().contains(cost), qPrintable(cost));
    // Stricter than the loop above: a non-zero cost that is new on this page fails here too.
    QCOMPARE(amounts(fresh, c), QStringList());
}

QTEST_MAIN(StationChangeTest)
#include "tst_stationchange.moc"
