/*
 * Drives the proposal designer window frmsum through its buttons, combos and tool keys, and reads
 * the outcome from its editor Toc1, from template files on disk and from the prompts it raised.
 * Before each test, init resets the shared proposal globals, makes a temporary data folder and
 * puts scripted dialogs in place. A test queues the answers it expects before the step that
 * prompts, because the prompt is answered while that step runs. The window comes from designer()
 * or frmsum::Show and is held in m_designer, so that cleanup can delete it before the dialogs and
 * folder go. ProposalGlobals and WindowRegistry are shared by the whole process.
 */
#include "fixtures/WhenModalWaits.h"
#include "form/ProposalWindows.h"
#include "platform/CommandBar.h"
#include "platform/OptionGroup.h"
#include "platform/TabControl.h"
#include "platform/Twips.h"
#include "platform/testing/ScriptedDialogs.h"
#include "proposals/BulletOption.h"
#include "proposals/DesignerInsertion.h"
#include "proposals/DesignerList.h"
#include "proposals/DesignerOption.h"
#include "proposals/PaperSizeButton.h"
#include "proposals/PaperSizeOption.h"
#include "proposals/ProposalGlobals.h"
#include "proposals/TemplateFileDialog.h"
#include "proposals/frmbullet.h"
#include "proposals/frmsize.h"
#include "proposals/frmsum.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/editor/RichTextEditor.h"
#include "richtext/rtf/RichTextFile.h"
#include "shell/CurrentDataFolder.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

using namespace corvalith;

namespace {

// A stretch of body text with a single character format, together with what MergeField makes of
// that format. Tests look at these to tell an inserted field from the plain text around it.
struct Run {
    QString text;
    bool field;
    QString name;
    QTextCharFormat format;
};

// The body's runs in order: text, whether in the field style, and the field's name.
QList<Run> runs(const RichTextEditor& editor) {
    QList<Run> found;
    // Goes block by block and fragment by fragment. A fragment is text of one format, so a field
    // followed by a plain space gives two runs, while plain text typed after that space joins it
    // in one run. An empty document has no fragments and gives an empty list.
    for (QTextBlock block = editor.document().body()->begin(); block.isValid();
         block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            found.append({fragment.text(), MergeField::isField(format),
                          MergeField::name(format, fragment.text()), format});
        }
    return found;
}

QString bodyText(const RichTextEditor& editor) {
    return editor.document().body()->toPlainText();
}

// Looks at the first block alone, and at whether it has a list kind at all, not at which kind. The
// documents checked with it have a single paragraph.
bool hasBullets(const RichTextEditor& editor) {
    return editor.document().body()->begin().blockFormat().hasProperty(RichProperty::ListKind);
}

// A window that keeps the program open when asked.
class Refusing : public QWidget, public CloseConsent {
public:
    // One refusal is enough to make WindowRegistry::mayAllClose answer false, which
    // programExitAsksOnce uses to stop an exit halfway.
    bool mayClose() override { return false; }
};

// The proposal windows of the main window, counting the views asked for.
class CountingWindows : public ProposalWindows {
public:
    void frmprt1() override {}
    // Takes the flag down at the moment of the call, since what matters is its value when the view
    // opens and not after the click has finished.
    void frmvwsurvey() override {
        ++views;
        flagAtView = ProposalGlobals::instance().showDesigner();
    }
    void frmsum() override {}
    int views = 0;
    // Starts at -1 so that a view never asked for can't be mistaken for one asked for with the
    // flag at 0.
    int flagAtView = -1;
};

} // namespace

// QTest calls init and cleanup around every test and every data row, so each row starts with an
// empty templates folder and no prompts recorded.
class TestDesigner : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void insertion_data();
    void insertion();
    void untouchedSystemDataIsItsCaption();
    void otherButtonsInsertNothing();
    void listsAndChoices();

    void loadReadsTheChosenTemplateAsItsOwn();
    void loadWithoutTemplateOpensEmpty();
    void loadOfAnUnreadableTemplateNamesItAndOpensEmpty();
    void showingAgainKeepsTheDocument();

    void newAsksAboutChangesThenEmpties_data();
    void newAsksAboutChangesThenEmpties();
    void closingAsksAboutChanges_data();
    void closingAsksAboutChanges();
    void editorToolsRunTheirNumbers();
    void openReadsTheChosenTemplate_data();
    void openReadsTheChosenTemplate();
    void bulletsAndPaperActOnTheDesignersEditor();
    void previewHandsTheDocumentToTheView();
    void programExitAsksOnce();

    void picturesOfBothKinds();
    void aPictureThatCannotBeReadIsRefused();

private:
    // Only joins the strings and does not check that the file exists. An empty name gives the
    // folder with its slash, which closingAsksAboutChanges cuts off again.
    QString templatePath(const QString& name) const {
        return m_data->path() + QStringLiteral("/templates/") + name;
    }
    void writeTemplate(const QString& name, const QString& text);
    frmsum& designer();

    // Owns the folder on disk: destroying it removes the templates as well, so the window has to
    // go first.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // A QPointer because a window from frmsum::Show deletes itself once closed. The pointer then
    // turns null instead of dangling.
    QPointer<frmsum> m_designer;
};

void TestDesigner::init() {
    // The globals outlive a test, so a template path, bullet target or flag left by the one before
    // would otherwise show up in this one.
    ProposalGlobals::instance().reset();
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_data->path()).mkdir(QStringLiteral("templates")));
    CurrentDataFolder::set(m_data->path());
    m_dialogs = std::make_unique<ScriptedDialogs>();
}

