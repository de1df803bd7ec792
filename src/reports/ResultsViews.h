#pragma once

#include <functional>

namespace corvalith {

struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// The "Graphs" and "ROI" tabs' view and print buttons (vbt1 other than "Calculate" and the
// savings calculator) and the chart-turning buttons vaBtn1.
class ResultsViews {
public:
    // calcCost redraws the cost charts.
    ResultsViews(const FormContext& context, std::function<void()> calcCost);

    // A failure shows "Error # ..." and ends the click.
    void vbt1Click(int index);
    // "U", "D", "L", "R": the first shown of the cost charts turned by 5 degrees.
    void vaBtn1Click(int index);

private:
    void run(int index);
    void showOnly(int chart);
    void roiChartButton();
    void heatLoss();
    void operatingHours();
    void hoursPerBin();

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
    std::function<void()> m_calcCost;
};

} // namespace corvalith
