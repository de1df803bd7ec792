// A template made in the designer on the calculated four-system job: field names of the three
// kinds and a picture of each kind, saved into the templates, reopened through the chooser,
// previewed with the job's values, and read by LibreOffice; screenshots of both tabs.
#include "JobWorld.h"
#include "fixtures/OfficeText.h"
#include "form/CustomerBox.h"
#include "platform/CommandBar.h"
#include "proposals/DesignerInsertion.h"
#include "proposals/DesignerList.h"
#include "proposals/DesignerOption.h"
#include "proposals/MergeValueText.h"
#include "proposals/ProposalMergeFields.h"
#include "proposals/TemplateButton.h"
#include "proposals/frmsum.h"
#include "richtext/document/DocumentPicture.h"
#include "richtext/rtf/RichTextFile.h"

#include <QImage>
#include <QTextBlock>

using namespace corvalith;

namespace {

frmsum* designer() {
    return qobject_cast<frmsum*>(WindowRegistry::instance().window(frmsum::Module));
}

QStringList fieldNames(const RichDocument& document) {
    QStringList names;
    for (const MergeFieldScan::Span& span : MergeFieldScan::of(*document.body()))
        names << span.name;
    return names;
}

QList<DocumentPicture> pictures(const RichDocument& document) {
    QList<DocumentPicture> found;
    for (QTextBlock block = document.body()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const auto picture = DocumentPicture::of(it.fragment().charFormat()))
                found.append(*picture);
    return found;
}

// The job summary's value of a merge field, as the view merges it.
QString summaryValue(const SettingsFile& settings, const QString& name) {
    for (const ProposalMergeFields::Field& field : ProposalMergeFields::all())
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return MergeValueText::of(field.kind, settings.read(SummaryKeys::section(), field.key));
    return QStringLiteral("<no field %1>").arg(name);
}

} // namespace

class TestDesignerEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void templateMadeInTheDesigner();
};

