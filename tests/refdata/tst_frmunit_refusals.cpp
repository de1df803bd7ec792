// What the equipment editor refuses to save, what its boxes refuse to take, and failing
// databases: each is named in a message, nothing is written and the window stays usable.
#include "UnitEditorFixture.h"
#include "UnitEditorState.h"

#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

using namespace corvalith;
using namespace corvalith::test;

namespace {

// Asked before a stored unit is overwritten, once for each row that is to be written.
const QString Update = "Do you wish to update current record?";
const QString NoMaker = "Please enter the manufacturer's name in the Manufacture list.";
const QString NoOutdoor = "Please enter the outdoor unit's model in the Outdoor Unit list.";
const QString NoFurnace = "Please enter the furnace model in the Indoor Unit list.";

// The error box of a failed handler: its number first, the window and the handler last.
void verifyErrorBox(const ScriptedDialogs::Prompt& prompt, int number, const QString& place) {
    // A failing QCOMPARE leaves only this helper, not the test that called it. The test is still
    // marked as failed, but its later lines go on running.
    QCOMPARE(prompt.title, QStringLiteral("Error!"));
    QCOMPARE(prompt.icon, MessageIcon::Warning);
    // The line break after the number is part of the comparison, so 3024 does not match a longer
    // number that begins with the same digits. The description in the middle of the text is not
    // checked.
    QVERIFY2(prompt.text.startsWith(QStringLiteral("Error: %1\r\n").arg(number)),
             qPrintable(prompt.text));
    QVERIFY2(prompt.text.endsWith("\r\nModule: frmunit\r\nProcedure: " + place),
             qPrintable(prompt.text));
}

// A table without one column: SQLite of this age cannot drop a column.
void dropColumn(Database& db, const QString& table, const QString& column) {
    // Works by copying the remaining columns to a new table. The name comparison is
    // case-sensitive, so a column spelled otherwise would be kept without notice.
    QStringList kept = db.fieldNames(table);
    kept.removeAll(column);
    // Quoted because some column names, such as 2c70, begin with a digit and are no plain SQL
    // identifiers.
    for (QString& name : kept)
        name = '"' + name + '"';
    // CREATE TABLE AS carries over names and rows but no keys, defaults or indexes, so the result
    // suits a test that needs the column gone and little else.
    db.execute(
        QStringLiteral("CREATE TABLE kept AS SELECT %1 FROM \"%2\"").arg(kept.join(','), table));
    db.execute(QStringLiteral("DROP TABLE \"%1\"").arg(table));
    // The rename has to follow the drop, as the old name is taken until then.
    db.execute(QStringLiteral("ALTER TABLE kept RENAME TO \"%1\"").arg(table));
}

// The trigger is stored in the database file and therefore also stops the window's own connection.
// ABORT undoes the failing statement and hands its text to the caller as the error. The trigger
// name is fixed, so one database takes a single call.
void refuseWrites(Database& db, const QString& table, const QString& event) {
    db.execute(QStringLiteral("CREATE TRIGGER refused BEFORE %1 ON \"%2\" BEGIN SELECT "
                              "RAISE(ABORT, 'the row is locked by the test'); END")
                   .arg(event, table));
}

} // namespace

