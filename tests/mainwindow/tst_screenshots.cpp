#include "BodyFixture.h"

#include <QtTest>

using namespace corvalith;

// Grabs every tab at 1280x800 after the load; with CORVALITH_SCREENSHOTS set, saves them there.
class ScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void everyTabRenders();
};

void ScreenshotsTest::everyTabRenders() {
    BodyFixture f;
    QVERIFY(f.load());
    auto& body = f.body();
    body.resize(1280, 800);
    body.show();
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    for (int tab = 0; tab < f.c().SSTab1->count(); ++tab) {
        f.c().SSTab1->setCurrentTab(tab);
        QCoreApplication::processEvents();
        const QImage image = body.grab().toImage();
        QCOMPARE(image.size(), QSize(1280, 800));
        // Every tab's content stays within the window: its page asks for no more than it has.
        const QSize wanted = f.c().SSTab1->page(tab)->minimumSizeHint();
        QVERIFY2(wanted.width() <= 1280 && wanted.height() <= 800 - 60,
                 qPrintable(QStringLiteral("tab %1 needs %2x%3")
                                .arg(tab)
                                .arg(wanted.width())
                                .arg(wanted.height())));
        if (!folder.isEmpty())
            QVERIFY(image.save(QStringLiteral("%1/tab%2.png").arg(folder).arg(tab)));
    }
}

QTEST_MAIN(ScreenshotsTest)
#include "tst_screenshots.moc"