void TestDesigner::cleanup() {
    // The window goes before the dialogs and folder it works with. Where it has already deleted
    // itself the pointer is null, and deleting null does nothing.
    delete m_designer;
    m_dialogs.reset();
    m_data.reset();
}

// Makes the window on first use, so a test can write templates and queue messages beforehand. It
// loads nothing: tests that need a template call Form_Load themselves.
frmsum& TestDesigner::designer() {
    if (!m_designer)
        m_designer = new frmsum;
    return *m_designer;
}

// Writes a real file with the same RichTextFile the tests read back with. A failed QVERIFY here is
// recorded but leaves only this helper, so the calling test runs on.
void TestDesigner::writeTemplate(const QString& name, const QString& text) {
    RichDocument document;
    QTextCursor(document.body()).insertText(text);
    QVERIFY(RichTextFile::write(templatePath(name), document));
}

// Builds rows of button, option, combo text and expected field name. Three buttons are covered,
// and they differ in how a caption becomes a name: through a table with a system prefix, through a
// table that may depend on the comparison, or as it stands.
void TestDesigner::insertion_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("option"); // optpri index, -1 leaves the options as they start
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name"); // "" for none
    const int equipmentButton = DesignerInsertion::EquipmentData;
    const int dataButton = DesignerInsertion::SystemData;
    const int customerButton = DesignerInsertion::CustomerData;
    using O = DesignerOption;

    // Equipment: every row, each with a system; the prefix follows the system option.
    const QList<std::pair<const char*, const char*>> equipment = {
        {"AFUE", "AFUE"},
        {"BTU1", "BTU1"},
        {"BTU2", "BTU2"},
        {"Capacity", "Capacity"},
        {"Clg Opt Cost", "clgcost"},
        {"Cont Fan Opt Cost", "contcost"},
        {"Continuos Fan Cost", "ContFan"},
        {"COP17High", "COP17High"},
        {"COP17Low", "COP17Low"},
        {"COP47High", "COP47High"},
        {"COP47Low", "COP47Low"},
        {"Cutoff Point", "Cutoff"},
        {"Economic Balance Point", "EBP"},
        {"EER", "EER"},
        {"Fuel Type", "FuelType"},
        {"Htg Opt Cost", "htgcost"},
        {"Indoor Coil Model", "Indoor Coil Model"},
        {"Indoor Mfg", "Indoor MFG"},
        {"Indoor Model", "Indoor Model"},
        {"Indoor Motor Type", "motType"},
        {"KW1", "KW1"},
        {"KW2", "KW2"},
        {"Manual Cutoff Point", "Manual Cutoff"},
        {"Outdoor Mfg", "Outdoor MFG"},
        {"Outdoor Model", "Outdoor Model"},
        {"Outdoor Unit Type", "Outdoor Unit Type"},
        {"SEER", "SEER"},
        {"Thermal Balance Point", "TBP"},
        {"Total Yearly Opt Cost", "syscost"},
    };
    // Indexed by the option's distance from Existing, so the order must follow the option buttons:
    // Existing gives "E", the next three "1", "2" and "3".
    const char* prefixes[] = {"E", "1", "2", "3"};
    for (int row = 0; row < equipment.size(); ++row) {
        // Spreads the four systems over the rows instead of crossing each caption with each
        // system. Row 5, "Cont Fan Opt Cost", has 5 % 4 = 1 and so expects "1contcost".
        const int system = row % 4;
        const QString caption = QLatin1String(equipment[row].first);
        QTest::addRow("equipment %s, system %d", equipment[row].first, system)
            << equipmentButton << O::Existing + system << caption
            << QLatin1String(prefixes[system]) + QLatin1String(equipment[row].second);
    }
    // The loop reaches this caption at row 27 with system 3 and expects "3TBP"; a second system
    // shows that the prefix follows the option and isn't tied to the caption.
    QTest::newRow("System 2, Thermal Balance Point")
        << equipmentButton << O::Existing + 2 << "Thermal Balance Point"
        << "2TBP";
    // The drop-down doesn't offer this caption, as listsAndChoices checks, but typing it must
    // still find its name. Option -1 leaves the buttons alone, so the "E" comes from the state at
    // start.
    QTest::newRow("typed Continuos Fan Cost, Existing at start")
        << equipmentButton << -1 << "Continuos Fan Cost"
        << "EContFan";
    // System 3 is chosen, yet a caption without a match must not leave a lone "3" in the document.
    QTest::newRow("unknown equipment: not even the prefix")
        << equipmentButton << O::Existing + 3 << "Heat Loss"
        << "";
    // "AFUE" has a match and "afue" has none: letter case counts, so nothing but the space is
    // inserted.
    QTest::newRow("equipment captions compare exactly")
        << equipmentButton << O::Existing + 1 << "afue"
        << "";
    QTest::newRow("emptied equipment text") << equipmentButton << O::Existing + 1 << ""
                                            << "";

    // System data: rows of one name under any comparison, rows of three with each.
    const QList<std::pair<const char*, const char*>> single = {
        {"Heat Gain", "HeatGain"},
        {"Heat Loss", "HeatLoss"},
        {"Bin Data City", "CityBin"},
        {"Bin Data State", "StateBin"},
        {"Outdoor Design Clg", "Clg"},
        {"Outdoor Design Htg", "Htg"},
        {"Electric Summer", "ElectS"},
        {"Electric Winter", "ElectW"},
        {"Electric Heat Pump", "ElectHP"},
        {"Nat Gas", "Nat"},
        {"LP Gas", "LP"},
        {"Fuel Oil", "Fuel"},
        {"Interest Income", "Int"},
        {"Loan Interest", "Loan"},
    };
    for (int row = 0; row < single.size(); ++row) {
        // Each caption meets one comparison, and the name must not change with it. "Outdoor Design
        // Clg" at row 4 gets 4 % 3 = 1, the second comparison, and still expects plain "Clg".
        const int comparison = row % 3;
        QTest::addRow("data %s, comparison %d", single[row].first, comparison + 1)
            << dataButton << O::Comparison1 + comparison << QString::fromLatin1(single[row].first)
            << QString::fromLatin1(single[row].second);
    }
    // The three names stand in the order of the comparison options. They follow no common pattern,
    // "Comparison Payback" giving "P1ROI" for instance, so they are listed out instead of being
    // built from a number.
    const QList<std::pair<const char*, QStringList>> perComparison = {
        {"Comparison Savings", {"SA1Cost", "SA2Cost", "SA3Cost"}},
        {"Comparison ROI", {"C1ROI", "C2ROI", "C3ROI"}},
        {"Comparison Payback", {"P1ROI", "P2ROI", "P3ROI"}},
        {"Comparison Install Cost", {"IS1Cost", "IS2Cost", "IS3Cost"}},
        {"Comparison Opt Cost", {"OP1Cost", "OP2Cost", "OP3Cost"}},
        {"System Investment", {"sysinv1", "sysinv2", "sysinv3"}},
        {"Life Expectancy", {"life1", "life2", "life3"}},
        {"Utility Inflation", {"inf1", "inf2", "inf3"}},
        {"Monthly Payments", {"mpay1", "mpay2", "mpay3"}},
        {"Interest Rate", {"intr1", "intr2", "intr3"}},
        {"Loan Term", {"trm1", "trm2", "trm3"}},
        {"Est. Total Savings", {"tsav1", "tsav2", "tsav3"}},
        {"Est. Savings Less Inv.", {"tsavl1", "tsavl2", "tsavl3"}},
        {"Total Est. ROI", {"troi1", "troi2", "troi3"}},
        {"Annual Est. ROI", {"aroi1", "aroi2", "aroi3"}},
        {"Total Financed Cost", {"tfcost1", "tfcost2", "tfcost3"}},
        {"Avg. Mth. Savings", {"amsav1", "amsav2", "amsav3"}},
        {"Monthly Investment", {"minv1", "minv2", "minv3"}},
    };
    // Crosses the 18 captions with the three comparisons into 54 rows. "Loan Term" with the second
    // one takes names[1] and expects "trm2".
    for (const auto& [caption, names] : perComparison)
        for (int comparison = 0; comparison < 3; ++comparison)
            QTest::addRow("data %s, comparison %d", caption, comparison + 1)
                << dataButton << O::Comparison1 + comparison << QString::fromLatin1(caption)
                << names[comparison];
    // No option is set, so this shows that the first comparison is the one in force when the
    // window opens.
    QTest::newRow("Comparison 1 at start, Comparison Savings")
        << dataButton << -1 << "Comparison Savings"
        << "SA1Cost";
    // System data treats an unknown caption differently from equipment: the text itself becomes
    // the field name, bar and braces included, where equipment inserts no field.
    QTest::newRow("data outside the table goes as typed")
        << dataButton << O::Comparison1 + 2 << "Dealer Note | {x}"
        << "Dealer Note | {x}";

    // Customer names are the combo's text.
    for (const char* name : {"Address1", "Hphone", "Proposal#", "Sales Consultant", "Zip"})
        QTest::addRow("customer %s", name) << customerButton << -1 << name << name;
    // A name not on the list is taken as well, so the combo's items are suggestions and not a
    // limit.
    QTest::newRow("customer name typed") << customerButton << -1 << "Spouse"
                                         << "Spouse";
}

