// The weather bin editor over the real main window: its station, mnubin's showing, and the
// next Calculate reading what it saved.
#include "engine/WeatherBins.h"
#include "engine/WorkedExpected.h"
#include "fixtures/JobEntry.h"
#include "form/DataGrid.h"
#include "form/OptButton.h"
#include "form/StationCombo.h"
#include "mainwindow/CalculateFixture.h"
#include "refdata/BinStationList.h"
#include "refdata/EditorButtons.h"
#include "refdata/ReferenceDataWindows.h"
#include "refdata/StationBox.h"
#include "refdata/frmbin.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <algorithm>

using namespace corvalith;
namespace w = corvalith::engine::worked;

namespace {

// The hours column of the heating grid's row of a bin temperature (°F).
QString heatingHours(const Grid& grid, int temperature) {
    for (int row = 1; row < grid.rows(); ++row)
        if (grid.text(row, 0) == QString::number(temperature))
            return grid.text(row, 5);
    return QStringLiteral("no row");
}

} // namespace

class TestBinEditorCalculate : public QObject {
    Q_OBJECT
private slots:
    void nextCalculateUsesTheSavedHours();
    void secondShowKeepsTheEdits();
    void newStateIsOfferedAtOnce();
    void theRoomOpensBothEditors();
};

// Forty hours move from the band 20 to 25 to the band 10 to 15 of the job's own station; the
// year stays 8760 hours. The next Calculate shows them, with no re-pick of the station.
void TestBinEditorCalculate::nextCalculateUsesTheSavedHours() {
    CalculateFixture f;
    QVERIFY(f.load());
    const engine::SystemInputs in = w::airConditionerGasFurnaceInputs();
    JobEntry entry(f.c(), f.s());
    entry.generalInformation(in);
    for (int column = 1; column < 4; ++column)
        entry.emptySystem(column);
    entry.system(0, in);
    f.c().gridTab->setCurrentTab(0);
    const QString warning = QString::fromUtf8(w::airConditionerGasFurnace().warnings.at(0));
    f.world.dialogs().expectMessage(warning);
    f.c().vbtopt(OptButton::Calculate)->click();
    const Grid& heating = *f.c().vsfdata(DataGrid::ExistingHeating);
    QCOMPARE(heatingHours(heating, 12), QStringLiteral("97"));
    QCOMPARE(heatingHours(heating, 22), QStringLiteral("345"));

    frmbin* editor = frmbin::Show(f.body.context());
    QCOMPARE(editor->cmbunit(BinStationList::State)->text(), QStringLiteral("OH"));
    QCOMPARE(editor->cmbunit(BinStationList::City)->text(), QStringLiteral("Columbus"));
    const int from = frmbin::binBox(12);
    const int to = frmbin::binBox(10);
    QCOMPARE(editor->fpdseer(from)->text(), QStringLiteral("345"));
    editor->fpdseer(from)->setValue(305);
    editor->fpdseer(to)->setValue(137);
    f.world.dialogs().expectMessage(QStringLiteral("Do you wish to update existing city?"),
                                    MessageAnswer::Yes);
    editor->vbtopt(EditorButtons::Save)->click();

    f.world.dialogs().expectMessage(warning);
    f.c().vbtopt(OptButton::Calculate)->click();
    QVERIFY_ANSWERED(f.world.dialogs());
    QCOMPARE(heatingHours(heating, 12), QStringLiteral("137"));
    QCOMPARE(heatingHours(heating, 22), QStringLiteral("305"));
    QCOMPARE(heatingHours(heating, 17), QStringLiteral("186"));
    QCOMPARE(f.s().binHours[10], 137);
    QCOMPARE(f.s().binHours[12], 305);
    QCOMPARE(f.c().cmbbindata(StationCombo::City)->text(), QStringLiteral("Columbus"));
    editor->close();
}

