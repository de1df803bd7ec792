#pragma once

#include <initializer_list>

namespace corvalith {

class Row;
struct MainWindowControls;

// Fandata and ARIFandata: the blower lists of both motor frames from a picked manufacturer
// furnace record, and the cooling-cycle watts from a picked outdoor unit's record.
class BlowerData {
public:
    explicit BlowerData(MainWindowControls& controls);

    // A record of table furn: fan "v" is a variable-speed blower with watts by cooling size.
    void Fandata(const Row& furnace);
    // A record of aircond or heatpumph; nothing unless "Use ARI/MFG Cont. Fan Watts" is ticked.
    void ARIFandata(const Row& outdoor);

private:
    void empty(std::initializer_list<int> combos);
    void variableSpeedFurnace(const Row& furnace, bool ariWatts);

    MainWindowControls& c;
};

} // namespace corvalith
