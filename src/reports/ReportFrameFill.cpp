#include "reports/ReportFrameFill.h"

#include "form/MainWindowControls.h"
#include "platform/report/Report.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"

namespace corvalith {

namespace {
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
    set("Label34", c.txtcust(10)->text());
    const QStringList company = m_inputs.companyBlock();
    if (consultantAndPhone) {
        set("lbleng", c.txtcust(11)->text());
        set("lblproposal", company.value(6));
    }
    set("Label28", cityLine(company.value(3), company.value(4), company.value(5)));
    set("Label27", company.value(1));
    set("Label26", company.value(0));
    set("Label37", c.txtcust(0)->text());
    set("Label38", c.txtcust(1)->text());
    set("Label39", c.txtcust(2)->text());
    set("Label40", cityLine(c.txtcust(3)->text(), c.txtcust(4)->text(), c.txtcust(5)->text()));
    set("Label41", c.txtcust(6)->text());
    set("Label42", c.txtcust(7)->text());
    if (!designConditions)
        return;

    ReportSection& detail = report.detail();
    auto put = [&detail](const char* name, const QString& text) {
        detail.label(QString::fromLatin1(name)).setCaption(text);
    };
    put("Label14", c.cmbbindata(0)->text() + QStringLiteral("  ") + c.cmbbindata(1)->text());
    put("Label10", c.fpdopt(0)->text());
    put("Label11", c.fpdopt(1)->text());
    put("Label12", c.fpdopt(10)->text());
    put("Label13", c.fpdopt(9)->text());
    auto price = [&detail](const char* name, const QString& text) {
        detail.field(QString::fromLatin1(name)).setText(text);
    };
    price("Field18", c.fpccost(16)->text());
    price("Field19", c.fpccost(0)->text());
    price("Field21", c.fpccost(1)->text());
    price("Field24", c.fpccost(2)->text());
    price("Field25", c.fpccost(3)->text());
    price("Field26", c.fpccost(11)->text());
}

} // namespace corvalith
