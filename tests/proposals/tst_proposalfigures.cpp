// The figures of a merged proposal as a consultant hands it over: printed, read back with
// poppler, each figure as the main window's box and the savings calculator's box show it;
// the shipped samples with their figures so written.
#include "JobWorld.h"
#include "fixtures/PdfText.h"
#include "form/CostBox.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"
#include "platform/CommandBar.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

using namespace corvalith;

class TestProposalFigures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printedAsTheWindowsShowThem();
    void samplesShowNoRawFigure();
    void cleanupTestCase() { m_world.reset(); }

private:
    std::unique_ptr<JobWorld> m_world;
    QTemporaryDir m_dir;
};

void TestProposalFigures::initTestCase() {
    m_world = std::make_unique<JobWorld>();
    QVERIFY(m_world->ready());
}

void TestProposalFigures::printedAsTheWindowsShowThem() {
    JobWorld& w = *m_world;
    MainWindowControls& c = w.c();
    const SavingsBoxes savings(w.calculator()->controls(), 1);
    using R = SavingsRole;
    // Field, and the box that shows its figure.
    const std::pair<const char*, const NumberBox*> figures[] = {
        {"SA1Cost", c.fpccost(CostBox::Savings)},
        {"C3ROI", c.fpdroi(RoiBox::Roi + 2)},
        {"P2ROI", c.fpdroi(RoiBox::Payback + 1)},
        {"Esyscost", c.fpcsys(0)},
        {"3syscost", c.fpcsys(3)},
        {"HeatLoss", c.fpdopt(OptBox::HeatLossCorrected)},
        {"HeatGain", c.fpdopt(OptBox::HeatGainCorrected)},
        {"Nat", c.fpccost(CostBox::NaturalGas)},
        {"ElectS", c.fpccost(CostBox::SummerElectric)},
        {"sysinv1", savings.box(R::Investment)},
        {"mpay1", savings.box(R::MonthlyPayment)},
        {"tsav1", savings.box(R::TotalSavings)},
        {"tsavl1", savings.box(R::SavingsLessInvestment)},
        {"amsav1", savings.box(R::AverageMonthlySavings)},
        {"minv1", savings.box(R::MonthlyInvestment)},
        {"troi1", savings.box(R::TotalRoi)},
        {"aroi1", savings.box(R::AnnualRoi)},
    };
    QString text;
    QStringList shown;
    for (const auto& [field, box] : figures) {
        text += QStringLiteral("\u00ab%1\u00bb ").arg(QLatin1String(field));
        shown << box->shownText();
        QVERIFY2(!shown.last().isEmpty(), field); // the job works out every one
    }
    // Among them an amount below 0 and one of thousands.
    QVERIFY(shown.contains(QRegularExpression(QStringLiteral("^-\\$\\d+\\.\\d\\d$"))));
    QVERIFY(shown.contains(QRegularExpression(QStringLiteral("^\\$\\d{1,3}(,\\d{3})+\\.\\d\\d$"))));
    w.putTemplate("figures.rtf", ProposalWorld::rtf(text.trimmed()));
    frmvwsurvey* view = w.preview("figures.rtf");
    QVERIFY(view);

    const QString path = m_dir.filePath("figures.pdf");
    w.dialogs().expectPrinter(true, path);
    view->ActiveBar1->clickTool("mnuprint");
    QVERIFY_ANSWERED(w.dialogs());
    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    QCOMPARE(pdf.texts(), shown);
    // The job summary keeps its plain decimal text for the programs that read it.
    QCOMPARE(w.world.settings().read(SummaryKeys::section(), "tsav1"),
             savings.box(R::TotalSavings)->text());
    QVERIFY(!w.world.settings().read(SummaryKeys::section(), "tsav1").contains('$'));
    w.closeView();
}

// No figure of the samples shows more than two decimals (the job's prices have two), and none
// has a currency sign twice.
void TestProposalFigures::samplesShowNoRawFigure() {
    JobWorld& w = *m_world;
    w.closeView(); // whatever the case before left open
    static const QRegularExpression raw(QStringLiteral("\\d\\.\\d{3,}|\\$\\s*\\$"));
    for (const char* sample : {"Sample Proposal.rtf", "Sample Cover Letter.txt"}) {
        frmvwsurvey* view = w.preview(QLatin1String(sample));
        QVERIFY(view);
        const QString merged = ProposalWorld::shown(view->Toc1->document());
        const QRegularExpressionMatch found = raw.match(merged);
        QVERIFY2(!found.hasMatch(),
                 qPrintable(merged.mid(std::max<qsizetype>(0, found.capturedStart() - 40), 80)));
        QVERIFY(merged.contains(w.c().fpcsys(0)->shownText()));
        w.closeView();
    }
}

QTEST_MAIN(TestProposalFigures)
#include "tst_proposalfigures.moc"
