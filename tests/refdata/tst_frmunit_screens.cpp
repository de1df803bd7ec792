// The equipment editor as it is shown: every tab with a two-stage heat pump and with a
// variable-speed furnace, each caption and box whole at the window's size. With
// CORVALITH_SCREENSHOTS set, the pictures are saved there to be looked at.
#include "UnitEditorFixture.h"
#include "UnitEditorState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace corvalith;
using namespace corvalith::test;

namespace {

// Shows the equipment editor with one of three units, goes through its four tabs and measures on
// each whether captions, number boxes and lists fit their text and lie inside the window. The
// picture of each tab is then written out if a folder is set in the environment; without one the
// test only measures. A failed check inside a helper returns from that helper alone, so the loop
// still goes on to the remaining tabs.
void save(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(image.save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

// A widget's own geometry is relative to its direct parent, which may be a tab page, so the
// position is mapped up to the window before the two are compared. The root must be an ancestor of
// the widget.
QRect geometryIn(const QWidget* widget, const QWidget* root) {
    return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

// Every shown caption holds its text, every shown box the longest whole number of its range,
// and all lie inside the window.
void verifyWhole(QWidget* window, const QString& what) {
    const QRect inside = window->rect();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // Controls on the tabs not in front are skipped here and get their turn when the loop in
        // tabs() reaches their page.
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->contentsRect().width() >= needed,
                 qPrintable(QStringLiteral("%1: \"%2\" has %3 of %4 pixels")
                                .arg(what, label->text())
                                .arg(label->contentsRect().width())
                                .arg(needed)));
        QVERIFY2(inside.contains(geometryIn(label, window)), qPrintable(label->text()));
    }
    for (NumberBox* box : window->findChildren<NumberBox*>()) {
        if (!box->isVisibleTo(window))
            continue;
        // Joins the minus sign with the larger of the two bounds, which may be longer than either
        // bound. A range of -5 to 100 gives "-100", four characters, so the estimate errs on the
        // wide side.
        const QString widest = QString(box->minimum() < 0 ? "-" : "") +
                               QString::number(qMax(-box->minimum(), box->maximum()), 'f', 0);
        // The frame and the editor's margins take a few pixels of its width.
        const int needed = box->editor()->fontMetrics().horizontalAdvance(widest) + 8;
        QVERIFY2(box->editor()->width() >= needed,
                 qPrintable(QStringLiteral("%1: a box of %2 pixels for %3 (%4)")
                                .arg(what)
                                .arg(box->editor()->width())
                                .arg(needed)
                                .arg(widest)));
        QVERIFY2(inside.contains(geometryIn(box, window)), qPrintable(what));
    }
    for (ComboBox* list : window->findChildren<ComboBox*>()) {
        const int needed = list->fontMetrics().horizontalAdvance(list->text());
        QVERIFY2(list->width() >= needed, qPrintable(what + ": " + list->text()));
        QVERIFY2(inside.contains(geometryIn(list, window)), qPrintable(what));
    }
}

} // namespace

class TestUnitScreens : public QObject {
    Q_OBJECT

private slots:
    void tabs_data() {
        QTest::addColumn<QString>("unit");
        QTest::newRow("two-stage heat pump") << "heatpump";
        QTest::newRow("variable-speed furnace") << "furnace";
        QTest::newRow("multi-speed furnace") << "multispeed";
    }
    void tabs() {
        QFETCH(QString, unit);
        UnitEditorFixture f;
        frmunit& window = f.window();
        if (unit == "heatpump") {
            pick(window, 3, "Heat Pump");
            pick(window, 1, "HP-36");
        } else {
            pick(window, 3, "Furnace");
            pick(window, 4, "Gas");
            // The data name "multispeed" has no branch of its own and ends here with GF-80.
            pick(window, 2, unit == "furnace" ? "GF-96V" : "GF-80");
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The layout's own minimum has to fit the size the window opens with, otherwise controls
        // would be squeezed together.
        const QSize wanted = window.minimumSizeHint();
        QVERIFY2(window.width() >= wanted.width() && window.height() >= wanted.height(),
                 qPrintable(QStringLiteral("%1x%2 for %3x%4")
                                .arg(window.width())
                                .arg(window.height())
                                .arg(wanted.width())
                                .arg(wanted.height())));
        QVERIFY(window.width() <= 1280 && window.height() <= 800);
        const QStringList names{"high", "low", "variable", "multi"};
        for (int tab = 0; tab < 4; ++tab) {
            window.controls().SSTab2->setCurrentTab(tab);
            // The page brought to the front gets its layout through pending events, so they must
            // run before anything on it is measured or drawn.
            QCoreApplication::processEvents();
            verifyWhole(&window, unit + ' ' + names[tab]);
            save(window.grab().toImage(), QStringLiteral("frmunit-%1-%2").arg(unit, names[tab]));
        }
    }
};

QTEST_MAIN(TestUnitScreens)
#include "tst_frmunit_screens.moc"