void TestDesignerEndToEnd::templateMadeInTheDesigner() {
    JobWorld w;
    QVERIFY(w.ready());
    w.c().txtcust(CustomerBox::Name)->setText(QStringLiteral("Pat Customer"));
    const QString logo = w.world.dataFile(QStringLiteral("logo.png"));
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x60, 0xA0));
    QVERIFY(image.save(logo));

    // The calculator's "Preview Report", then "Customized Reports Edit Screen" with no template.
    w.calculator()->controls().vbtyear(0)->click();
    QVERIFY(w.chooser());
    w.chooser()->vbtprt(TemplateButton::Edit)->click();
    QPointer<frmsum> window = designer();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->Toc1->document().body()->isEmpty());

    // Fields of the three kinds and a picture of each kind.
    window->cmbwp(DesignerList::Customer)->setText(QStringLiteral("Name"));
    window->vbtwp(DesignerInsertion::CustomerData)->click();
    window->Toc1->insertText(QStringLiteral("has System 1 at SEER "));
    window->optpri(DesignerOption::Existing + 1)->setValue(true);
    window->cmbwp(DesignerList::Equipment)->setText(QStringLiteral("SEER"));
    window->vbtwp(DesignerInsertion::EquipmentData)->click();
    window->Toc1->insertText(QStringLiteral("saving "));
    window->optpri(DesignerOption::Comparison1 + 1)->setValue(true);
    window->cmbwp(DesignerList::SystemData)->setText(QStringLiteral("Comparison Savings"));
    window->vbtwp(DesignerInsertion::SystemData)->click();
    window->Toc1->insertText(QStringLiteral("in "));
    window->cmbwp(DesignerList::SystemData)->setText(QStringLiteral("Bin Data City"));
    window->vbtwp(DesignerInsertion::SystemData)->click();
    w.dialogs().expectOpenFile(logo).expectOpenFile(logo);
    window->vbtwp(DesignerInsertion::LinkedPicture)->click();
    window->vbtwp(DesignerInsertion::EmbeddedPicture)->click();
    const QStringList names{"Name", "1SEER", "SA2Cost", "CityBin"};
    QCOMPARE(fieldNames(window->Toc1->document()), names);

    // Save As into the templates; the document is the file's from then on.
    const QString saved = w.templateFile(QStringLiteral("Designed.rtf"));
    w.dialogs().expectSaveFile(saved);
    window->ActiveBar1->clickTool(QStringLiteral("mnusaveas"));
    QVERIFY(QFile::exists(saved));
    QCOMPARE(window->Toc1->filePath(), saved);
    QVERIFY(!window->Toc1->isChanged());
    window->ActiveBar1->clickTool(QStringLiteral("mnuexit")); // nothing unkept: no question
    QTRY_VERIFY(!designer());
    QVERIFY_ANSWERED(w.dialogs());

    // Reopened through the chooser: the fields and both pictures are there.
    w.chooser()->cmbpath->setText(QStringLiteral("Designed.rtf"));
    w.chooser()->vbtprt(TemplateButton::Edit)->click();
    window = designer();
    QVERIFY(window);
    QCOMPARE(window->Toc1->filePath(), saved);
    QCOMPARE(fieldNames(window->Toc1->document()), names);
    const QList<DocumentPicture> shown = pictures(window->Toc1->document());
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].link, logo);
    QVERIFY(!shown[1].isLinked());
    QVERIFY(!shown[1].data.isEmpty());

    // Screenshots of both tabs with the template loaded.
    window->resize(900, 640);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    saveShot(window->grab().toImage(), QStringLiteral("designer-customer"));
    window->SSTab1->setCurrentTab(1);
    saveShot(window->grab().toImage(), QStringLiteral("designer-system"));

    // Print Preview takes the designer's document, whatever the chooser names.
    w.chooser()->cmbpath->setText(QStringLiteral("Sample Proposal.rtf"));
    window->Toc1->insertText(QStringLiteral("Unsaved line. "));
    window->ActiveBar1->clickTool(QStringLiteral("mnupreview"));
    QPointer<frmvwsurvey> view = w.view();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(ProposalGlobals::instance().showDesigner(), 0);
    const RichDocument& merged = view->Toc1->document();
    QVERIFY(ProposalWorld::showingTheirNames(merged).isEmpty());
    const SettingsFile settings = w.world.settings();
    const QString text = ProposalWorld::shown(merged);
    QVERIFY2(text.startsWith(QStringLiteral("Unsaved line. Pat Customer has System 1 at SEER ")),
             qPrintable(text));
    for (const QString& name : names.mid(1)) {
        const QString value = summaryValue(settings, name);
        QVERIFY2(!value.isEmpty(), qPrintable(name));
        QVERIFY2(text.contains(value), qPrintable(name + ": " + value + " in " + text));
    }
    QCOMPARE(pictures(merged).size(), 2);
    // The designer keeps its own copy, fields and all.
    QCOMPARE(fieldNames(window->Toc1->document()), names);
    saveShot(view->grab().toImage(), QStringLiteral("designer-preview"));

    // While the view is open, Print Preview only brings it forward.
    view->Toc1->insertText(QStringLiteral("Kept. "));
    const QString before = view->Toc1->document().body()->toPlainText();
    window->ActiveBar1->clickTool(QStringLiteral("mnupreview"));
    QCOMPARE(w.view(), view.data());
    QCOMPARE(view->Toc1->document().body()->toPlainText(), before);
    view->Toc1->markUnchanged();
    window->Toc1->markUnchanged();

    // LibreOffice reads the saved template with its field names in place.
    const OfficeText office = OfficeText::read(saved);
    QVERIFY2(office.ok, qPrintable(office.error));
    const QString& officeText = office.text;
    QVERIFY2(officeText.contains(
                 QStringLiteral("Name has System 1 at SEER 1SEER saving SA2Cost in CityBin")),
             qPrintable(officeText));
}

QTEST_MAIN(TestDesignerEndToEnd)
#include "tst_designerendtoend.moc"