// Sets option and combo, clicks the button and then checks three things: where the focus went,
// what runs were inserted, and that text typed afterwards is no longer part of the field.
void TestDesigner::insertion() {
    QFETCH(int, button);
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(QString, name);
    frmsum& window = designer();
    if (option >= 0)
        window.optpri(option)->setValue(true);
    // Each of the three buttons reads a combo of its own, so the text has to go into the one that
    // belongs to the button under test.
    window
        .cmbwp(button == DesignerInsertion::CustomerData ? DesignerList::Customer
               : button == DesignerInsertion::SystemData ? DesignerList::SystemData
                                                         : DesignerList::Equipment)
        ->setText(text);
    window.show();
    // Keyboard focus is given only within an active window, so without this wait the focus check
    // below would have nothing to look at.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // click() does not move the focus by itself. Putting it on the button first means that finding
    // it in Toc1 afterwards is the click handler's doing.
    window.vbtwp(button)->widget()->setFocus();
    window.vbtwp(button)->click();
    // Typing goes on in the document: a space after the insertion is text, not another click.
    QVERIFY(window.Toc1->isAncestorOf(QApplication::focusWidget()));

    const QList<Run> found = runs(*window.Toc1);
    if (name.isEmpty()) {
        // With no match, the space is the one thing inserted and makes up the only run.
        QCOMPARE(found.size(), 1);
    } else {
        // A match gives the field and then the space, and the field's visible text is its name,
        // not the caption chosen in the combo.
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].text, name);
        QVERIFY(found[0].field);
        QCOMPARE(found[0].name, name);
    }
    // last() fits both cases, since the space ends the insertion whether or not a field comes
    // before it.
    QCOMPARE(found.last().text, QStringLiteral(" "));
    QVERIFY(!found.last().field);
    // What is typed next is ordinary text.
    window.Toc1->insertText(QStringLiteral("x"));
    QVERIFY(!runs(*window.Toc1).last().field);
    // For AFUE with Existing the body reads "EAFUE x"; for an unmatched caption it is just " x".
    QCOMPARE(bodyText(*window.Toc1), name + QStringLiteral(" x"));
}

