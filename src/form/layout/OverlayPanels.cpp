/*
 * Builds three panels as widget trees and returns each one hidden. Controls made through
 * FormBuilder are filed in the arrays of MainWindowControls under the index passed with them,
 * while panels and single boxes go into fields of the same struct; that is how other code reaches
 * them. Each builder stores its panel first, since the page layout is created on it, and then
 * fills that layout from top to bottom. These functions connect no signals and load no values. No
 * parent is passed to the panels, so the caller has to place them in one.
 */
#include "form/layout/OverlayPanels.h"

#include "form/DataGrid.h"
#include "form/FanCheck.h"
#include "form/FindOption.h"
#include "form/FinderButton.h"
#include "form/MainWindowControls.h"
#include "form/OptBox.h"
#include "form/OptButton.h"
#include "form/SeerBox.h"
#include "form/layout/FormBuilder.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace corvalith {

namespace {
using F = FormBuilder;

// The filled background keeps the tabs underneath from showing through. Hiding the panel
// explicitly also matters later: Qt does not show an explicitly hidden child when its parent
// window is shown.
Panel* overlay(const QString& caption) {
    auto* panel = new Panel(caption);
    panel->setAutoFillBackground(true);
    panel->setVisible(false);
    return panel;
}

// The stretch comes first and takes the spare width, which pushes the widgets to the right edge in
// the order given. The row has no parent yet; the caller's addLayout takes ownership of it and
// parents its widgets.
QHBoxLayout* rightAligned(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (auto* widget : widgets)
        row->addWidget(widget);
    return row;
}
} // namespace
QWidget* OverlayPanels::jobFinder(MainWindowControls& c) {
    c.fropen = overlay(QStringLiteral("Locate By"));
    auto* page = new QVBoxLayout(c.fropen);
    auto* search = new QHBoxLayout;
    auto* by = new OptionGroup(c.fropen);
    const std::pair<int, const char*> options[] = {
        {FindOption::JobNumber, "Job#"},
        {FindOption::CustomerName, "Customer Name"},
        {FindOption::SalesConsultant, "Sales Consultant"}};
    // The caption table also fixes the order on screen, so an option added there gets its button,
    // its group membership and its place in the row from this one loop.
    for (const auto& [index, caption] : options) {
        auto* option = F::make(c.optfind, index, QString::fromLatin1(caption));
        by->add(option);
        search->addWidget(option);
    }
    // This has to follow the loop, because optfind can look up the option only after make has
    // filed it.
    c.optfind(FindOption::JobNumber)->setValue(true);
    c.txtfind = new TextBox;
    c.txtfind->setText(QStringLiteral("?"));
    // Stretch 1 gives the spare width of the row to the text box; the options and the button stay
    // at their natural size.
    search->addWidget(c.txtfind, 1);
    search->addWidget(F::make(c.vbtclose, FinderButton::Search, QStringLiteral("Search")));
    page->addLayout(search);
    c.vsffind = new Grid;
    c.vsffind->setCols(3);
    c.vsffind->setSelection(Grid::Selection::ManyRows);
    page->addWidget(c.vsffind, 1);
    // These three buttons share the vbtclose array with Search above, so the FinderButton index is
    // what tells them apart.
    page->addLayout(
        rightAligned({F::make(c.vbtclose, FinderButton::Open, QStringLiteral("Open")),
                      F::make(c.vbtclose, FinderButton::Delete, QStringLiteral("Delete")),
                      F::make(c.vbtclose, FinderButton::Close, QStringLiteral("Close"))}));
    return c.fropen;
}

