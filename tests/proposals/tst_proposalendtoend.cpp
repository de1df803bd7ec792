// A proposal from the job to paper: the four-system job calculated and its savings refreshed,
// a template of all the merge fields merged through the chooser, saved, read back, and read by
// LibreOffice; both sample templates; Refresh after the job changed; pictures.
#include "JobWorld.h"
#include "fixtures/OfficeText.h"
#include "form/CostBox.h"
#include "form/CustomerBox.h"
#include "platform/CommandBar.h"
#include "platform/DateBox.h"
#include "proposals/ProposalMergeFields.h"
#include "proposals/UnknownMergeFields.h"

#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>

using namespace corvalith;

namespace {

const QString Name = QString::fromUtf8("Zo\u00eb \u0141ukasiewicz");
const QString Address1 = QStringLiteral("Suite 5 | Rear {B}\\2");
const QString Address2 = QStringLiteral("Rear") + QChar(0) + QStringLiteral("Gate");

QString visibleNul(QString text) {
    return text.replace(QChar(0), QStringLiteral("<NUL>"));
}

QString fixtureText(const QString& name) {
    QFile file(QStringLiteral(PROPOSAL_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The format of the first run of the named field.
QTextCharFormat fieldFormat(const RichDocument& document, const QString& name) {
    for (const MergeFieldScan::Span& span : MergeFieldScan::of(*document.body()))
        if (span.name.compare(name, Qt::CaseInsensitive) == 0)
            return span.format;
    return {};
}

} // namespace

class TestProposalEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void everyFieldFromItsWriter();
    void sampleTemplatesLeaveNoName();
    void refreshShowsTheRecalculatedJob();
};

void TestProposalEndToEnd::everyFieldFromItsWriter() {
    JobWorld w;
    QVERIFY(w.ready());
    w.c().txtcust(CustomerBox::Name)->setText(Name);
    w.c().txtcust(CustomerBox::Address)->setText(Address1);
    w.c().txtcust(CustomerBox::Address2)->setText(Address2);
    w.c().txtcust(CustomerBox::City)->setText("Springfield");
    w.c()
        .txtcust(CustomerBox::HomePhone)
        ->setText("555-0100"); // merged as "HPhone" into the designer's "Hphone"
    w.c().txtcust(CustomerBox::WorkPhone)->setText("555-0199");
    w.c().txtcust(CustomerBox::JobNumber)->setText("J-1007");
    w.c().txtcust(CustomerBox::SalesConsultant)->setText("Pat Sample");
    w.copyFixture("AllFields.rtf");
    w.dialogs().expectMessage(UnknownMergeFields::message({"Int", "IS1Cost", "OP2Cost"}));
    frmvwsurvey* view = w.preview("AllFields.rtf");
    QVERIFY(view);
    QVERIFY_ANSWERED(w.dialogs());
    const RichDocument& merged = view->Toc1->document();

    // Each summary field shows its key as the settings file holds it, read on its own here.
    const SettingsFile settings = w.world.settings();
    const QStringList lines = ProposalWorld::shown(merged).split('\n');
    QCOMPARE(lines.size(), 190);
    const auto& fields = ProposalMergeFields::all();
    QStringList readOnItsOwn;
    for (const QString& key : ProposalMergeFields::keys(fields))
        readOnItsOwn << settings.read(SummaryKeys::section(), key);
    const auto pairs = ProposalMergeFields::pairs(fields, {}, readOnItsOwn,
                                                  MergeDisplay::of(w.c(), w.body.state().records));
    int filled = 0;
    for (int i = ProposalMergeFields::CustomerCount; i < 189; ++i) {
        const QString& value = pairs[i].second;
        const QString line = lines[i];
        QVERIFY2(line.endsWith(": " + value), qPrintable(line + " / " + value));
        filled += !value.isEmpty();
    }
    // The fixture job leaves the models, coils and ratings it was not given empty.
    QVERIFY2(filled > 120, qPrintable(QString::number(filled)));
    QCOMPARE(lines[2], "3 Name: " + Name);
    QCOMPARE(lines[3], "4 Address1: " + Address1);
    QCOMPARE(lines[4], QStringLiteral("5 Address2: RearGate")); // a NUL is no character to show
    QCOMPARE(lines[5],
             QStringLiteral("6 City: Springfield beside ") + settings.read("Summary", "city"));
    QCOMPARE(lines[0], "1 Date: " + w.c().fpddate->text());
    QCOMPARE(ProposalWorld::showingTheirNames(merged), (QStringList{"Int", "IS1Cost", "OP2Cost"}));

    // The whole text, as expected. CORVALITH_WRITE_EXPECTED names a file for what was merged.
    const QString whole = visibleNul(ProposalWorld::shown(merged));
    if (const QString out = qEnvironmentVariable("CORVALITH_WRITE_EXPECTED"); !out.isEmpty()) {
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(whole.toUtf8());
    }
    QCOMPARE(whole, fixtureText("AllFields-merged.txt"));

    // Field runs keep their formats.
    QVERIFY(fieldFormat(merged, "Date").font().bold());
    QVERIFY(fieldFormat(merged, "Proposal#").font().italic());
    QVERIFY(fieldFormat(merged, "Name").font().underline());
    QCOMPARE(fieldFormat(merged, "Address1").foreground().color(), QColor(160, 32, 32));
    QVERIFY(fieldFormat(merged, "Address2").font().bold() &&
            fieldFormat(merged, "Address2").font().italic());
    QVERIFY(MergeField::isField(fieldFormat(merged, "1Outdoor Model")));

    saveShot(view->grab().toImage(), "proposal-view-all-fields");

    // Save As RTF, read back equal.
    const QString saved = QDir(w.world.dataFolder()).filePath("merged proposal.rtf");
    w.dialogs().expectSaveFile(saved);
    view->ActiveBar1->clickTool("mnusaveas");
    QVERIFY_ANSWERED(w.dialogs());
    RichTextEditor readBack;
    readBack.readFile(saved);
    QCOMPARE(ProposalWorld::shown(readBack.document()), ProposalWorld::shown(merged));

    // LibreOffice reads the same text; the fields merged empty hold nothing.
    const OfficeText read = OfficeText::read(saved);
    QVERIFY2(read.ok, qPrintable(read.error));
    QVERIFY(!read.text.contains(MergeField::EmptyValue));
    QCOMPARE(read.text.trimmed(), ProposalWorld::shown(merged).trimmed());
}

void TestProposalEndToEnd::sampleTemplatesLeaveNoName() {
    JobWorld w;
    QVERIFY(w.ready());
    w.c().txtcust(CustomerBox::Name)->setText(Name);
    for (const char* sample : {"Sample Proposal.rtf", "Sample Cover Letter.txt"}) {
        frmvwsurvey* view = w.preview(QLatin1String(sample));
        QVERIFY(view);
        QVERIFY_ANSWERED(w.dialogs());
        const RichDocument& merged = view->Toc1->document();
        QVERIFY(MergeFieldScan::of(*merged.body()).size() > 10);
        QCOMPARE(ProposalWorld::showingTheirNames(merged), QStringList());
        QVERIFY(ProposalWorld::shown(merged).contains(Name));
        view->resize(1000, 900);
        saveShot(view->grab().toImage(),
                 QStringLiteral("proposal-view-%1").arg(QFileInfo(sample).completeBaseName()));
        w.closeView();
    }
    // The menus of the view's bar, as pictures.
    frmvwsurvey* view = w.preview("Sample Proposal.rtf");
    for (QAction* action : view->ActiveBar1->menuBar()->actions()) {
        if (QMenu* menu = action->menu(); menu && !menu->actions().isEmpty()) {
            menu->adjustSize();
            saveShot(menu->grab().toImage(), "proposal-view-menu-" + action->text());
        }
    }
}

void TestProposalEndToEnd::refreshShowsTheRecalculatedJob() {
    JobWorld w;
    QVERIFY(w.ready());
    w.putTemplate("t.rtf", ProposalWorld::rtf("«Nat»|«Esyscost»|«1syscost»|«ESEER»"));
    frmvwsurvey* view = w.preview("t.rtf");
    const QString before = ProposalWorld::shown(view->Toc1->document());
    const QStringList was = before.split('|');
    // The gas price as its box shows it.
    QCOMPARE(was[0], w.c().fpccost(CostBox::NaturalGas)->editor()->text());

    // The job changes and is calculated again: a dearer gas.
    w.c().fpccost(CostBox::NaturalGas)->setValue(w.c().fpccost(CostBox::NaturalGas)->value() + 0.5);
    w.job.calculate();
    QVERIFY_ANSWERED(w.dialogs());
    const QString gas = w.c().fpccost(CostBox::NaturalGas)->editor()->text();
    QVERIFY(gas != was[0]);
    QVERIFY(w.c().fpcsys(0)->editor()->text() != was[1]);
    view->ActiveBar1->clickTool("mnurefreshscreen");
    const QStringList now = ProposalWorld::shown(view->Toc1->document()).split('|');
    QCOMPARE(now[0], gas);
    // The operating costs are not among the refresh's fields: they keep the first merge's.
    QCOMPARE(now[1], was[1]);
    QCOMPARE(now[2], was[2]);
    QCOMPARE(now[3], w.world.settings().read("Summary", "ExistingSEER"));
}

QTEST_MAIN(TestProposalEndToEnd)
#include "tst_proposalendtoend.moc"
