#pragma once

namespace corvalith {

struct MainWindowControls;

// A horsepower or an air flow picked in a blower motor frame: the watts of the same cycle.
class BlowerChoices {
public:
    explicit BlowerChoices(MainWindowControls& controls) : c(controls) {}

    // The horsepower combos 0, 12, 13, 16 and the air-flow combos 2, 17, 18, 19.
    static bool isChoice(int index);
    // A conventional motor's watts by MotorCalc on the motor defaults; when they multiply to 0
    // the watts read "0" and the failure (naming the zero default) goes on to the caller. A
    // high-efficiency motor's watts are the entry at the air flow's list position, where the
    // watts list has one.
    void pick(int index);

private:
    void horsepower(int hpCombo, int wattsCombo);
    void airFlow(int cfmCombo, int wattsCombo);

    MainWindowControls& c;
};

} // namespace corvalith