// The combo starts with a text that is not one of its items: the list has "Bin Data City", not
// "City Bin Data". Left alone, it is handled like any caption outside the table and goes in as it
// stands.
void TestDesigner::untouchedSystemDataIsItsCaption() {
    frmsum& window = designer();
    QCOMPARE(window.cmbwp(DesignerList::SystemData)->text(), QStringLiteral("City Bin Data"));
    window.vbtwp(DesignerInsertion::SystemData)->click();
    // The second click shows that the plain space keeps two equal fields apart. Without it they
    // would share one format and come back as a single run.
    window.vbtwp(DesignerInsertion::SystemData)->click();
    const QList<Run> found = runs(*window.Toc1);
    QCOMPARE(found.size(), 4);
    // Fields are at 0 and 2, and the spaces after them at 1 and 3.
    for (int n : {0, 2}) {
        QCOMPARE(found[n].text, QStringLiteral("City Bin Data"));
        QVERIFY(found[n].field);
        QVERIFY(!found[n + 1].field);
    }
}

void TestDesigner::otherButtonsInsertNothing() {
    frmsum& window = designer();
    // Calls the handler directly, so indexes without a working button, even -1, can be tried. They
    // must leave the text, the change mark and the prompts alone.
    for (int index : {1, 2, 3, 4, 7, 8, 11, -1})
        window.vbtwpClick(index);
    QVERIFY(bodyText(*window.Toc1).isEmpty());
    QVERIFY(!window.Toc1->isChanged());
    QVERIFY(m_dialogs->prompts().isEmpty());
}

void TestDesigner::listsAndChoices() {
    frmsum& window = designer();
    QCOMPARE(window.windowTitle(), QStringLiteral("Corvalith - Report Generator"));
    // The size is given in twips and converted for each direction separately, as horizontal and
    // vertical resolution may differ.
    QCOMPARE(window.size(), QSize(Twips::toPixels(9480), Twips::toPixels(6795, Qt::Vertical)));
    QVERIFY(window.isWindow());
    QCOMPARE(window.SSTab1->count(), 2);
    QCOMPARE(window.SSTab1->tabCaption(0), QStringLiteral("Customer Information"));
    QCOMPARE(window.SSTab1->tabCaption(1), QStringLiteral("System Information"));

    QCOMPARE(window.cmbwp(DesignerList::Customer)->items(),
             (QStringList{"Address1", "Address2", "City", "Date", "Email", "Hphone", "Name",
                          "Notes", "Proposal#", "Sales Consultant", "State", "Wphone", "Zip"}));
    QCOMPARE(window.cmbwp(DesignerList::Customer)->text(), QStringLiteral("Address1"));
    QCOMPARE(window.cmbwp(DesignerList::Equipment)->text(), QStringLiteral("AFUE"));

    const QStringList equipment = window.cmbwp(DesignerList::Equipment)->items();
    // One fewer than the 29 equipment captions in insertion_data, because "Continuos Fan Cost" is
    // understood when typed but not offered.
    QCOMPARE(equipment.size(), 28);
    QVERIFY(!equipment.contains(QStringLiteral("Continuos Fan Cost")));
    // The stretch where the missing caption would have been: sorted without regard to case, it
    // would come between "Cont Fan Opt Cost" and "COP17High".
    QCOMPARE(equipment.mid(4, 4),
             (QStringList{"Clg Opt Cost", "Cont Fan Opt Cost", "COP17High", "COP17Low"}));
    const QStringList data = window.cmbwp(DesignerList::SystemData)->items();
    // The tables in insertion_data have 14 + 18 = 32 system data captions; the two checked next
    // are left off the list and work only when typed.
    QCOMPARE(data.size(), 30);
    QVERIFY(!data.contains(QStringLiteral("Comparison Install Cost")));
    QVERIFY(!data.contains(QStringLiteral("Comparison Opt Cost")));
    QVERIFY(!data.contains(QStringLiteral("City Bin Data")));
    QCOMPARE(data.first(), QStringLiteral("Annual Est. ROI"));
    QCOMPARE(data.last(), QStringLiteral("Utility Inflation"));
    // Strictly less than means sorted and free of duplicates. Case has to be ignored: an exact
    // comparison would put "COP17High" before "Clg Opt Cost".
    for (const QStringList& list : {equipment, data})
        for (int n = 1; n < list.size(); ++n)
            QVERIFY2(list[n - 1].compare(list[n], Qt::CaseInsensitive) < 0, qPrintable(list[n]));
    for (int index : {DesignerList::Customer, DesignerList::SystemData, DesignerList::Equipment})
        QCOMPARE(window.cmbwp(index)->style(), ComboBox::Style::Editable);

    QCOMPARE(window.optpri(DesignerOption::Existing)->caption(), QStringLiteral("Existing"));
    QCOMPARE(window.systems->checkedPosition(), 0);
    QCOMPARE(window.comparisons->checkedPosition(), 0);
    // Systems and comparisons are separate groups. Choosing one in each must clear the first
    // button of its own group and leave the other group's choice standing.
    window.optpri(DesignerOption::Existing + 3)->setValue(true);
    window.optpri(DesignerOption::Comparison1 + 1)->setValue(true);
    QVERIFY(!window.optpri(DesignerOption::Existing)->value());
    QVERIFY(!window.optpri(DesignerOption::Comparison1)->value());
    // Positions count from 0 within a group, so Existing + 3 is 3 and Comparison1 + 1 is 1.
    QCOMPARE(window.systems->checkedPosition(), 3);
    QCOMPARE(window.comparisons->checkedPosition(), 1);
    QCOMPARE(window.vbtwp(DesignerInsertion::EquipmentData)->caption(),
             QStringLiteral("Insert Equipment Fields"));
    QCOMPARE(window.vbtwp(DesignerInsertion::LinkedPicture)->caption(),
             QStringLiteral("Insert Linked Picture"));
    QCOMPARE(window.vbtwp(DesignerInsertion::EmbeddedPicture)->caption(),
             QStringLiteral("Insert Embedded Picture"));
}