QWidget* OverlayPanels::motorDefaults(MainWindowControls& c) {
    c.Frame6 = overlay(QStringLiteral("Default Motor and Fan Specifications"));
    auto* page = new QVBoxLayout(c.Frame6);
    auto* heading = new QLabel(QStringLiteral(
        "Enter desired motor specifications. Values will be used for Manual, ARI database and "
        "GAMA database calculations."));
    heading->setWordWrap(true);
    page->addWidget(heading);

    auto* parts = new QHBoxLayout;
    auto* conventional = new Panel(QStringLiteral("Conventional Motor"));
    auto* conv = new QGridLayout(conventional);
    const std::pair<int, const char*> motor[] = {{SeerBox::MotorVolts, "Volts"},
                                                 {SeerBox::MotorEfficiency, "Efficiency"},
                                                 {SeerBox::MotorPowerFactor, "Power-Factor"}};
    int row = 0;
    // Three entries take rows 0 to 2 and leave row at 3. The save button then goes to row 3 across
    // both columns, and the stretch is on row 4, where it absorbs spare height and keeps the boxes
    // at the top. A further entry moves both down by itself.
    for (const auto& [index, caption] : motor)
        F::row(conv, row++, 0, QString::fromLatin1(caption),
               F::numeric(F::make(c.fpdseer, index), -1, 0, F::NoLimit));
    conv->addLayout(rightAligned({F::make(c.vbtopt, OptButton::SaveConventionalMotor,
                                          QStringLiteral("Save as Default"))}),
                    row, 0, 1, 2);
    conv->setRowStretch(row + 1, 1);
    parts->addWidget(conventional, 1);

    auto* ecm = new Panel(QStringLiteral("ECM Motor"));
    auto* e = new QGridLayout(ecm);
    const std::pair<int, const char*> airflow[] = {
        {SeerBox::EcmCfm, "CFM"},
        {SeerBox::EcmWattsHalfInch, "Watts@.5in SP"},
        {SeerBox::EcmWattsQuarterInch, "Watts@.25in SP"}};
    int col = 0;
    // Caption and box share a column, with the caption in row 0 and the box in row 1. The column
    // advances only in the second call, after the caption has used it. The button row and the grid
    // below span three columns, so a fourth entry here needs those spans widened.
    for (const auto& [index, caption] : airflow) {
        F::label(e, 0, col, QString::fromLatin1(caption), Qt::AlignCenter);
        e->addWidget(F::numeric(F::make(c.fpdseer, index), 0, 0, F::NoLimit), 1, col++);
    }
    e->addLayout(
        rightAligned({F::make(c.vbtopt, OptButton::AddEcmMotor, QStringLiteral("Add")),
                      F::make(c.vbtopt, OptButton::UpdateEcmMotor, QStringLiteral("Update")),
                      F::make(c.vbtopt, OptButton::DeleteEcmMotor, QStringLiteral("Delete"))}),
        2, 0, 1, 3);
    auto* ecmGrid = F::make(c.vsfdata, DataGrid::EcmMotors);
    ecmGrid->setMinimumHeight(140);
    e->addWidget(ecmGrid, 3, 0, 1, 3);
    // Stretches of 1 and 2 give the ECM side, with its grid, the larger share of the spare width.
    parts->addWidget(ecm, 2);
    page->addLayout(parts, 1);

    // The fan flags are kept for the calculation; their frame is never shown.
    c.Frame15 = new Panel(QStringLiteral("Fan Settings"));
    auto* fans = new QGridLayout(c.Frame15);
    const std::pair<int, const char*> flags[] = {{FanCheck::AriHeatPump, "ARI Heat Pump"},
                                                 {FanCheck::AriAirConditioner, "ARI A/C"},
                                                 {FanCheck::GamaFurnace, "GAMA Furnace"},
                                                 {FanCheck::MfgFurnace, "MFG Furnace"},
                                                 {FanCheck::MfgHeatPump, "MFG Heat Pump"},
                                                 {FanCheck::MfgAirConditioner, "MFG A/C"},
                                                 {FanCheck::ManualFurnace, "Manual Furnace"},
                                                 {FanCheck::ManualHeatPump, "Manual Heat Pump"},
                                                 {FanCheck::ManualAirConditioner, "Manual A/C"}};
    int i = 0;
    // Fills the grid three to a row: entry 4, "MFG Heat Pump", lands in row 4 / 3 = 1, column 4 %
    // 3 = 1. Nine flags fill rows 0 to 2, so the note below starts at row 3; a tenth flag would
    // collide with it.
    for (const auto& [index, caption] : flags) {
        fans->addWidget(F::make(c.chkfan, index, QString::fromLatin1(caption)), i / 3, i % 3);
        ++i;
    }
    fans->addWidget(new QLabel(QStringLiteral("Check Box if fan operating cost is not included "
                                              "with database AFUE,SEER, KW or COP Values.")),
                    3, 0, 1, 3);
    // The explicit hide survives showing Frame6, and a hidden widget takes no room in the layout.
    // Adding the frame to the page still gives it a parent that owns it and its check boxes.
    c.Frame15->setVisible(false);
    page->addWidget(c.Frame15);
    page->addLayout(rightAligned(
        {F::make(c.vbtopt, OptButton::SaveMotorDefaults, QStringLiteral("Save as Default")),
         F::make(c.vbtopt, OptButton::CloseMotorDefaults, QStringLiteral("Close"))}));
    return c.Frame6;
}

QWidget* OverlayPanels::cfactorDefaults(MainWindowControls& c) {
    c.Frame16 = overlay(QStringLiteral("Default Cfactor setting"));
    auto* page = new QVBoxLayout(c.Frame16);
    auto* text =
        new QPlainTextEdit(QStringLiteral("A factor which is required to make the design heating \n"
                                          "load hours correlate with the effective heating load \n"
                                          "hours experienced under actual operating conditions. \n"
                                          "This is the default setting for the program, which is \n"
                                          "normally .77 "));
    text->setReadOnly(true);
    // The text keeps its own line breaks: the box is as wide and as high as its lines.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text has four line breaks and so splits into five lines. The widest one sets the width
    // and the number of lines sets the height; with both scroll bars off, a box that is too small
    // would cut text with no way to scroll to it.
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
    const QFontMetrics metrics(text->font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Frame and document margin count on both sides, plus 4 pixels to spare. With a frame of 1 and
    // a document margin of 4 this gives 2 * (1 + 4) + 4 = 14 pixels, added to the width and to the
    // height.
    const int margins = 2 * (text->frameWidth() + int(text->document()->documentMargin())) + 4;
    text->setMinimumWidth(widest + margins);
    text->setFixedHeight(int(lines.size()) * metrics.lineSpacing() + margins);
    page->addWidget(text);
    auto* boxes = new QGridLayout;
    // Both factors take two decimals between 0.5 and 1, so the .77 named in the text above fits
    // the range.
    F::row(boxes, 0, 0, QStringLiteral("Heat Loss Correction Factor"),
           F::numeric(F::make(c.fpdopt, OptBox::DefaultHeatLossCfactor), 2, 0.5, 1));
    F::row(boxes, 1, 0, QStringLiteral("Heat Gain Correction Factor"),
           F::numeric(F::make(c.fpdopt, OptBox::DefaultHeatGainCfactor), 2, 0.5, 1));
    page->addLayout(boxes);
    page->addWidget(new QLabel(QStringLiteral("Input number than click on Save as default!")));
    page->addLayout(rightAligned(
        {F::make(c.vbtopt, OptButton::SaveCfactorDefault, QStringLiteral("Save as default")),
         F::make(c.vbtopt, OptButton::CloseCfactorDefault, QStringLiteral("Close"))}));
    return c.Frame16;
}

} // namespace corvalith