// A second mnubin brings the open window forward as it is: typed edits and the station on
// show stay, whatever the main window picked since. After Exit the next one loads afresh.
void TestBinEditorCalculate::secondShowKeepsTheEdits() {
    CalculateFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    c.cmbbindata(StationCombo::State)
        ->setListIndex(c.cmbbindata(StationCombo::State)->items().indexOf(QStringLiteral("MN")));
    c.cmbbindata(StationCombo::City)
        ->setListIndex(c.cmbbindata(StationCombo::City)->items().indexOf(QStringLiteral("Duluth")));
    QPointer<frmbin> first = frmbin::Show(f.body.context());
    QVERIFY(first->isVisible());
    QVERIFY(first->isWindow());
    QCOMPARE(first->cmbunit(BinStationList::City)->text(), QStringLiteral("Duluth"));
    first->cmbunit(BinStationList::City)->setText(QStringLiteral("Ely"));
    first->fpdseer(frmbin::binBox(8))->setValue(123);
    first->fpdseer(StationBox::Winter)->setText(QString());

    c.cmbbindata(StationCombo::City)
        ->setListIndex(
            c.cmbbindata(StationCombo::City)->items().indexOf(QStringLiteral("Rochester")));
    QCOMPARE(frmbin::Show(f.body.context()), first.data());
    QCOMPARE(first->cmbunit(BinStationList::State)->text(), QStringLiteral("MN"));
    QCOMPARE(first->cmbunit(BinStationList::City)->text(), QStringLiteral("Ely"));
    QCOMPARE(first->fpdseer(frmbin::binBox(8))->text(), QStringLiteral("123"));
    QCOMPARE(first->fpdseer(StationBox::Winter)->text(), QString());

    first->vbtopt(EditorButtons::Exit)->click();
    QVERIFY(!first || !first->isVisible());
    frmbin* second = frmbin::Show(f.body.context());
    QVERIFY(second != first.data());
    QCOMPARE(second->cmbunit(BinStationList::City)->text(), QStringLiteral("Rochester"));
    QVERIFY(f.world.dialogs().prompts().isEmpty());
    second->close();
}

// A station saved under a state no station had: both state lists offer it at once, in their
// order, while each keeps the station it shows; picking it in the main window loads its bins.
void TestBinEditorCalculate::newStateIsOfferedAtOnce() {
    CalculateFixture f;
    QVERIFY(f.load());
    auto& c = f.c();
    const QString shownState = c.cmbbindata(StationCombo::State)->text();
    const QString shownCity = c.cmbbindata(StationCombo::City)->text();
    QVERIFY(!c.cmbbindata(StationCombo::State)->items().contains(QStringLiteral("GU")));
    frmbin* editor = frmbin::Show(f.body.context());
    editor->cmbunit(BinStationList::State)->setText(QStringLiteral("GU"));
    editor->cmbunit(BinStationList::City)->setText(QStringLiteral("Hagatna"));
    editor->fpdseer(frmbin::binBox(20))->setValue(editor->fpdseer(frmbin::binBox(20))->value() + 7);
    editor->fpdseer(frmbin::binBox(21))->setValue(editor->fpdseer(frmbin::binBox(21))->value() - 7);
    editor->vbtopt(EditorButtons::Save)->click();
    QVERIFY(f.world.dialogs().prompts().isEmpty());

    for (ComboBox* states :
         {c.cmbbindata(StationCombo::State), editor->cmbunit(BinStationList::State)}) {
        const QStringList items = states->items();
        QVERIFY(items.contains(QStringLiteral("GU")));
        QStringList ordered = items;
        std::sort(ordered.begin(), ordered.end());
        QCOMPARE(items, ordered);
    }
    QCOMPARE(c.cmbbindata(StationCombo::State)->text(), shownState);
    QCOMPARE(c.cmbbindata(StationCombo::City)->text(), shownCity);
    QCOMPARE(editor->cmbunit(BinStationList::State)->text(), QStringLiteral("GU"));

    c.cmbbindata(StationCombo::State)
        ->setListIndex(c.cmbbindata(StationCombo::State)->items().indexOf(QStringLiteral("GU")));
    QCOMPARE(c.cmbbindata(StationCombo::City)->items(), QStringList{QStringLiteral("Hagatna")});
    QCOMPARE(c.cmbbindata(StationCombo::City)->text(), QStringLiteral("Hagatna"));
    QCOMPARE(f.s().binHours[20], int(editor->fpdseer(frmbin::binBox(20))->value()));
    editor->close();
}

// The main window's tools reach both editors through the reference-data room: the bin editor
// modeless and kept, the manual editor modal.
void TestBinEditorCalculate::theRoomOpensBothEditors() {
    CalculateFixture f;
    QVERIFY(f.load());
    ReferenceDataWindows room(f.body.context());
    room.frmbin();
    QPointer<QWidget> bins = WindowRegistry::instance().window(QStringLiteral("frmbin"));
    QVERIFY(bins && bins->isVisible());
    room.frmbin();
    QCOMPARE(WindowRegistry::instance().window(QStringLiteral("frmbin")), bins.data());

    QString shownModal;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shownModal = modal->windowTitle();
            modal->close();
        }
    });
    room.frmmanual();
    QCOMPARE(shownModal, QStringLiteral("Corvalith - Manual Equipment Database"));
    delete bins.data();
}

QTEST_MAIN(TestBinEditorCalculate)
#include "tst_bineditor_calculate.moc"