void TestDesigner::loadReadsTheChosenTemplateAsItsOwn() {
    writeTemplate(QStringLiteral("Letter.rtf"), QStringLiteral("Dear customer"));
    frmsum& window = designer();
    window.Form_Load(QStringLiteral("Letter.rtf"));
    QCOMPARE(bodyText(*window.Toc1), QStringLiteral("Dear customer"));
    QCOMPARE(window.Toc1->filePath(), templatePath(QStringLiteral("Letter.rtf")));
    // Loading fills the document but must not count as a change, or closing straight away would
    // bring up the question.
    QVERIFY(!window.Toc1->isChanged());

    // Save writes the template itself, asking nothing.
    window.cmbwp(DesignerList::Customer)->setText(QStringLiteral("Name"));
    window.vbtwp(DesignerInsertion::CustomerData)->click();
    QVERIFY(window.Toc1->isChanged());
    // The document has a path from Form_Load, so saving needs no Save As dialog. None is scripted,
    // and the list of prompts must stay empty.
    window.ActiveBar1ToolClick(QStringLiteral("mnusave"));
    QVERIFY(m_dialogs->prompts().isEmpty());
    QVERIFY(!window.Toc1->isChanged());
    // Read back from disk, which proves that the file was written and not merely the change mark
    // cleared.
    const auto saved = RichTextFile::read(templatePath(QStringLiteral("Letter.rtf")));
    // After loading, the cursor stands at the start, so the field and its space come before the
    // template's text.
    QCOMPARE(saved->body()->toPlainText(), QStringLiteral("Name Dear customer"));
}

void TestDesigner::loadWithoutTemplateOpensEmpty() {
    // A readable file lies in the folder, but loading with NoTemplate must leave the document
    // empty and without a path, and raise no message.
    writeTemplate(QStringLiteral("Select Proposal Template"), QStringLiteral("not this"));
    frmsum& window = designer();
    window.Form_Load(frmsum::NoTemplate);
    QVERIFY(bodyText(*window.Toc1).isEmpty());
    QVERIFY(window.Toc1->filePath().isEmpty());
    QVERIFY(m_dialogs->prompts().isEmpty());
}

void TestDesigner::loadOfAnUnreadableTemplateNamesItAndOpensEmpty() {
    const QString missing = templatePath(QStringLiteral("Gone.rtf"));
    // Queued before Form_Load, since the message appears and is answered while that call is
    // running.
    m_dialogs->expectMessage(QStringLiteral("The file \"%1\" was not found.").arg(missing));
    frmsum& window = designer();
    window.Form_Load(QStringLiteral("Gone.rtf"));
    QVERIFY(bodyText(*window.Toc1).isEmpty());
    QVERIFY(window.Toc1->filePath().isEmpty());
    QCOMPARE(m_dialogs->prompts().first().icon, MessageIcon::Critical);

    QFile binary(templatePath(QStringLiteral("Picture.rtf")));
    QVERIFY(binary.open(QIODevice::WriteOnly));
    // The length is given outright because the data ends in zero bytes, at which a plain C string
    // would stop.
    binary.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
    binary.close();
    m_dialogs->expectMessage(QString());
    // A second window, so this load also starts from a fresh document. As a local it is destroyed
    // when the test ends, before cleanup takes the dialogs away.
    frmsum other;
    other.Form_Load(QStringLiteral("Picture.rtf"));
    // The message has to name the file; the rest of its wording is left open.
    QVERIFY(m_dialogs->messageTexts().last().contains(binary.fileName()));
    QVERIFY(bodyText(*other.Toc1).isEmpty());
}

void TestDesigner::showingAgainKeepsTheDocument() {
    writeTemplate(QStringLiteral("A.rtf"), QStringLiteral("first"));
    writeTemplate(QStringLiteral("B.rtf"), QStringLiteral("second"));
    QPointer<frmsum> shown = frmsum::Show(QStringLiteral("A.rtf"));
    // Show gives out a window the test must clean up, so it is handed to m_designer as though
    // designer() had made it.
    m_designer = shown;
    QVERIFY(shown->isVisible());
    QCOMPARE(WindowRegistry::instance().window(frmsum::Module), shown.data());
    QVERIFY(shown->testAttribute(Qt::WA_DeleteOnClose));
    shown->Toc1->insertText(QStringLiteral("typed "));
    // While the window is open, Show returns the same one and does not load the template named.
    // Otherwise the text typed and the path to A.rtf would be lost.
    QCOMPARE(frmsum::Show(QStringLiteral("B.rtf")), shown.data());
    QCOMPARE(bodyText(*shown->Toc1), QStringLiteral("typed first"));
    QCOMPARE(shown->Toc1->filePath(), templatePath(QStringLiteral("A.rtf")));
}

