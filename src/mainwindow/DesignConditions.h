#pragma once

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// The design boxes of "Design Conditions" (fpdopt): the other-unit echoes, the start
// temperatures, the design bins and the corrected loss and gain, kept in step with every change.
class DesignConditions {
public:
    DesignConditions(MainWindowControls& controls, MainWindowState& state);

    // Connects the fpdopt value and validate events to handle().
    void connect();
    // The design box handling for box index.
    void handle(int index);
    // Sets the design heating and cooling bins from boxes 9 and 10.
    void BinInfo();

private:
    void echoesAndStartTemperatures();
    // A Celsius start temperature, once written, shows the whole °F that jobs and the
    // calculation keep, so the window shows what a save keeps.
    void showKeptStartTemperature(int index);
    void correctedLoads();

    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith
