/*
 * Copies the main window's texts into a report's labels and fields, found by name in the page
 * header and then in the detail. The names must already be in the layout, so both flags have to
 * match the blocks that report was built with. It reads the boxes anew on each call and keeps no
 * texts between calls.
 */
#include "reports/ReportFrameFill.h"

#include "form/CostBox.h"
#include "form/CustomerBox.h"
#include "form/MainWindowControls.h"
#include "form/OptBox.h"
#include "form/StationCombo.h"
#include "platform/report/Report.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "reports/CompanyBox.h"

namespace corvalith {

namespace {
// An empty part keeps its blanks: without a state, four blanks stand between city and zip.
QString cityLine(const QString& city, const QString& state, const QString& zip) {
    return city + QStringLiteral("  ") + state + QStringLiteral("  ") + zip;
}
} // namespace

void ReportFrameFill::fill(Report& report, bool consultantAndPhone, bool designConditions) const {
    const MainWindowControls& c = m_inputs.controls;
    ReportSection& header = report.pageHeader();
    auto set = [&header](const char* name, const QString& text) {
        header.label(QString::fromLatin1(name)).setCaption(text);
    };
    set("lbldate", c.fpddate->text());
    set("Label34", c.txtcust(CustomerBox::JobNumber)->text());
    // Fetched once per fill, so the company lines come from one reading. An entry past the end of
    // the list gives an empty text through value().
    const QStringList company = m_inputs.companyBlock();
    if (consultantAndPhone) {
        set("lbleng", c.txtcust(CustomerBox::SalesConsultant)->text());
        set("lblproposal", company.value(CompanyBox::Phone));
    }
    set("Label28", cityLine(company.value(CompanyBox::City), company.value(CompanyBox::State),
                            company.value(CompanyBox::Zip)));
    set("Label27", company.value(CompanyBox::Address));
    set("Label26", company.value(CompanyBox::Name));
    set("Label37", c.txtcust(CustomerBox::Name)->text());
    set("Label38", c.txtcust(CustomerBox::Address)->text());
    set("Label39", c.txtcust(CustomerBox::Address2)->text());
    set("Label40",
        cityLine(c.txtcust(CustomerBox::City)->text(), c.txtcust(CustomerBox::State)->text(),
                 c.txtcust(CustomerBox::Zip)->text()));
    set("Label41", c.txtcust(CustomerBox::HomePhone)->text());
    set("Label42", c.txtcust(CustomerBox::WorkPhone)->text());
    // Must come before any lookup in the detail, since a report without the design conditions
    // block has none of these names.
    if (!designConditions)
        return;

    ReportSection& detail = report.detail();
    auto put = [&detail](const char* name, const QString& text) {
        detail.label(QString::fromLatin1(name)).setCaption(text);
    };
    // City and state only, with two blanks between them even if one is empty.
    put("Label14", c.cmbbindata(StationCombo::City)->text() + QStringLiteral("  ") +
                       c.cmbbindata(StationCombo::State)->text());
    put("Label10", c.fpdopt(OptBox::HeatLossCorrected)->text());
    put("Label11", c.fpdopt(OptBox::HeatGainCorrected)->text());
    put("Label12", c.fpdopt(OptBox::CoolingDesign)->text());
    put("Label13", c.fpdopt(OptBox::HeatingDesign)->text());
    // The prices stand in fields rather than labels, so they need the other lookup; the layout
    // gives those fields a currency format.
    auto price = [&detail](const char* name, const QString& text) {
        detail.field(QString::fromLatin1(name)).setText(text);
    };
    // The field numbers follow the layout's names, not their position: Field26, the heat pump
    // price, stands under the summer electricity price in Field19.
    price("Field18", c.fpccost(CostBox::WinterElectric)->text());
    price("Field19", c.fpccost(CostBox::SummerElectric)->text());
    price("Field21", c.fpccost(CostBox::NaturalGas)->text());
    price("Field24", c.fpccost(CostBox::Propane)->text());
    price("Field25", c.fpccost(CostBox::FuelOil)->text());
    price("Field26", c.fpccost(CostBox::HeatPumpElectric)->text());
}

} // namespace corvalith
