#pragma once

namespace corvalith {

// The Label15 captions of the main window by the box or row they name; each is shown, hidden or
// recaptioned with what it names.
struct CaptionLabel {
    enum Index : int {
        // The system editor's rating boxes.
        Capacity = 8, // "BTUH"
        Eer = 18,
        AriRef = 19,
        GamaRef = 20,
        Tier = 21,
        HeatPumpMode = 17,

        // The rating rows of the heat-pump tabs; the first of each reads the water temperature
        // of a geothermal unit's one rating.
        LowAt17 = 11,
        LowAt47 = 12,
        HighAt17 = 15,
        HighAt47 = 16,

        // The outdoor search panel's ranges and rebate criteria; "HSPF" reads "COP" for a
        // geothermal type.
        SearchSeer = 36,
        SearchSeerTo = 24, // "to"
        SearchHspf = 38,
        SearchHspfTo = 26, // "to"
        RebateHspf = 43,
    };
};

} // namespace corvalith
