// The figures of a merged proposal as a consultant hands it over: printed, read back with
// poppler, each figure as the main window's box and the savings calculator's box show it;
// the shipped samples with their figures so written, the sample proposal's tables cell by
// cell and the cover letter's savings sentence.
#include "JobWorld.h"
#include "engine/SystemInputs.h"
#include "fixtures/PdfText.h"
#include "form/CostBox.h"
#include "form/FuelCombo.h"
#include "form/OptBox.h"
#include "form/RoiBox.h"
#include "form/SeerBox.h"
#include "platform/CommandBar.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

using namespace corvalith;

namespace {

// The rows of the PDF's tables: the words of a line of a page, split into cells at the
// columns' right edges (points from the page's left edge); the first cell is the row's label.
QList<QStringList> tableRows(const PdfText& pdf, const QList<double>& rightEdges) {
    QList<QStringList> rows;
    QList<std::pair<int, double>> lines; // page and top of each row
    for (const PdfText::Word& word : pdf.words) {
        qsizetype row = 0;
        while (row < lines.size() &&
               (lines[row].first != word.page || std::abs(lines[row].second - word.box.top()) > 2))
            ++row;
        if (row == lines.size()) {
            lines.append({word.page, word.box.top()});
            rows.append(QStringList(rightEdges.size()));
        }
        qsizetype cell = 0;
        while (cell + 1 < rightEdges.size() && word.box.center().x() > rightEdges[cell])
            ++cell;
        QString& text = rows[row][cell];
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
    }
    return rows;
}

// The cells of the first row of this label.
QStringList cellsOf(const QList<QStringList>& rows, const QString& label) {
    for (const QStringList& row : rows)
        if (row.first() == label)
            return row.mid(1);
    return {};
}

// Edges of the sample proposal's tables: its margin is 1080 twips, its cells end at these.
QList<double> edges(std::initializer_list<int> cellEnds) {
    QList<double> points;
    for (int twips : cellEnds)
        points << (1080 + twips) / 20.0;
    return points;
}

} // namespace

class TestProposalFigures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void printedAsTheWindowsShowThem();
    void samplesShowNoRawFigure();
    void sampleProposalTablesAsTheWindowShowsThem();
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

