#pragma once

#include <QtGlobal>
#include <optional>

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;
class DataFolderDatabases;

// "High Efficiency  Motor" (vbtopt 12) and "Conventional Motor" (vbtopt 14) of the tab "Indoor
// Fan Type": the shown system's blower type (field 66) and its motor frame with defaults.
class FanTypeButtons {
public:
    FanTypeButtons(MainWindowControls& controls, MainWindowState& state,
                   DataFolderDatabases& databases);

    void HighEfficiencyMotor();
    void ConventionalMotor();

    // The design air flow of a design heat gain: whole part of gain / 12000 x 400 (Error 6
    // beyond 16 bits).
    static qint16 designCfm(double heatGain);
    // The ECM row's CFM of a design air flow; none below 1 or above 6000.
    static std::optional<int> ecmBandCfm(int designCfm);
    // Whole tons of a cooling capacity in BTU per hour, halves to even (30000 gives 2).
    static int coolingTons(double capacity);

private:
    // False when the user kept a type that GAMA data chose.
    bool mayChange();
    void setBlowerType(const QString& type);
    // The blower watts (pe) of the indoor GAMA furnace chosen by maker and model, if found.
    std::optional<QString> gamaFurnaceWatts();
    bool gamaChosen() const;

    MainWindowControls& c;
    MainWindowState& s;
    DataFolderDatabases& m_databases;
};

} // namespace corvalith
