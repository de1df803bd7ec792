#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/CurrencyBox.h"
#include "platform/NumberBox.h"
#include "platform/TabControl.h"

#include <QLabel>

namespace corvalith {

// The savings calculator's controls by the names and indexes its procedures use.
struct SavingsCalculatorControls {
    QWidget* form = nullptr;
    QLabel* Label1 = nullptr; // the notice above the tabs
    TabControl* SSTab1 = nullptr;
    ControlArray<CurrencyBox> fpccost; // 0 to 26
    ControlArray<NumberBox> fdsrate;   // 0 to 17
    ControlArray<CommandButton> vbtyear;
};

} // namespace corvalith
