/*
 * Gives the indexes of one button array readable names, so that code handling a click can state a
 * purpose and not a bare number.
 */
#pragma once

namespace corvalith {

// The vbtopt command buttons of the main window by what they do.
struct OptButton {
    // Unscoped with an int base, so an entry passes directly as an int index: Calculate reaches
    // vbtoptClick as 5.
    enum Index : int {
        SaveCustomer = 2,
        DeleteCustomer = 3,
        Calculate = 5,
        SaveCfactorDefault = 6,
        CloseCfactorDefault = 7,
        SaveMotorDefaults = 8,
        SelectUtilityCost = 9,
        SetAsDefault = 11,
        HighEfficiencyMotor = 12,
        ConventionalMotor = 14,
        CloseMotorDefaults = 16,
        SaveConventionalMotor = 19,
        AddEcmMotor = 21,
        DeleteEcmMotor = 22,
        UpdateEcmMotor = 23,

        // The outdoor and indoor sets have no constant offset: copy goes from 20 to 34, search
        // from 24 to 27.
        CopyOutdoor = 20,
        PasteOutdoor = 15,
        SearchOutdoor = 24,
        CloseOutdoorSearch = 25,
        RefreshOutdoor = 26,
        RefreshOutdoorRebates = 30,
        OutdoorRebateEditor = 31, // "..."

        CopyIndoor = 34,
        PasteIndoor = 35,
        SearchIndoor = 27,
        CloseIndoorSearch = 28,
        RefreshIndoor = 29,
        RefreshIndoorRebates = 32,
        IndoorRebateEditor = 33, // "..."
    };
};

} // namespace corvalith
