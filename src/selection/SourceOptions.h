#pragma once

namespace corvalith {

class FailureReport;
struct FormContext;
struct MainWindowControls;

// optunit Click: the editor adapted to the data source chosen (rating boxes shown, motor
// buttons, colours), and for the two sources of converted data the offer to open the
// conversion window when the working database holds none.
class SourceOptions {
public:
    SourceOptions(const FormContext& context, FailureReport& failures);

    void optunitClick(int index);
    // The motor buttons, the GAMA reference boxes and the manual note as the set options give
    // them: the manufacturer furnaces disable the buttons, a later outdoor "Manual" enables
    // them again.
    void showSetSources();

private:
    void outdoorRatings(bool ari);
    void motorButtons(bool enabled);
    void gamaBoxes(bool shown);
    // Asks to open the conversion window when the working table holds no maker.
    void checkWorkingData(int index);
    bool hasWorkingData(int index);

    const FormContext& m_context;
    MainWindowControls& c;
    FailureReport& m_failures;
};

} // namespace corvalith
