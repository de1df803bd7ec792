// The two rate editors and the fan-efficiency note as the user sees them: everything fits the
// window at its first size, no caption is cut. With CORVALITH_SCREENSHOTS set, the pictures are
// saved there to be looked at.
#include "RateEditorWorld.h"
#include "refdata/RebateEditorControls.h"
#include "refdata/frmrebate.h"
#include "refdata/frmutility.h"
#include "richtext/editor/RichTextBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

using namespace corvalith;
using namespace corvalith::testing;

namespace {

void save(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(window.grab().save(QStringLiteral("%1/%2.png").arg(folder, name)));
}

// The window's first size holds its layout, and every visible caption is shown whole.
void verifyFits(QWidget& window) {
    const QSize wanted = window.minimumSizeHint();
    QVERIFY2(wanted.width() <= window.width() && wanted.height() <= window.height(),
             qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                            .arg(wanted.width())
                            .arg(wanted.height())
                            .arg(window.width())
                            .arg(window.height())));
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty())
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->contentsRect().width() >= needed, qPrintable(label->text()));
    }
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window))
            continue;
        const int needed = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(button->width() >= needed, qPrintable(button->text()));
    }
}

} // namespace

class TestFrmUtilityScreens : public QObject {
    Q_OBJECT

private slots:
    void utilityEditor() {
        RateEditorWorld w;
        frmutility window(w.databases);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.vsfdataClick(2);
        verifyFits(window);
        save(window, "frmutility");
    }

    void rebateEditorAndNote() {
        RateEditorWorld w;
        frmrebate window(w.databases);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.vsfdataClick(5);
        verifyFits(window);
        save(window, "frmrebate");
        window.controls().vbtutility(RebateEditorControls::ShowNote)->click();
        QCoreApplication::processEvents();
        const QRect note = window.controls().FrameGM->geometry();
        QVERIFY(window.rect().contains(note));
        // The note's text starts below the frame's caption and fits its width.
        QTextEdit* view = window.controls().rtbGM->view();
        QVERIFY(view->isVisible());
        QVERIFY(view->document()->idealWidth() <= view->viewport()->width() + 1);
        save(window, "frmrebate-note");
    }
};

QTEST_MAIN(TestFrmUtilityScreens)
#include "tst_frmutility_screens.moc"
