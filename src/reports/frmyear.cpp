/*
 * Builds the savings calculator window: a notice, three tabs of the same shape and a close button.
 * The caption tables say which roles appear in each frame, and SavingsBoxes translates a role and
 * a comparison number into the control array and index of its box. The created controls are
 * gathered in m_controls, which the calculator works on, so they must exist before it resets and
 * connects them.
 */
#include "reports/frmyear.h"

#include "form/layout/FormBuilder.h"
#include "reports/SavingsBoxes.h"
#include "reports/SavingsButton.h"
#include "shell/WindowRegistry.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;
using R = SavingsRole;

// Pairs a role with the text beside its box; the order within a table is the order of the rows on
// the tab.
struct Caption {
    SavingsRole role;
    const char* text;
};

const Caption SystemData[] = {{R::FirstYearSavings, "1st Year Energy Savings"},
                              {R::Investment, "System Investment"},
                              {R::Life, "Life Expectency"},
                              {R::Inflation, "Utility Inflation Rate"}};
const Caption Financing[] = {{R::MonthlyPayment, "Monthly Payments"},
                             {R::InterestRate, "Interest Rate"},
                             {R::Term, "Loan Term Length (Months)"}};
const Caption ReturnOnInvestment[] = {
    {R::TotalSavings, "Estimated Total Savings"},
    {R::SavingsLessInvestment, "Estimated Savings less Investment"},
    {R::TotalRoi, "Total Estimated  ROI (%)"},
    {R::AnnualRoi, "Annual Estimated  ROI (%)"},
    {R::FinancedCost, "Total Financed Cost"},
    {R::TotalMonthlyPayment, "Total Monthly Payment"},
    {R::AverageMonthlySavings, "Average Monthly Savings"},
    {R::MonthlyInvestment, "Monthly Investment"}};

// The two percentages of the return frame are the boxes that get two decimals.
bool isRoiPercent(SavingsRole role) {
    return role == R::TotalRoi || role == R::AnnualRoi;
}

const char* Notice = "This software is to be used for annual cost comparison purposes only. "
                     "Operating cost may differ depending on individual or family living "
                     "styles.This software does not reflect actual operating costs.";
} // namespace

// The calculator is handed m_controls while the controls in it are still to be made. That works
// because m_controls is declared before m_calculator and so is constructed first.
frmyear::frmyear(const FormContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_calculator(m_controls, context) {
    setObjectName(QStringLiteral("frmyear"));
    setWindowTitle(QStringLiteral("Corvalith - Savings Calculator"));
    m_controls.form = this;

    auto* notice = new QLabel(QString::fromLatin1(Notice));
    notice->setWordWrap(true);
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    notice->setStyleSheet(QStringLiteral("color: red"));
    m_controls.Label1 = notice;

    m_controls.SSTab1 = new TabControl;
    const char* tabs[] = {"Comparison I", "Comparison II", "Comparison III"};
    // Comparisons count from 1, the captions and button tables from 0.
    for (int n = 1; n <= 3; ++n)
        m_controls.SSTab1->addTab(comparisonPage(n), QString::fromLatin1(tabs[n - 1]));

    auto* close = F::make(m_controls.vbtyear, SavingsButton::Close, QStringLiteral("Close"));
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    foot->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(m_controls.SSTab1, 1);
    layout->addLayout(foot);

    // The boxes start at zero, before their events are connected.
    m_calculator.reset();
    // Follows the reset, so that setting the starting values runs no handlers.
    m_calculator.connect();
    WindowRegistry::instance().add(objectName(), this);
}

// Makes the page for comparison 1, 2 or 3. The boxes of the three pages live in the same control
// arrays and are told apart only by the index that SavingsBoxes::place returns.
QWidget* frmyear::comparisonPage(int comparison) {
    auto frame = [&](const char* title, const auto& captions) {
        auto* box = new QGroupBox(QString::fromLatin1(title));
        auto* grid = new QGridLayout(box);
        int row = 0;
        for (const Caption& caption : captions) {
            const SavingsBoxes::Place place = SavingsBoxes::place(caption.role, comparison);
            QWidget* input = nullptr;
            // Money goes into a box of fpccost and other figures into one of fdsrate. The index
            // counts within the chosen array, so it means nothing without the currency flag.
            if (place.currency) {
                input = F::make(m_controls.fpccost, place.index);
            } else {
                NumberBox* number = F::make(m_controls.fdsrate, place.index);
                number->setDecimals(isRoiPercent(caption.role) ? 2 : -1);
                input = number;
            }
            input->setMinimumWidth(110);
            F::row(grid, row++, 0, QString::fromLatin1(caption.text), input);
        }
        // After the loop, row is the first unused one. Giving it the stretch keeps the boxes
        // together at the top when the frames differ in length.
        grid->setRowStretch(row, 1);
        return box;
    };

    auto* frames = new QHBoxLayout;
    frames->addWidget(frame("System Data ", SystemData));
    frames->addWidget(frame("Financing", Financing));
    frames->addWidget(frame("Return On Investment", ReturnOnInvestment));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The buttons of the tabs and the close button share one array, so the index alone tells a
    // handler both the action and the comparison: comparison 2 takes Refresh[1] and Preview[1].
    buttons->addWidget(F::make(m_controls.vbtyear, SavingsButton::Refresh[comparison - 1],
                               QStringLiteral("Refresh Data From ROI Screen")));
    buttons->addWidget(F::make(m_controls.vbtyear, SavingsButton::Preview[comparison - 1],
                               QStringLiteral("Preview Report")));

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(frames, 1);
    layout->addLayout(buttons);
    return page;
}

void frmyear::showWindow() {
    // Sized and centred on the first showing only, so later calls leave the window where the user
    // has moved it.
    if (!m_placed) {
        m_placed = true;
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    // show() does nothing to a window already visible, so raising and activating are what bring it
    // forward.
    raise();
    activateWindow();
}

} // namespace corvalith