void TestDesigner::newAsksAboutChangesThenEmpties_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer"); // MessageAnswer; -1 for no question
    QTest::addColumn<QString>("body");
    // What the file on disk must hold afterwards, as against "body", which is what the editor must
    // hold.
    QTest::addColumn<QString>("saved");
    QTest::newRow("unchanged: no question") << false << -1 << ""
                                            << "Dear customer";
    QTest::newRow("changed, No drops it") << true << int(MessageAnswer::No) << ""
                                          << "Dear customer";
    QTest::newRow("changed, Cancel keeps it")
        << true << int(MessageAnswer::Cancel) << "x Dear customer"
        << "Dear customer";
    // Yes has to save before emptying: the file gets "x Dear customer" and the editor ends up
    // empty. The other way round would write an empty template.
    QTest::newRow("changed, Yes saves it first") << true << int(MessageAnswer::Yes) << ""
                                                 << "x Dear customer";
}

void TestDesigner::newAsksAboutChangesThenEmpties() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(QString, body);
    QFETCH(QString, saved);
    writeTemplate(QStringLiteral("Letter.rtf"), QStringLiteral("Dear customer"));
    frmsum& window = designer();
    window.Form_Load(QStringLiteral("Letter.rtf"));
    // Marks the page with a width that a new document is not expected to have, so the check below
    // can tell a fresh page from the old one. Setting it must not count as a change, as the
    // unchanged row expects no question.
    window.Toc1->document().page().width = 20160;
    if (changed)
        window.Toc1->insertText(QStringLiteral("x "));
    if (answer >= 0)
        m_dialogs->expectMessage(QStringLiteral("Save the changes to this template?"),
                                 MessageAnswer(answer));
    window.ActiveBar1ToolClick(QStringLiteral("mnunew"));
    if (answer >= 0)
        QCOMPARE(m_dialogs->prompts().first().buttons, MessageButtons::YesNoCancel);
    QCOMPARE(bodyText(*window.Toc1), body);
    // Taken from the expected body: path and page must have been reset exactly when the text was,
    // and both kept after Cancel.
    const bool emptied = body.isEmpty();
    // 626 gives a new document: no file of its own, the page of a new one.
    QCOMPARE(window.Toc1->filePath().isEmpty(), emptied);
    QCOMPARE(window.Toc1->document().page().width == 20160, !emptied);
    QCOMPARE(RichTextFile::read(templatePath(QStringLiteral("Letter.rtf")))->body()->toPlainText(),
             saved);
}

void TestDesigner::closingAsksAboutChanges_data() {
    QTest::addColumn<bool>("viaExit");
    QTest::addColumn<QList<int>>("answers"); // the question's answer, then a Save As path index
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written");
    QTest::newRow("Exit, No") << true << QList<int>{int(MessageAnswer::No)} << true << false;
    QTest::newRow("close box, Cancel")
        << false << QList<int>{int(MessageAnswer::Cancel)} << false << false;
    // Backing out of Save As must stop the closing too. Going on would throw away changes the user
    // had just asked to keep.
    QTest::newRow("Exit, Yes, Save As cancelled")
        << true << QList<int>{int(MessageAnswer::Yes), 0} << false << false;
    QTest::newRow("close box, Yes, saved as")
        << false << QList<int>{int(MessageAnswer::Yes), 1} << true << true;
}

void TestDesigner::closingAsksAboutChanges() {
    QFETCH(bool, viaExit);
    QFETCH(QList<int>, answers);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    // Opened without a template, so the document has no path and answering Yes has to lead on to
    // Save As.
    QPointer<frmsum> window = frmsum::Show(frmsum::NoTemplate);
    m_designer = window;
    window->cmbwp(DesignerList::Customer)->setText(QStringLiteral("Zip"));
    // Inserting a field is the change that the question is about.
    window->vbtwp(DesignerInsertion::CustomerData)->click();
    const QString target = templatePath(QStringLiteral("New One.rtf"));
    m_dialogs->expectMessage(QStringLiteral("Save the changes to this template?"),
                             MessageAnswer(answers[0]));
    // The second number picks the dialog's answer: 0 cancels it, 1 gives the target path. Rows
    // with a single answer never reach Save As and queue nothing.
    if (answers.size() > 1)
        m_dialogs->expectSaveFile(answers[1] ? target : QString());
    // Exit's tool click returns nothing, so its effect shows only in the visibility checked below,
    // whereas close() also reports whether the window went.
    if (viaExit)
        window->ActiveBar1ToolClick(QStringLiteral("mnuexit"));
    else
        QCOMPARE(window->close(), closed);
    // A closed window is hidden at once but deleted later, so it can still be asked here.
    QCOMPARE(!window->isVisible(), closed);
    QCOMPARE(QFile::exists(target), written);
    if (answers.size() > 1) // a new template is saved among the others
        QCOMPARE(m_dialogs->prompts().last().folder, templatePath(QString()).chopped(1));
    if (written)
        QCOMPARE(RichTextFile::read(target)->body()->toPlainText(), QStringLiteral("Zip "));
    if (!closed) {
        // Kept open, it still asks the next time; unchanged, it closes without a word.
        window->Toc1->markUnchanged();
        QVERIFY(window->close());
    }
    // Deletion on close waits for the event loop, which isn't running here. Delivering the
    // deferred deletes by hand lets the next line see that the window is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
}