// The sample proposal of the four-system job, printed and read back: every cell of its rating
// and savings tables is empty or what the window's box it comes from shows. Two systems' COPs
// are worked out by the COP toggles, as a consultant gets them, and the savings calculator is
// used for the first comparison only.
void TestProposalFigures::sampleProposalTablesAsTheWindowShowsThem() {
    JobWorld& w = *m_world;
    w.closeView();
    MainWindowControls& c = w.c();
    for (int system : {1, 2}) {
        c.optsys(system)->setValue(true);
        for (int toggle : {0, 1}) {
            c.vbthp(toggle)->click(); // the COPs of capacity and kW
            c.vbthp(toggle)->click(); // and kW again, as entered
        }
    }
    w.job.calculate();
    QVERIFY_ANSWERED(w.dialogs());
    w.calculator()->calculator().clearResults(); // as a changed job leaves it
    w.calculator()->controls().vbtyear(1)->click();
    QVERIFY_ANSWERED(w.dialogs());

    frmvwsurvey* view = w.preview(QStringLiteral("Sample Proposal.rtf"));
    QVERIFY(view);
    QVERIFY_ANSWERED(w.dialogs());
    const QString path = m_dir.filePath("sample proposal.pdf");
    w.dialogs().expectPrinter(true, path);
    view->ActiveBar1->clickTool("mnuprint");
    QVERIFY_ANSWERED(w.dialogs());
    const PdfText pdf = PdfText::read(path);
    QVERIFY2(pdf.ok, qPrintable(pdf.error));
    if (const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS"); !folder.isEmpty()) {
        QFile::remove(folder + "/sample-proposal.pdf");
        QVERIFY(QFile::copy(path, folder + "/sample-proposal.pdf"));
    }
    w.closeView();

    // What each system's boxes show, each system shown in turn.
    using B = SeerBox;
    const std::pair<const char*, int> boxRows[] = {
        {"SEER", B::Seer},
        {"EER", B::Eer},
        {"Cooling capacity", B::Capacity},
        {"AFUE", B::Afue},
        {"Output, stage 1 (BTU)", B::FirstStage},
        {"Output, stage 2 (BTU)", B::SecondStage},
        {"Electric heat, stage 1 (kW)", B::FirstStageKw},
        {"Electric heat, stage 2 (kW)", B::SecondStageKw},
        {"Thermal balance point", B::ThermalBalance}};
    // COP rows: the air-source boxes, or the geothermal row that stands in the 17 F place.
    struct Cop {
        const char* label;
        int box;
        int geothermalBox; // -1: a geothermal unit shows none
        int caption;
    };
    const Cop copRows[] = {{"COP at 17 \u00b0F, low", B::LowCop17, B::LowGeoCop, 11},
                           {"COP at 47 \u00b0F, low", B::LowCop47, -1, 12},
                           {"COP at 17 \u00b0F, high", B::HighCop17, B::HighGeoCop, 15},
                           {"COP at 47 \u00b0F, high", B::HighCop47, -1, 16}};
    QMap<QString, QStringList> expected;
    int worked = 0; // COPs with more digits than their box shows
    for (int system = 0; system < 4; ++system) {
        c.optsys(system)->setValue(true);
        for (const auto& [label, box] : boxRows)
            expected[QString::fromUtf8(label)] << c.fpdseer(box)->shownText();
        const QString type = c.cmbfuel(FuelCombo::OutdoorType)->text();
        const bool geothermal = type == engine::names::ClosedLoop;
        for (const Cop& cop : copRows) {
            const NumberBox* box = c.fpdseer(cop.box);
            worked += box->text().size() > box->shownText().size() + 2;
            QString shown = box->shownText();
            if (geothermal) {
                const QString point =
                    cop.geothermalBox < 0 ? QString() : c.fpdseer(cop.geothermalBox)->shownText();
                shown = point.isEmpty() ? point
                                        : QStringLiteral("%1 at %2 \u00b0F")
                                              .arg(point, c.Label15(cop.caption)->text());
            }
            expected[QString::fromUtf8(cop.label)] << shown;
        }
        // The engine still shows 1 for "no economic balance point": no figure to merge.
        const QString economic = c.fpdseer(B::EconomicBalance)->shownText();
        expected["Economic balance point"] << (economic == "1" ? QString() : economic);
        const QString lockout = c.cmbManual->listIndex() < 0 ? QString() : c.cmbManual->text();
        expected["Manual cut-off"] << lockout;
        const QString mode = c.cmbfuel(FuelCombo::HeatPumpMode)->text();
        expected["Heat pump cut-off"]
            << (mode == engine::names::DownToEbp      ? expected["Economic balance point"].last()
                : mode == engine::names::DownToTbp    ? c.fpdseer(B::ThermalBalance)->shownText()
                : mode == engine::names::ManualCutoff ? lockout
                                                      : QString());
    }
    QVERIFY2(worked >= 4, qPrintable(QString::number(worked)));
    QVERIFY(expected["COP at 17 \u00b0F, high"].last().endsWith(" at 32 \u00b0F"));
    QVERIFY(expected["Manual cut-off"].contains("11-15"));

    const QList<QStringList> systems = tableRows(pdf, edges({2600, 4450, 6300, 8150, 10000}));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(cellsOf(systems, it.key()), it.value());

    // The savings table: the ROI tab's figures for all three, the calculator's for the first.
    const QList<QStringList> savings = tableRows(pdf, edges({3400, 5600, 7800, 10000}));
    const auto roiRow = [&](const QString& label, const std::function<NumberBox*(int)>& box) {
        QStringList shown;
        for (int n = 0; n < 3; ++n)
            shown << box(n)->shownText();
        QCOMPARE(cellsOf(savings, label), shown);
    };
    roiRow("Savings per year", [&](int n) { return c.fpccost(CostBox::Savings + n); });
    roiRow("Return on investment (%)", [&](int n) { return c.fpdroi(RoiBox::Roi + n); });
    roiRow("Payback (years)", [&](int n) { return c.fpdroi(RoiBox::Payback + n); });
    const SavingsBoxes first(w.calculator()->controls(), 1);
    using R = SavingsRole;
    const std::pair<const char*, R> calculatorRows[] = {
        {"System investment", R::Investment},
        {"Life expectancy (years)", R::Life},
        {"Utility inflation (%)", R::Inflation},
        {"Monthly payment", R::MonthlyPayment},
        {"Interest rate (%)", R::InterestRate},
        {"Loan term (months)", R::Term},
        {"Estimated total savings", R::TotalSavings},
        {"Savings less investment", R::SavingsLessInvestment},
        {"Total estimated ROI (%)", R::TotalRoi},
        {"Annual estimated ROI (%)", R::AnnualRoi},
        {"Total financed cost", R::FinancedCost},
        {"Average monthly savings", R::AverageMonthlySavings},
        {"Monthly investment", R::MonthlyInvestment}};
    for (const auto& [label, role] : calculatorRows)
        QCOMPARE(cellsOf(savings, QString::fromLatin1(label)),
                 (QStringList{first.box(role)->shownText(), QString(), QString()}));

    // The cover letter says what the first comparison saves and when it pays back.
    frmvwsurvey* letter = w.preview(QStringLiteral("Sample Cover Letter.txt"));
    QVERIFY(letter);
    const QString merged = ProposalWorld::shown(letter->Toc1->document());
    const QString sentence =
        QStringLiteral("That is a saving of %1 a year, which returns the investment of %2 in %3 "
                       "years.")
            .arg(c.fpccost(CostBox::Savings)->shownText(), first.box(R::Investment)->shownText(),
                 c.fpdroi(RoiBox::Payback)->shownText());
    QVERIFY2(merged.contains(sentence), qPrintable(merged));
    w.closeView();
}

QTEST_MAIN(TestProposalFigures)
#include "tst_proposalfigures.moc"
