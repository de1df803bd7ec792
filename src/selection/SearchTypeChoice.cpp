/*
 * Turns a click on an outdoor search type into a filled search panel. opttypeClick takes each of
 * the four types through the same order: visible ranges first, starting criteria where the type
 * has them, then both maker lists, then the type's own search, and the rebates last. The object
 * keeps no record of the choice; what it changes itself lives in the widgets, and the searches go
 * through the selection procedures of the context.
 */
#include "selection/SearchTypeChoice.h"

#include "data/DataFolderDatabases.h"
#include "form/CaptionLabel.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MakerLists.h"
#include "form/SearchTypeOption.h"
#include "form/SeerBox.h"
#include "form/SelectionProcedures.h"
#include "selection/SearchTable.h"

namespace corvalith {

SearchTypeChoice::SearchTypeChoice(const FormContext& context)
    : m_context(context), c(context.controls) {}

// A null caption leaves the second label's text alone, which suits a type that hides that pair
// anyway.
void SearchTypeChoice::showRanges(bool seer, bool second, const char* secondCaption) {
    for (QWidget* widget : {static_cast<QWidget*>(c.fpdseer(SeerBox::SearchSeerFrom)),
                            static_cast<QWidget*>(c.fpdseer(SeerBox::SearchSeerTo)),
                            static_cast<QWidget*>(c.Label15(CaptionLabel::SearchSeer)),
                            static_cast<QWidget*>(c.Label15(CaptionLabel::SearchSeerTo))})
        widget->setVisible(seer);
    for (QWidget* widget : {static_cast<QWidget*>(c.fpdseer(SeerBox::SearchHspfFrom)),
                            static_cast<QWidget*>(c.fpdseer(SeerBox::SearchHspfTo)),
                            static_cast<QWidget*>(c.Label15(CaptionLabel::SearchHspf)),
                            static_cast<QWidget*>(c.Label15(CaptionLabel::SearchHspfTo))})
        widget->setVisible(second);
    if (secondCaption)
        c.Label15(CaptionLabel::SearchHspf)->setText(QLatin1String(secondCaption));
}

// The first pair fills the second range, HSPF or COP by type, and the other pair the EER range. A
// heat pump gets 8 to 10 and 11 to 13. The SEER boxes are not written.
void SearchTypeChoice::criteria(const char* low, const char* high, const char* eerLow,
                                const char* eerHigh) {
    c.fpdseer(SeerBox::SearchHspfFrom)->setText(QLatin1String(low));
    c.fpdseer(SeerBox::SearchHspfTo)->setText(QLatin1String(high));
    c.fpdseer(SeerBox::SearchEerFrom)->setText(QLatin1String(eerLow));
    c.fpdseer(SeerBox::SearchEerTo)->setText(QLatin1String(eerHigh));
}

void SearchTypeChoice::showGeothermal() {
    showRanges(false, true, "COP");
    criteria("3", "5", "16", "30");
}

void SearchTypeChoice::makers(SearchKind kind) {
    const SearchTable& table = SearchTable::of(kind);
    // The quoted name goes into both places of the query, so the rows are sorted by the same
    // column that DISTINCT reduces.
    const QString maker =
        QStringLiteral("\"%1\".\"%2\"").arg(QLatin1String(table.table), QLatin1String(table.maker));
    QStringList makers;
    {
        // The inner block ends the database object before the lists are refilled; the names
        // outlive it in makers.
        Database db = m_context.databases.open(QLatin1String(table.file), Database::Mode::ReadOnly);
        for (const Row& row : db.rows(QStringLiteral("SELECT DISTINCT %1 FROM \"%2\" ORDER BY %1")
                                          .arg(maker, QLatin1String(table.table))))
            makers << row.text(0);
    }
    MakerLists::refill(*c.cmbfuel(FuelCombo::OutdoorSearchMaker), makers);
    MakerLists::refill(*c.cmbfuel(FuelCombo::OutdoorRebateMaker), makers);
}

void SearchTypeChoice::opttypeClick(int index) {
    // The test relies on AirConditioner being the lowest option value and GeoClosed the highest.
    // An index outside them returns before the rebates are touched.
    if (index < SearchTypeOption::AirConditioner || index > SearchTypeOption::GeoClosed)
        return;
    SelectionProcedures& selection = m_context.selection();
    switch (index) {
    case SearchTypeOption::AirConditioner:
        showRanges(true, false, nullptr);
        makers(SearchKind::AirConditioner);
        selection.PopSearchAC();
        break;
    case SearchTypeOption::HeatPump:
        showRanges(true, true, "HSPF");
        criteria("8", "10", "11", "13");
        makers(SearchKind::HeatPump);
        selection.PopSearchHP();
        break;
    case SearchTypeOption::GeoOpen:
        showGeothermal();
        makers(SearchKind::GeoOpen);
        selection.PopSearchGeoOpen();
        break;
    case SearchTypeOption::GeoClosed:
        showGeothermal();
        makers(SearchKind::GeoClosed);
        selection.PopSearchGeoClosed();
        break;
    }
    selection.PopRebates();
}

} // namespace corvalith