void TestDesigner::editorToolsRunTheirNumbers() {
    frmsum& window = designer();
    window.Toc1->insertText(QStringLiteral("bold me"));
    QTextCursor cursor = window.Toc1->textCursor();
    // The selection is made on a local cursor and takes effect in the editor once it is handed
    // back through setTextCursor.
    cursor.select(QTextCursor::Document);
    window.Toc1->setTextCursor(cursor);
    window.ActiveBar1ToolClick(QStringLiteral("mnubold"));
    QCOMPARE(window.Toc1->textCursor().charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!window.Toc1->pageView());
    window.ActiveBar1ToolClick(QStringLiteral("mnuview"));
    QVERIFY(window.Toc1->pageView());
    // Keys the table lacks do nothing.
    window.ActiveBar1ToolClick(QStringLiteral("mnuhelp"));
    // Keys are matched by exact case. Had "MNUVIEW" been taken for "mnuview", page view would have
    // been switched off again and the next check would fail.
    window.ActiveBar1ToolClick(QStringLiteral("MNUVIEW"));
    QVERIFY(window.Toc1->pageView());
    QCOMPARE(bodyText(*window.Toc1), QStringLiteral("bold me"));
}

void TestDesigner::picturesOfBothKinds() {
    const QString png = m_data->path() + QStringLiteral("/logo.png");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(png));
    // Answers are used in the order queued: the same file for the linked and the embedded picture,
    // then none for the third click.
    m_dialogs->expectOpenFile(png).expectOpenFile(png).expectOpenFile(QString());
    frmsum& window = designer();
    window.vbtwp(DesignerInsertion::LinkedPicture)->click();
    window.vbtwp(DesignerInsertion::EmbeddedPicture)->click();
    window.vbtwp(DesignerInsertion::EmbeddedPicture)->click(); // cancelled
    QList<DocumentPicture> pictures;
    // Adds a picture for each character of a run in a picture format, not one per run, so two
    // pictures of equal format side by side in one fragment would still count as two.
    for (const Run& run : runs(*window.Toc1))
        for (int n = 0; n < run.text.size(); ++n)
            if (const auto picture = DocumentPicture::of(run.format))
                pictures.append(*picture);
    QCOMPARE(pictures.size(), 2);
    QCOMPARE(pictures[0].link, png);
    QFile file(png); // the picture as it was: drawn and saved from that, never the file again
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A linked picture keeps its path and also the file's bytes, unchanged.
    QCOMPARE(pictures[0].data, file.readAll());
    QVERIFY(!pictures[1].isLinked());
    QCOMPARE(pictures[1].format, QByteArray("png"));
}

void TestDesigner::aPictureThatCannotBeReadIsRefused() {
    const QString text = m_data->path() + QStringLiteral("/notes.png");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is text, so the refusal has to come from looking at
    // the data and not the extension.
    file.write("plain words");
    file.close();
    // Two prompts in a fixed order: the file dialog first, then the message about the file it
    // returned.
    m_dialogs->expectOpenFile(text).expectMessage(
        QStringLiteral("The file \"%1\" is not a picture (PNG, JPEG, BMP or GIF).").arg(text));
    frmsum& window = designer();
    window.vbtwp(DesignerInsertion::EmbeddedPicture)->click();
    QVERIFY(bodyText(*window.Toc1).isEmpty());
}

void TestDesigner::openReadsTheChosenTemplate_data() {
    QTest::addColumn<QString>("chosen"); // "" cancels
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer"); // to the question about changes, -1 for none
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("remembered");
    QTest::newRow("a template") << "Other.rtf" << false << -1 << "other"
                                << "Other.rtf";
    QTest::newRow("cancelled: nothing changes") << "" << false << -1 << "mine"
                                                << "";
    // The file is chosen before the question about changes is put, so cancelling the dialog must
    // end the matter without a question.
    QTest::newRow("cancelled, changed: nothing asked") << "" << true << -1 << "x mine"
                                                       << "";
    QTest::newRow("changed, No: the other one")
        << "Other.rtf" << true << int(MessageAnswer::No) << "other"
        << "Other.rtf";
    // Cancel at the question keeps the document and also leaves the chosen path unremembered.
    QTest::newRow("changed, Cancel: kept")
        << "Other.rtf" << true << int(MessageAnswer::Cancel) << "x mine"
        << "";
    // The reading fails after the choice was made: the path chosen is remembered, but the document
    // keeps its text and its own path.
    QTest::newRow("unreadable: named, the document stays") << "Missing.rtf" << false << -1 << "mine"
                                                           << "Missing.rtf";
}

void TestDesigner::openReadsTheChosenTemplate() {
    QFETCH(QString, chosen);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(QString, body);
    QFETCH(QString, remembered);
    writeTemplate(QStringLiteral("Mine.rtf"), QStringLiteral("mine"));
    writeTemplate(QStringLiteral("Other.rtf"), QStringLiteral("other"));
    frmsum& window = designer();
    window.Form_Load(QStringLiteral("Mine.rtf"));
    if (changed)
        window.Toc1->insertText(QStringLiteral("x "));
    // Queued in the order the window raises them: file dialog, question about changes, message
    // about a missing file. The last two are added only in the rows that reach them.
    m_dialogs->expectOpenFile(chosen.isEmpty() ? QString() : templatePath(chosen));
    if (answer >= 0)
        m_dialogs->expectMessage(QStringLiteral("Save the changes to this template?"),
                                 MessageAnswer(answer));
    if (chosen == QLatin1String("Missing.rtf"))
        m_dialogs->expectMessage(
            QStringLiteral("The file \"%1\" was not found.").arg(templatePath(chosen)));
    // Goes through the command bar instead of calling ActiveBar1ToolClick, so the link from the
    // bar's tool to the window is covered as well.
    window.ActiveBar1->clickTool(QStringLiteral("mnuopen"));
    // The file dialog must be the first prompt, ahead of any question.
    QCOMPARE(m_dialogs->prompts().first().filter,
             QStringLiteral("Template Files (*.sse *.bu *.txt *.rtf)"));
    QCOMPARE(bodyText(*window.Toc1), body);
    QCOMPARE(ProposalGlobals::instance().templatePath(),
             remembered.isEmpty() ? QString() : templatePath(remembered));
    // The template read is the document's own; any other outcome keeps the one it had.
    QCOMPARE(window.Toc1->filePath(),
             templatePath(body == QLatin1String("other") ? QStringLiteral("Other.rtf")
                                                         : QStringLiteral("Mine.rtf")));
    // Opening a template must leave alone the flag that the preview sets to 1.
    QCOMPARE(ProposalGlobals::instance().showDesigner(), 0);
}

