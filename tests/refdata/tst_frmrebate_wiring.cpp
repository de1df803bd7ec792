// The rate editors as the main window opens them through the reference-data room:
// "Utility Database" shows the utility editor modal, and the "..." buttons of the search
// panels show the rebate editor modeless, only bringing it forward when it is open.
#include "fixtures/RecordingRooms.h"
#include "fixtures/WhenModalWaits.h"
#include "fixtures/WindowTestFixture.h"
#include "form/CostBox.h"
#include "form/OptButton.h"
#include "form/UtilityList.h"
#include "mainwindow/MainWindowBody.h"
#include "platform/CommandBar.h"
#include "refdata/NamedRowEditorLayout.h"
#include "refdata/ReferenceDataWindows.h"
#include "refdata/UtilityPriceBox.h"
#include "refdata/frmrebate.h"
#include "refdata/frmutility.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>

using namespace corvalith;

namespace {

// The main window, loaded, on recording rooms but for its reference-data room.
struct RoomWindow {
    RoomWindow() {
        RoomFactories rooms = recordingRooms(calls);
        rooms.referenceWindows = [](FormContext& context) {
            return std::make_unique<ReferenceDataWindows>(context);
        };
        body = std::make_unique<MainWindowBody>(world.dataFolder(), world.settingsPath(), rooms);
        body->resize(1280, 760);
        loaded = body->Load(body.get());
    }
    MainWindowControls& c() { return body->controls(); }

    WindowTestFixture world;
    RoomCalls calls;
    std::unique_ptr<MainWindowBody> body;
    bool loaded = false;
};

// Runs act on the utility editor once it waits modal for the user, then closes it if act left it
// open, so a failing test never hangs on it.
void whenEditorWaits(const std::function<void(frmutility&)>& act) {
    corvalith::testing::whenModalWaits<frmutility>("the utility editor", act);
}

} // namespace

class TestRateEditorWiring : public QObject {
    Q_OBJECT

private slots:
    void utilityDatabaseToolShowsTheEditorModal() {
        RoomWindow w;
        QVERIFY(w.loaded);
        bool modal = false;
        bool registered = false;
        QString title;
        whenEditorWaits([&](frmutility& window) {
            title = window.windowTitle();
            modal = window.isModal() && window.parentWidget() == w.body->window();
            registered = WindowRegistry::instance().window("frmutility") == &window;
            window.controls().txtutility->setText("Sample Harbor Electric");
            window.controls().fpccost(UtilityPriceBox::SummerElectric)->setValue(0.175);
            w.world.dialogs().expectMessage("Record Added");
            window.controls().vbtutility(NamedRowEditorLayout::AddUpdate)->click();
            window.controls().vbtutility(NamedRowEditorLayout::Close)->click();
        });
        w.c().ActiveBar1->clickTool("mnuutility");
        QCOMPARE(title, QStringLiteral("Corvalith - Utility Database"));
        QVERIFY(modal);
        QVERIFY(registered);
        QCOMPARE(WindowRegistry::instance().window("frmutility"), nullptr);

        // The main window reads the table anew at its next fill.
        w.c().vbtopt(OptButton::SelectUtilityCost)->click();
        QStringList names;
        for (int i = 0; i < w.c().lstutility->count(); ++i)
            names << w.c().lstutility->itemText(i);
        QVERIFY2(names.contains("Sample Harbor Electric"), qPrintable(names.join(", ")));
        w.c().lstutility->setListIndex(int(names.indexOf("Sample Harbor Electric")));
        QCOMPARE(w.c().fpccost(CostBox::SummerElectric)->value(), 0.175);
        QVERIFY_ANSWERED(w.world.dialogs());
    }

    void rebateButtonsShowTheEditorModelessAndBringItForward() {
        RoomWindow w;
        QVERIFY(w.loaded);
        w.c().vbtopt(OptButton::OutdoorRebateEditor)->click();
        QPointer<frmrebate> window =
            qobject_cast<frmrebate*>(WindowRegistry::instance().window("frmrebate"));
        QVERIFY(window && window->isVisible());
        QVERIFY(!window->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(window->windowTitle(), QStringLiteral("Corvalith - Set Rebates"));
        QCOMPARE(window->parentWidget(), w.body->window());

        // A second click only brings it forward: what was typed stays.
        window->controls().fptname->setText("Typed, not saved");
        for (int index : {OptButton::OutdoorRebateEditor, OptButton::IndoorRebateEditor}) {
            w.c().vbtopt(index)->click();
            QCOMPARE(WindowRegistry::instance().window("frmrebate"), window.data());
            QCOMPARE(window->controls().fptname->text(), QStringLiteral("Typed, not saved"));
        }
        QCOMPARE(w.body->findChildren<frmrebate*>().size(), 1);

        // Once closed, the next click loads it afresh.
        window->controls().vbtutility(NamedRowEditorLayout::Close)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        w.c().vbtopt(OptButton::IndoorRebateEditor)->click();
        window = qobject_cast<frmrebate*>(WindowRegistry::instance().window("frmrebate"));
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->controls().fptname->text(),
                 QStringLiteral("Sample Geothermal Closed Loop Rebate"));
        // The exit road closes it with the other windows.
        UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(w.world.dialogs().prompts().isEmpty());
    }
};

QTEST_MAIN(TestRateEditorWiring)
#include "tst_frmrebate_wiring.moc"
