// Offscreen pictures of the two editors; with CORVALITH_SCREENSHOTS set they are saved there to
// be looked at.
#include "BinEditorFixture.h"
#include "refdata/EditorButtons.h"
#include "refdata/ManualList.h"
#include "refdata/ManualUnitBox.h"
#include "refdata/frmmanual.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace corvalith;

namespace {

// Does nothing when the variable is unset or empty, so the tests run without leaving files. QImage
// does not create folders: the one named must exist, or the check fails.
void save(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(image.save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

// Every visible label's text is wholly shown, and every visible box has room for the widest
// number it takes.
void verifyNothingCut(QWidget* window, const QString& widest) {
    // Hidden and empty labels are skipped. The text is measured as a single line in the label's
    // own font and compared with the width inside its margins; the first label too narrow ends the
    // check.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->contentsRect().width() >= needed,
                 qPrintable(QStringLiteral("\"%1\" has %2 of %3 pixels")
                                .arg(label->text())
                                .arg(label->contentsRect().width())
                                .arg(needed)));
    }
    for (NumberBox* box : window->findChildren<NumberBox*>()) {
        if (!box->isVisibleTo(window))
            continue;
        // Measures the widest number the caller names, not the one on show, so a box that now
        // holds a short number is still tested for a long one.
        const int needed = box->fontMetrics().horizontalAdvance(widest);
        QVERIFY2(box->editor()->width() >= needed, qPrintable(box->text()));
    }
}

// Whether some pixel of the picture is near the colour.
bool shows(const QImage& image, QColor colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel may differ by up to 39, which lets blended edges count. For pure red, a
            // pixel of 220, 30, 30 is near enough, while 215, 0, 0 is 40 away and is not.
            if (std::abs(pixel.red() - colour.red()) < 40 &&
                std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

} // namespace

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void manualEditorShowingAHeatPump();
    void binEditorShowingANorthernStation();
};

void TestScreenshots::manualEditorShowingAHeatPump() {
    EditorFixture f;
    frmmanual w(f.databases);
    w.Form_Load();
    // The type comes first, since it decides which models the second list holds. The heat pump is
    // then looked up in the list as it stands after that.
    w.cmbunit(ManualList::Type)
        ->setListIndex(w.cmbunit(ManualList::Type)->items().indexOf(QStringLiteral("Heat Pump")));
    w.cmbunit(ManualList::Model)
        ->setListIndex(w.cmbunit(ManualList::Model)->items().indexOf(QStringLiteral("MAN-HP30")));
    QCOMPARE(w.fpdseer(ManualUnitBox::LowCapacity17)->text(), QStringLiteral("18.2"));
    w.show();
    // Sizes are measured and the picture taken only once the window is really on screen and laid
    // out.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    verifyNothingCut(&w, QStringLiteral("1200000"));
    const QImage image = w.grab().toImage();
    QVERIFY(!image.isNull());
    save(image, QStringLiteral("frmmanual-heat-pump"));

    // It moves and sizes with the window.
    const QRect before = w.vbtopt(EditorButtons::Exit)->geometry();
    w.resize(w.width() + 200, w.height() + 120);
    // Lets the waiting resize events run, so that the controls have their new places before the
    // geometry is compared.
    QTest::qWait(0);
    QVERIFY(w.vbtopt(EditorButtons::Exit)->geometry() != before);
    verifyNothingCut(&w, QStringLiteral("1200000"));
}

void TestScreenshots::binEditorShowingANorthernStation() {
    BinEditorFixture b;
    frmbin& w = b.open(QStringLiteral("MN"), QStringLiteral("International Falls"));
    QCOMPARE(w.fpdseer(frmbin::binBox(3))->text(), QStringLiteral("63"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    verifyNothingCut(&w, QStringLiteral("8760.5"));
    // The two frames are pictured apart, so red must be found in the first and blue in the second.
    // One picture of the whole window would hold both and could not show a mix-up.
    const QImage winter = w.Frame1->grab().toImage();
    const QImage summer = w.Frame2->grab().toImage();
    QVERIFY(shows(winter, Qt::red));
    QVERIFY(!shows(winter, Qt::blue));
    QVERIFY(shows(summer, Qt::blue));
    QVERIFY(!shows(summer, Qt::red));
    save(w.grab().toImage(), QStringLiteral("frmbin-international-falls"));

    const QRect before = w.vbtopt(EditorButtons::Exit)->geometry();
    w.resize(w.width() + 200, w.height() + 120);
    QTest::qWait(0);
    QVERIFY(w.vbtopt(EditorButtons::Exit)->geometry() != before);
}

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