void TestDesigner::bulletsAndPaperActOnTheDesignersEditor() {
    RichTextEditor view; // an open proposal view's editor
    view.setDocumentText(QStringLiteral("View"));
    // The bullet target is shared by the proposal windows. It starts out on the view's editor, so
    // the designer has to claim it before its dialog opens or the bullets would land in the wrong
    // document.
    ProposalGlobals::instance().setBulletTarget(&view);
    frmsum& window = designer();
    window.Toc1->setDocumentText(QStringLiteral("Designer"));
    // Two keys, one from the tool bar and one from the Edit menu, must open the same dialog and
    // act alike.
    for (const char* key : {"mnubullet", "mnuformatbullets"}) {
        // Set up before the tool is clicked, because the dialog holds up that call until it is
        // closed; the lambda works its controls in the meantime.
        testing::whenModalWaits<frmbullet>("Bullets", [](frmbullet& dialog) {
            dialog.optbullet(BulletOption::Check)->setValue(true);
            dialog.optbullet(BulletOption::TurnOn)->setValue(true);
            dialog.vbtbullets->click();
        });
        window.ActiveBar1ToolClick(QLatin1String(key));
        QCOMPARE(ProposalGlobals::instance().bulletTarget(), window.Toc1);
        QVERIFY(hasBullets(*window.Toc1));
        window.Toc1->setBullets(false, true, 1, 0);
        // Points the target back at the view, so the second key must move it by itself and can't
        // profit from the first.
        ProposalGlobals::instance().setBulletTarget(&view);
    }
    QVERIFY(!hasBullets(view));

    // Gives the view a page of letter height. Choosing Legal must then change the designer's page
    // and leave this one, which tells the two editors apart.
    view.setPaperSize(12240, 15840);
    testing::whenModalWaits<frmsize>("Paper Size", [](frmsize& dialog) {
        dialog.optsize(PaperSizeOption::Legal)->setValue(true);
        dialog.vbtsize(PaperSizeButton::Ok)->click();
    });
    window.ActiveBar1->clickTool(QStringLiteral("mnupagesize"));
    QCOMPARE(window.Toc1->document().page().height, frmsize::LegalHeight);
    QCOMPARE(view.document().page().height, frmsize::LetterHeight);
}

void TestDesigner::previewHandsTheDocumentToTheView() {
    CountingWindows windows;
    // Takes the counting object in place of the real windows, so no view opens. It is declared
    // after that object and therefore destroyed before it.
    frmsum window(&windows);
    window.ActiveBar1->clickTool(QStringLiteral("mnupreview"));
    QCOMPARE(windows.views, 1);
    // The flag has to be 1 already when the view is asked for, not set after the call returns.
    QCOMPARE(windows.flagAtView, 1);
    // A busy cursor put up for the preview would have to be taken off again; none may remain once
    // the click is over.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!window.ActiveBar1->actions(QStringLiteral("mnupreview")).isEmpty());
}

void TestDesigner::programExitAsksOnce() {
    QPointer<frmsum> window = frmsum::Show(frmsum::NoTemplate);
    m_designer = window;
    window->Toc1->insertText(QStringLiteral("unkept"));
    // The exit's pass asks; its closing then asks nothing more.
    m_dialogs->expectMessage(QStringLiteral("Save the changes to this template?"),
                             MessageAnswer::No);
    // First the registry asks each window for its consent, then UnloadAllForms closes them. The
    // answer No given here must carry over into the closing, so a single prompt is recorded.
    QVERIFY(WindowRegistry::instance().mayAllClose());
    UnloadAllForms();
    QVERIFY(!window->isVisible());
    QCOMPARE(m_dialogs->prompts().size(), 1);

    // An exit that a window asked later stopped leaves the next close to ask again.
    QPointer<frmsum> again = frmsum::Show(frmsum::NoTemplate);
    m_designer = again;
    again->Toc1->insertText(QStringLiteral("unkept"));
    Refusing view;
    // Registered after the designer so that it is asked second: the designer has given its consent
    // by the time this one refuses.
    WindowRegistry::instance().add(QStringLiteral("frmvwsurvey"), &view);
    m_dialogs->expectMessage(QStringLiteral("Save the changes to this template?"),
                             MessageAnswer::No);
    QVERIFY(!WindowRegistry::instance().mayAllClose());
    // The consent given during the stopped exit must not linger. If it did, this close would drop
    // the text without a word; instead the question comes again, and Cancel keeps the window open.
    m_dialogs->expectMessage(QStringLiteral("Save the changes to this template?"),
                             MessageAnswer::Cancel);
    QVERIFY(!again->close());
    QVERIFY(again->isVisible());
    // One prompt from the finished exit, one from the stopped exit and one from the close after
    // it.
    QCOMPARE(m_dialogs->prompts().size(), 3);
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