// Error boxes and questions are answered by f.dialogs, whose answers must be queued before the
// action that raises them.
class TestUnitRefusals : public QObject {
    Q_OBJECT

private slots:
    void badInput_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // A name counts as not entered when it is only blanks or still the caption of its list.
        // The list column is the cmbunit index: 0 the maker, 1 the outdoor unit, 2 the indoor unit
        // or furnace model.
        QTest::newRow("AC without maker") << "Air Conditioner" << 0 << "" << NoMaker;
        QTest::newRow("HP maker of blanks") << "Heat Pump" << 0 << "   " << NoMaker;
        QTest::newRow("furnace maker caption") << "Furnace" << 0 << "Manufacture" << NoMaker;
        // The caption is recognised with blanks around it too, so the text has to be trimmed
        // before it is compared.
        QTest::newRow("AC maker caption with blanks")
            << "Air Conditioner" << 0 << " Manufacture " << NoMaker;
        QTest::newRow("AC outdoor caption") << "Air Conditioner" << 1 << "Outdoor" << NoOutdoor;
        QTest::newRow("HP without outdoor") << "Heat Pump" << 1 << "" << NoOutdoor;
        QTest::newRow("HP outdoor caption") << "Heat Pump" << 1 << "Outdoor" << NoOutdoor;
        QTest::newRow("furnace model of blanks") << "Furnace" << 2 << "  " << NoFurnace;
        QTest::newRow("furnace model caption") << "Furnace" << 2 << "Indoor" << NoFurnace;
    }
    void badInput() {
        QFETCH(QString, type);
        QFETCH(int, list);
        QFETCH(QString, text);
        QFETCH(QString, message);
        UnitEditorFixture f;
        frmunit& window = f.window();
        // The pick fills the lists with valid names first, so the one text replaced next is the
        // only reason for the refusal.
        pick(window, 3, type);
        window.controls().cmbunit(list)->setText(text);
        // Taken after the bad text is set, so that both comparisons below show what the click did
        // and nothing else.
        const QString tables = f.snapshot();
        const QString shown = shownState(window);
        f.dialogs.expectMessage(message);
        window.controls().vbtopt(UnitEditorControls::AddUpdate)->click();
        // Exactly one prompt: the refusal comes before any question about updating a record.
        QCOMPARE(f.dialogs.prompts().size(), 1);
        QCOMPARE(f.dialogs.prompts()[0].title, QStringLiteral("Add/Update Record"));
        QCOMPARE(f.snapshot(), tables);
        QCOMPARE(shownState(window), shown);
        // An override cursor still set here would mean that the refused save left the busy pointer
        // on.
        QVERIFY(!QGuiApplication::overrideCursor());
        // Still usable: the next pick runs its cascade.
        pick(window, 3, "Air Conditioner");
        QCOMPARE(window.controls().cmbunit(UnitEditorControls::Maker)->text(),
                 QStringLiteral("Alder Air"));
        QCOMPARE(window.controls().fpdseer(UnitBox::Seer)->text(), QStringLiteral("14"));
    }

    // An air conditioner needs no indoor model, so "Indoor" there is a name like any other.
    void indoorCaptionOfAnAirConditioner() {
        UnitEditorFixture f;
        frmunit& window = f.window();
        // AC-50 is not in the table, so the save adds a row and asks nothing about updating.
        window.controls().cmbunit(UnitEditorControls::Outdoor)->setText("AC-50");
        window.controls().cmbunit(UnitEditorControls::Indoor)->setText("Indoor");
        window.controls().vbtopt(UnitEditorControls::AddUpdate)->click();
        Database e = f.equipment();
        // The value comes back as an SQL literal, quotes included, which tells a stored text from
        // NULL.
        QCOMPARE(quoted(e, "aircond", {"IDModel"}, "ODModel = 'AC-50'"),
                 QStringLiteral("'Indoor'"));
    }

    void typing_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("held");
        // Letters and numbers out of range stand in the box as typed until it is left (and
        // told); meanwhile the box holds the 7 it held before, never a number cut short.
        QTest::newRow("letters") << 56 << "1a2b"
                                 << "7";
        QTest::newRow("SEER of 100 or more") << 56 << "150"
                                             << "7";
        QTest::newRow("SEER takes no negative number") << 56 << "-5"
                                                       << "7";
        QTest::newRow("AFUE past 110") << 58 << "111"
                                       << "7";
        QTest::newRow("continuous fan watts take no negative number") << 61 << "-5"
                                                                      << "7";
        QTest::newRow("a rating point takes a minus") << 0 << "-5.5"
                                                      << "-5.5";
        QTest::newRow("low furnace output past 2,000,000") << 57 << "20000001"
                                                           << "7";
        QTest::newRow("a rating point past 9,000,000,000") << 1 << "99999999999"
                                                           << "7";
    }
    void typing() {
        QFETCH(int, box);
        QFETCH(QString, keys);
        QFETCH(QString, held);
        UnitEditorFixture f;
        NumberBox* number = f.window().controls().fpdseer(box);
        // 7 lies within the range of each box tested, so it is a valid value to fall back to.
        number->setValue(7);
        // Without the selection the keys would be added to the 7 already there instead of
        // replacing it.
        number->editor()->selectAll();
        QTest::keyClicks(number->editor(), keys);
        QCOMPARE(number->editor()->text(), keys);
        QCOMPARE(number->text(), held);
    }

    void missingEquipmentFile() {
        UnitEditorFixture f;
        // Removed before the window exists, so that the load itself meets the missing file.
        QVERIFY(QFile::remove(f.file("equipdata.mdb")));
        f.dialogs.expectMessage("");
        frmunit& window = f.window();
        // The same number comes back from the load, the list and the delete below; only the
        // procedure named at the end tells them apart.
        verifyErrorBox(f.dialogs.prompts().at(0), 3024, "Form Load");
        // The furnaces live in a file of their own and still come up.
        pick(window, 3, "Furnace");
        QCOMPARE(window.controls().cmbunit(UnitEditorControls::Indoor)->text(),
                 QStringLiteral("EF-15"));
        QCOMPARE(window.controls().fpdseer(UnitBox::Afue)->text(), QStringLiteral("100"));
        f.dialogs.expectMessage("");
        pick(window, 3, "Heat Pump");
        verifyErrorBox(f.dialogs.prompts().at(1), 3024, "cmbunit Click");
        f.dialogs.expectMessage("");
        // Only the error box is queued: the delete fails before it gets to its question.
        window.controls().vbtopt(UnitEditorControls::Delete)->click();
        verifyErrorBox(f.dialogs.prompts().at(2), 3024, "Delete Record");
    }

    // A column the show reads is missing: the load reports it; a save that writes it too.
    void missingColumn() {
        UnitEditorFixture f;
        {
            Database e = f.equipment();
            // The block ends before the window is opened, so this connection is gone when the load
            // reads the changed table.
            dropColumn(e, "aircond", "estcfm");
        }
        f.dialogs.expectMessage("");
        frmunit& window = f.window();
        verifyErrorBox(f.dialogs.prompts().at(0), 3265, "Form Load");
        const QString tables = f.snapshot();
        // A name that no row has leads to an added record, so no update question comes before the
        // error.
        window.controls().cmbunit(UnitEditorControls::Outdoor)->setText("AC-99");
        f.dialogs.expectMessage("");
        window.controls().vbtopt(UnitEditorControls::AddUpdate)->click();
        QCOMPARE(f.dialogs.prompts().size(), 2);
        QVERIFY2(f.dialogs.prompts()[1].text.endsWith("Procedure: Add/Update Record"),
                 qPrintable(f.dialogs.prompts()[1].text));
        // The tables were captured after the column was dropped; the failed save must not leave a
        // partly filled row in them.
        QCOMPARE(f.snapshot(), tables);
    }

    // The low stage's write fails after the high stage's went through: the high stage keeps
    // its update, the low stage stays as it was, and the pointer comes back.
    void failedLowStageWrite() {
        UnitEditorFixture f;
        {
            Database e = f.equipment();
            // Only updates of the low-stage table are refused; the write to heatpumph goes through
            // the same click unhindered.
            refuseWrites(e, "heatpumpl", "UPDATE");
        }
        frmunit& window = f.window();
        pick(window, 3, "Heat Pump");
        pick(window, 1, "HP-36");
        Database e = f.equipment();
        // The whole table is kept as text, so a change in a column the test does not name would
        // show as well.
        const QString low = quoted(e, "heatpumpl", e.fieldNames("heatpumpl"));
        window.controls().fpdseer(UnitBox::Seer)->setText("21");
        // The order is that of the save: question and confirmation for the high stage, then the
        // question for the low stage and, in place of its confirmation, the error box.
        f.dialogs.expectMessage(Update, MessageAnswer::Yes)
            .expectMessage("Data Updated!")
            .expectMessage(Update, MessageAnswer::Yes)
            .expectMessage("");
        window.controls().vbtopt(UnitEditorControls::AddUpdate)->click();
        QVERIFY_ANSWERED(f.dialogs);
        QVERIFY2(f.dialogs.prompts().last().text.endsWith("Procedure: Add/Update Record"),
                 qPrintable(f.dialogs.prompts().last().text));
        QVERIFY(f.dialogs.prompts().last().text.contains("the row is locked by the test"));
        // The pointer is checked twice: as it was while the error box stood open, and after the
        // click has returned.
        QVERIFY(!f.dialogs.prompts().last().busyPointer);
        QVERIFY(!QGuiApplication::overrideCursor());
        // The SEER typed as 21 is stored as a real number and so reads 21.0.
        QCOMPARE(quoted(e, "heatpumph", {"SEER"}, "ODModel = 'HP-36'"), QStringLiteral("21.0"));
        QCOMPARE(quoted(e, "heatpumpl", e.fieldNames("heatpumpl")), low);
    }

    void failedAddAndDelete_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("place");
        // The button is the vbtopt index, 0 for Add/Update and 1 for Delete. The event is the
        // statement that the trigger refuses.
        QTest::newRow("add") << "INSERT" << 0 << "Add/Update Record";
        QTest::newRow("delete") << "DELETE" << 1 << "Delete Record";
    }
    void failedAddAndDelete() {
        QFETCH(QString, event);
        QFETCH(int, button);
        QFETCH(QString, place);
        UnitEditorFixture f;
        {
            Database e = f.equipment();
            refuseWrites(e, "aircond", event);
        }
        frmunit& window = f.window();
        // Adding needs a name not yet stored, while deleting acts on the unit shown after the load
        // and asks first. That question must be queued before the error box.
        if (button == 0)
            window.controls().cmbunit(UnitEditorControls::Outdoor)->setText("AC-77");
        else
            f.dialogs.expectMessage("Do you wish to delete this unit?", MessageAnswer::Yes);
        const QString tables = f.snapshot();
        f.dialogs.expectMessage("");
        window.controls().vbtopt(button)->click();
        QVERIFY_ANSWERED(f.dialogs);
        QVERIFY2(f.dialogs.prompts().last().text.endsWith("Procedure: " + place),
                 qPrintable(f.dialogs.prompts().last().text));
        // Neither half of the test may alter a table: the refused row is not added, and the unit
        // to be deleted is still there.
        QCOMPARE(f.snapshot(), tables);
        // Usable: the next pick shows its unit.
        pick(window, 1, "AC-24");
        QCOMPARE(window.controls().fpdseer(UnitBox::Seer)->text(), QStringLiteral("14"));
    }
};

QTEST_MAIN(TestUnitRefusals)
#include "refdata/UnitBox.h"
#include "refdata/UnitEditorControls.h"
#include "tst_frmunit_refusals.moc"
