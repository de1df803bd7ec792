/*
 * Fits the editor to the data source option that was clicked. optunitClick picks the case and runs
 * it inside the failure handler, while small helpers show, hide or enable the widgets that several
 * sources share. For the two converted sources the check for working data comes last, so the
 * layout is already set when the question appears. showSetSources derives buttons, boxes and note
 * from the options already set, without emptying a box or opening a database.
 */
#include "selection/SourceOptions.h"

#include "data/DataFolderDatabases.h"
#include "form/CaptionLabel.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "form/ReferenceWindows.h"
#include "form/SeerBox.h"
#include "form/UnitOption.h"
#include "platform/Dialogs.h"
#include "selection/FailureReport.h"

#include <QGuiApplication>
#include <QPalette>

namespace corvalith {

namespace {

// The value in the note has blue in its high byte and red in its low one: FFFFC0 is blue FF, green
// FF, red C0, which turns into C0, FF, FF in the order QColor takes.
const QColor AriSeer(0xC0, 0xFF, 0xFF); // &H00FFFFC0
const QColor White(0xFF, 0xFF, 0xFF);
const QColor LightGrey(0xC0, 0xC0, 0xC0);

// The palette is read at each call, so a changed palette shows at the next click.
QColor windowBackground() {
    return QGuiApplication::palette().color(QPalette::Base);
}

// Every table that holds converted ARI data counts, heat pumps and geothermal units too; the
// columns are named with their table, so a missing one fails.
const char* const AriData = "SELECT EXISTS (SELECT \"ari\".\"mfg\" FROM \"ari\") OR "
                            "EXISTS (SELECT \"arihp\".\"mfg\" FROM \"arihp\") OR "
                            "EXISTS (SELECT \"geodata\".\"manu\" FROM \"geodata\")";
// EXISTS gives 1 or 0 whatever the number of rows, so the answer can be read as one integer.
const char* const GamaData = "SELECT EXISTS (SELECT \"furn\".\"mfg\" FROM \"furn\")";

} // namespace

SourceOptions::SourceOptions(const FormContext& context, FailureReport& failures)
    : m_context(context), c(context.controls), m_failures(failures) {}

void SourceOptions::optunitClick(int index) {
    m_failures.handle(QStringLiteral("optunit Click"), [&] {
        switch (index) {
        case UnitOption::OutdoorAri:
            c.fpdseer(SeerBox::Seer)->setBackColor(AriSeer);
            c.fpdseer(SeerBox::Eer)->clear();
            motorButtons(true);
            outdoorRatings(true);
            c.fpdseer(SeerBox::Eer)->setBackColor(White);
            checkWorkingData(index);
            break;
        // This source leaves the motor buttons, the SEER colour and the text in the EER box as
        // they were.
        case UnitOption::OutdoorMfg:
            outdoorRatings(false);
            c.fpdseer(SeerBox::Eer)->setBackColor(LightGrey);
            break;
        // The one source that disables the motor buttons; each other indoor source enables them
        // again.
        case UnitOption::IndoorMfg:
            c.Label38->setVisible(false);
            motorButtons(false);
            gamaBoxes(false);
            break;
        case UnitOption::IndoorGama:
            c.Label38->setVisible(false);
            motorButtons(true);
            gamaBoxes(true);
            checkWorkingData(index);
            break;
        // outdoorRatings is not used here, because it would show the capacity box that this source
        // hides. Of the three ratings only EER stays visible.
        case UnitOption::OutdoorManual:
            c.fpdseer(SeerBox::Seer)->setBackColor(windowBackground());
            c.fpdseer(SeerBox::Eer)->clear();
            motorButtons(true);
            c.fpdseer(SeerBox::Capacity)->setVisible(false);
            c.Label15(CaptionLabel::Capacity)->setVisible(false);
            c.fpdseer(SeerBox::Eer)->setVisible(true);
            c.Label15(CaptionLabel::Eer)->setVisible(true);
            c.fpdseer(SeerBox::AriRef)->setVisible(false);
            c.Label15(CaptionLabel::AriRef)->setVisible(false);
            break;
        case UnitOption::IndoorManual:
            c.Label38->setVisible(true);
            motorButtons(true);
            gamaBoxes(false);
            c.fpbMod->setValue(0);
            break;
        default:
            break;
        }
    });
}

// "ARI/MFG Data" shows capacity, EER and the reference; "MFG Data" the first two.
void SourceOptions::outdoorRatings(bool ari) {
    // The manual source may have hidden these boxes, so capacity and EER are shown again for both
    // values of ari.
    c.fpdseer(SeerBox::Capacity)->setVisible(true);
    c.Label15(CaptionLabel::Capacity)->setText(QStringLiteral("BTUH"));
    c.Label15(CaptionLabel::Capacity)->setVisible(true);
    c.fpdseer(SeerBox::Eer)->setVisible(true);
    c.Label15(CaptionLabel::Eer)->setVisible(true);
    c.fpdseer(SeerBox::AriRef)->setVisible(ari);
    c.Label15(CaptionLabel::AriRef)->setText(QStringLiteral("ARI Ref."));
    c.Label15(CaptionLabel::AriRef)->setVisible(ari);
    c.Label15(CaptionLabel::Eer)->setText(QStringLiteral("EER"));
}

void SourceOptions::showSetSources() {
    // With IndoorMfg set, the buttons are enabled only if OutdoorManual is set too. Without
    // IndoorMfg they are enabled whatever the outdoor option is.
    motorButtons(c.optunit(UnitOption::OutdoorManual)->value() ||
                 !c.optunit(UnitOption::IndoorMfg)->value());
    const bool gama = c.optunit(UnitOption::IndoorGama)->value();
    const bool manual = c.optunit(UnitOption::IndoorManual)->value();
    // With no indoor option set, the note and the GAMA boxes stay as they are.
    if (gama || manual || c.optunit(UnitOption::IndoorMfg)->value()) {
        c.Label38->setVisible(manual);
        gamaBoxes(gama);
    }
}

void SourceOptions::motorButtons(bool enabled) {
    c.vbtopt(OptButton::HighEfficiencyMotor)->setEnabled(enabled);
    c.vbtopt(OptButton::ConventionalMotor)->setEnabled(enabled);
}

void SourceOptions::gamaBoxes(bool shown) {
    c.fpdseer(SeerBox::GamaRef)->setVisible(shown);
    c.fpdseer(SeerBox::Tier)->setVisible(shown);
    c.Label15(CaptionLabel::GamaRef)->setVisible(shown);
    c.Label15(CaptionLabel::Tier)->setVisible(shown);
}

// An index other than OutdoorAri counts as GAMA, so a new caller must pass one of the two
// converted sources. For ARI, one row in one of the three tables is enough for true.
bool SourceOptions::hasWorkingData(int index) {
    const bool ari = index == UnitOption::OutdoorAri;
    Database db =
        m_context.databases.open(ari ? QStringLiteral("data1.mdb") : QStringLiteral("gasdata.mdb"),
                                 Database::Mode::ReadOnly);
    return db.firstRow(QLatin1String(ari ? AriData : GamaData)).value(0).toInt() != 0;
}

void SourceOptions::checkWorkingData(int index) {
    if (hasWorkingData(index))
        return;
    const QString kind =
        index == UnitOption::OutdoorAri ? QStringLiteral("ARI") : QStringLiteral("GAMA");
    const MessageAnswer answer = Dialogs::instance().message(
        QStringLiteral("You do not appear to have any %1 data imported to the working "
                       "database.\nWould you like to open the conversion screen so you can do "
                       "this?")
            .arg(kind),
        MessageButtons::YesNo, MessageIcon::Question);
    // Another answer than Yes leaves the chosen source selected and its layout in place.
    if (answer != MessageAnswer::Yes)
        return;
    m_context.referenceWindows().frmari1(index == UnitOption::OutdoorAri
                                             ? ReferenceWindows::Conversion::Ari
                                             : ReferenceWindows::Conversion::Gama);
}

} // namespace corvalith
