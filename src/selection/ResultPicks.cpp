#include "selection/ResultPicks.h"

#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/SelectionProcedures.h"
#include "selection/FurnaceFigures.h"
#include "selection/RecordField.h"
#include "selection/RecordSteps.h"

#include <QScopeGuard>
#include <optional>

namespace corvalith {

namespace {

constexpr int EfficiencyTab = 0;
constexpr int RebateTab = 1;
constexpr int HighEfficiencyMotor = 12;
constexpr int ConventionalMotor = 14;

// The outdoor unit type of a search type, by its option or by the kind code of the program.
std::optional<QString> typeOf(const MainWindowControls& c) {
    static const char* const types[] = {"Air Conditioner", "Air to Air Heat Pump",
                                        "Ground Water Geothermal/Open Loop",
                                        "Ground Loop Geothermal/Closed Loop"};
    const int tab = c.SSTab4->currentTab();
    if (tab == EfficiencyTab) {
        for (int i = 0; i < 4; ++i)
            if (c.opttype(i)->value())
                return QLatin1String(types[i]);
        return std::nullopt;
    }
    if (tab == RebateTab) {
        static const char* const codes[] = {"AC", "HP", "GeoO", "GeoC"};
        const QString code = c.txtShow(4)->text();
        for (int i = 0; i < 4; ++i)
            if (code == QLatin1String(codes[i]))
                return QLatin1String(types[i]);
    }
    return std::nullopt;
}

} // namespace

ResultPicks::ResultPicks(const FormContext& context)
    : m_context(context), c(context.controls), s(context.state), m_queries(context.databases) {}

void ResultPicks::vsflexunitClick(int index) {
    const Grid& grid = *c.vsflexunit(index);
    const int row = grid.row();
    // A caption is never taken as a model.
    if (row < 1 || row >= grid.rows())
        return;
    if (index == 0)
        outdoor(grid, row);
    else if (index == 1)
        furnace(grid, row);
}

void ResultPicks::outdoor(const Grid& grid, int row) {
    c.cmbfuel(9)->clear();
    c.cmbfuel(11)->clear();
    const std::optional<QString> type = typeOf(c);
    if (!type)
        return;
    const bool efficiencies = c.SSTab4->currentTab() == EfficiencyTab;
    const QString maker = c.cmbfuel(efficiencies ? 5 : 28)->text();
    c.cmbfuel(8)->setText(*type);
    c.cmbfuel(9)->setText(grid.text(row, 0));
    c.cmbfuel(10)->setText(maker);
    c.cmbfuel(11)->setText(grid.text(row, 1));
    c.optunit(8)->setValue(true);
    m_context.selection().ExistingCase11();
}

void ResultPicks::furnace(const Grid& grid, int row) {
    c.cmbfuel(15)->clear();
    c.cmbfuel(14)->clear();
    c.optunit(11)->setValue(true);
    RecordSteps boxes(c, s);
    const QString model = grid.text(row, 0);
    c.cmbfuel(14)->setText(model);
    boxes.write(22, grid.text(row, 1));
    boxes.write(5, grid.text(row, 3));
    boxes.write(21, grid.text(row, 4));
    boxes.write(8, grid.text(row, 5));
    const bool efficiencies = c.SSTab5->currentTab() == EfficiencyTab;
    const QString maker = c.cmbfuel(efficiencies ? 6 : 30)->text();
    const QString fuel = c.cmbfuel(efficiencies ? 26 : 29)->text();
    gamaFigures(maker, model);
    c.cmbfuel(15)->setText(maker);
    c.cmbfuel(7)->setText(fuel);
    m_context.selection().ExistingCase14();
}

// The tier and the blower motor of the GAMA record, the motor pressed by the program.
void ResultPicks::gamaFigures(const QString& maker, const QString& model) {
    const std::optional<Row> record = m_queries.record(FurnaceSource::Gama, maker, model);
    if (!record)
        return;
    const RecordField f(*record, "furn");
    RecordSteps(c, s).write(6, FurnaceFigures::afueTier(f.numberOrZero(QStringLiteral("afue"))));
    const QString eae = f.formatted(QStringLiteral("eae"));
    const QString ef = f.formatted(QStringLiteral("ef"));
    s.FanTypeSetByProgram = true;
    const auto cleared = qScopeGuard([this] { s.FanTypeSetByProgram = false; });
    m_context.main().vbtoptClick(FurnaceFigures::GAMAIsVar(eae, ef) ? HighEfficiencyMotor
                                                                    : ConventionalMotor);
}

} // namespace corvalith
