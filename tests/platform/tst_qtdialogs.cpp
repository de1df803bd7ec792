// The real dialog service: each button set of a real message box answered by a click on each of
// its buttons (and by Escape), and the real save dialog giving the name the user typed with the
// ending of the filter chosen. Every other test answers through the scripted dialogs, so only
// these show that an answer reaches the program as the user gave it.
#include "fixtures/WhenModalWaits.h"
#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace corvalith;
using corvalith::testing::whenModalWaits;

// Showing a modal dialog blocks the caller until it is closed. Both tests therefore hand their
// clicks and keys to whenModalWaits first and then make the call that opens the dialog; in the
// other order the call would wait with nobody to answer.
class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    // The message test passes no title of its own, so the box must fall back to this one, which
    // the test then checks.
    void init() { Dialogs::setProgramTitle("Corvalith"); }

    void messageBoxAnswersAsClicked_data();
    void messageBoxAnswersAsClicked();
    void saveDialogGivesTheFilterEnding_data();
    void saveDialogGivesTheFilterEnding();
};

// press 0 is Escape.
void TestQtDialogs::messageBoxAnswersAsClicked_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("answer");
    // The table holds the typed enums, so a mistaken value does not compile. They become plain
    // ints when the rows are added and are cast back in the test.
    const struct {
        const char* name;
        MessageButtons buttons;
        QMessageBox::StandardButton press;
        MessageAnswer answer;
    } cases[] = {
        {"OK: OK", MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
        {"OK: Escape", MessageButtons::Ok, QMessageBox::NoButton, MessageAnswer::Ok},
        {"OK/Cancel: OK", MessageButtons::OkCancel, QMessageBox::Ok, MessageAnswer::Ok},
        {"OK/Cancel: Cancel", MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
        {"OK/Cancel: Escape", MessageButtons::OkCancel, QMessageBox::NoButton,
         MessageAnswer::Cancel},
        {"Yes/No: Yes", MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes},
        {"Yes/No: No", MessageButtons::YesNo, QMessageBox::No, MessageAnswer::No},
        {"Yes/No: Escape", MessageButtons::YesNo, QMessageBox::NoButton, MessageAnswer::No},
        {"Yes/No/Cancel: Yes", MessageButtons::YesNoCancel, QMessageBox::Yes, MessageAnswer::Yes},
        {"Yes/No/Cancel: No", MessageButtons::YesNoCancel, QMessageBox::No, MessageAnswer::No},
        {"Yes/No/Cancel: Cancel", MessageButtons::YesNoCancel, QMessageBox::Cancel,
         MessageAnswer::Cancel},
        {"Yes/No/Cancel: Escape", MessageButtons::YesNoCancel, QMessageBox::NoButton,
         MessageAnswer::Cancel},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << int(c.buttons) << int(c.press) << int(c.answer);
}

// Reads the box while it is open, answers it, and compares after the call has returned.
void TestQtDialogs::messageBoxAnswersAsClicked() {
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, answer);
    QString title;
    QString text;
    QStringList offered;
    // The title, text and captions are copied out to locals here, since the box belongs to the
    // call and the comparisons come after it has closed.
    whenModalWaits<QMessageBox>("the message box", [&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        // An ampersand in a caption marks the shortcut letter and is no part of what the user
        // reads.
        for (QAbstractButton* button : box.buttons())
            offered << button->text().remove(QLatin1Char('&'));
        // Escape goes to the box itself, and the handler ends there because there is no button to
        // look up.
        if (press == QMessageBox::NoButton) {
            QTest::keyClick(&box, Qt::Key_Escape);
            return;
        }
        // Looked up by its standard role instead of its caption, so the test does not depend on
        // the wording or language of the button.
        QAbstractButton* button = box.button(QMessageBox::StandardButton(press));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QtDialogs real;
    // Returns once the handler above has closed the box.
    const MessageAnswer given =
        real.message("Really?", MessageButtons(buttons), MessageIcon::Warning, {});
    QCOMPARE(int(given), answer);
    QCOMPARE(title, QStringLiteral("Corvalith"));
    QCOMPARE(text, QStringLiteral("Really?"));
    // Indexed by the number of the button set: 0 must be the set of one button, 1 and 2 the sets
    // of two, and 3 the set of three. Renumbering or adding to MessageButtons means changing this
    // table too.
    const int expectedButtons[] = {1, 2, 2, 3};
    QCOMPARE(offered.size(), expectedButtons[buttons]);
}

// The ending comes from the filter chosen in the dialog and is added just when the name has none.
// "heating" under the Excel filter becomes heating.xls, while heating.csv keeps its own ending
// under that same filter.
void TestQtDialogs::saveDialogGivesTheFilterEnding_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("given");
    QTest::newRow("Excel 97, no ending typed") << "Excel 97 (*.xls)"
                                               << "heating"
                                               << "heating.xls";
    QTest::newRow("Tab Separated, no ending typed") << "Tab Separated Values (*.tsv)"
                                                    << "heating"
                                                    << "heating.tsv";
    QTest::newRow("an ending typed is kept") << "Excel 97 (*.xls)"
                                             << "heating.csv"
                                             << "heating.csv";
    // The pattern * names no ending, so there is nothing to add.
    QTest::newRow("a filter of every file adds none") << "All files (*)"
                                                      << "heating"
                                                      << "heating";
}

// The user picks the filter in the dialog's list and types the name.
void TestQtDialogs::saveDialogGivesTheFilterEnding() {
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, given);
    // A fresh folder removed at the end of the row, so no earlier file can affect the dialog.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FileRequest request;
    request.title = QStringLiteral("Save Grid to File");
    request.folder = dir.path();
    // Filters are separated by two semicolons. Each data row's filter must match one of these
    // entries letter for letter, or it will not be found in the list.
    request.filter = QStringLiteral("Comma Separated Values (*.csv);;Tab Separated Values "
                                    "(*.tsv);;Excel 97 (*.xls);;All files (*)");
    request.confirmOverwrite = false;
    whenModalWaits<QFileDialog>("the save dialog", [&](QFileDialog& dialog) {
        // These are the object names inside Qt's own file dialog. A native dialog of the platform
        // has no such child widgets, so the check below would fail for it.
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(types && name);
        const int index = types->findText(filter);
        QVERIFY(index >= 0);
        // Moves down one entry at a time as the user would, so the dialog sees the choice being
        // made. From the first entry, the Excel filter at index 2 takes two presses.
        while (types->currentIndex() < index)
            QTest::keyClick(types, Qt::Key_Down);
        // Done after the filter is chosen, so the name consists of the typed characters alone.
        name->clear();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QtDialogs real;
    // The handler runs inside this call. The name comes back as a full path in the requested
    // folder.
    QCOMPARE(real.saveFileName(request), dir.filePath(given));
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
