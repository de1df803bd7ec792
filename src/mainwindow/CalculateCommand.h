#pragma once

#include <memory>

class QWidget;

namespace corvalith {

class CalculationDriver;
class ResultsFollowInputs;
class Error;
struct FormContext;
struct MainWindowControls;
struct MainWindowState;
class SystemSlot;

// The "Calculate" command (vbtopt(OptButton::Calculate)) and the calculation of the shown system:
// CalcClick, the fuel rate fill and the run-hour boxes of "Bin Analysis".
class CalculateCommand {
public:
    CalculateCommand(const FormContext& context, CalculationDriver& driver);
    ~CalculateCommand();

    // The command's action: every system in turn, the comparisons and the summary panel. True when
    // it ran, to its end or to a system it stopped at (its message has been shown), so the
    // command's epilogue follows: the job summary and the cost charts then describe the systems
    // worked out. False when it was refused before any system was worked out.
    bool run();
    // The "ROI" tab's "Calculate" has shown its figures.
    void comparisonsCalculated();
    // A job Open has ended: the figures it shows go with the inputs it wrote.
    void jobShown();
    // The program has rewritten inputs: a paste, the temperature unit switch.
    void inputsRewritten();
    // Results follow every input control under the window.
    void watchInputs(QWidget& window);

    void CalcClick();
    // A system's column of the fuel rate table from the fuel type and the rate boxes.
    void fillFuelRates(SystemSlot system);
    // The four run-hour boxes from the system chosen on gridTab.
    void showRunHours();

    // The message and icon a failure inside the calculation is shown with.
    static void showFailure(const Error& error);

private:
    void calculateAll();

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
    CalculationDriver& m_driver;
    std::unique_ptr<ResultsFollowInputs> m_results;
};

} // namespace corvalith
