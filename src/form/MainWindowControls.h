#pragma once

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandBar.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/CurrencyBox.h"
#include "platform/DateBox.h"
#include "platform/Grid.h"
#include "platform/NumberBox.h"
#include "platform/OptionButton.h"
#include "platform/OptionGroup.h"
#include "platform/Panel.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "platform/YesNoBox.h"
#include "platform/chart/Chart.h"

#include <QLabel>

namespace corvalith {

class UtilityList;

// Every control of the main window, by the names and indexes the rest of the program uses.
// The tab and panel builders create the controls and enter them here; nothing here owns them
// (Qt's parent chain does).
struct MainWindowControls {
    // Input boxes.
    ControlArray<NumberBox> fpdseer; // system editor, search panels, motor panel
    ControlArray<NumberBox> fpdopt;  // design conditions, BTU values, run hours
    ControlArray<CurrencyBox> fpccost;
    ControlArray<CurrencyBox> fpcsys;
    ControlArray<NumberBox> fpdroi;
    ControlArray<TextBox> txtcust;
    ControlArray<TextBox> txtShow;
    ControlArray<TextBox> Text4;
    ControlArray<TextBox> fptShow;
    DateBox* fpddate = nullptr;
    NumberBox* fpdfont = nullptr;
    YesNoBox* fpbMod = nullptr;
    TextBox* Text2 = nullptr;
    TextBox* Text3 = nullptr;
    TextBox* txtfind = nullptr;

    // Lists.
    ControlArray<ComboBox> cmbfuel;
    ControlArray<ComboBox> cmbbindata;
    ControlArray<ComboBox> cmbcpr;
    ComboBox* cmbManual = nullptr;
    UtilityList* lstutility = nullptr;

    // Options and check boxes; each option array is one group.
    ControlArray<OptionButton> optsys;
    ControlArray<OptionButton> optunit; // 8 to 13; outdoor and indoor groups
    ControlArray<OptionButton> opttype;
    ControlArray<OptionButton> optTemp;
    ControlArray<OptionButton> optGas;
    ControlArray<OptionButton> optLiquid;
    ControlArray<OptionButton> optcomp;
    ControlArray<OptionButton> optdata;
    ControlArray<OptionButton> optfind;
    ControlArray<CheckBox> chkdata;
    ControlArray<CheckBox> chkari;
    ControlArray<CheckBox> chkfan;
    CheckBox* chkHPKW = nullptr;

    // Buttons.
    ControlArray<CommandButton> vbtopt;
    ControlArray<CommandButton> vbt1;
    ControlArray<CommandButton> vbtgrd;
    ControlArray<CommandButton> vbthp;
    ControlArray<CommandButton> vbtHelp;
    ControlArray<CommandButton> vbtloc;
    ControlArray<CommandButton> vbtclose;
    ControlArray<CommandButton> vaBtn1;

    // Grids and charts.
    ControlArray<Grid> vsfdata; // 1 to 13
    ControlArray<Grid> vsflexunit;
    Grid* vsffind = nullptr;
    ControlArray<Chart> MSChart1; // ResultChart

    // Tabs.
    TabControl* SSTab1 = nullptr; // the six main tabs
    TabControl* SSTab2 = nullptr; // system editor
    TabControl* SSTab3 = nullptr; // heat-pump ratings "Low", "High"
    TabControl* SSTab4 = nullptr; // outdoor search
    TabControl* SSTab5 = nullptr; // indoor search
    TabControl* gridTab = nullptr;

    // Frames and panels.
    Panel* Frame1 = nullptr;    // "Current System"
    Panel* Frame2 = nullptr;    // "Customer Information"
    Panel* Frame3 = nullptr;    // "Fuel Costs/BTU Value"
    Panel* Frame5 = nullptr;    // "Design Conditions"
    Panel* Frame6 = nullptr;    // "Default Motor and Fan Specifications" (over the tabs)
    ControlArray<Panel> Frame8; // "Comparisons"
    Panel* Frame10 = nullptr;   // "High Efficiency Motor"
    Panel* Frame11 = nullptr;   // "Conventional  Motor"
    Panel* Frame15 = nullptr;   // "Fan Settings", never shown
    Panel* Frame16 = nullptr;   // "Default Cfactor setting" (over the tabs)
    Panel* Frame17 = nullptr;   // "Outdoor Unit" search
    Panel* Frame20 = nullptr;   // "Units of Measurement"
    Panel* Frame22 = nullptr;   // "Additional Heat Pump Info"
    Panel* Frame24 = nullptr;   // "Indoor Unit" search
    Panel* Frame25 = nullptr;   // "Heat Pump Info"
    Panel* fropen = nullptr;    // "Locate By" job finder (over the tabs)
    Panel* Picture1 = nullptr;  // "System Information"

    // Labels the program writes.
    QLabel* Label3 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label33 = nullptr;
    QLabel* Label38 = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* Label43 = nullptr;
    ControlArray<QLabel> Label15;
    ControlArray<QLabel> Label17;
    ControlArray<QLabel> lblshow;

    CommandBar* ActiveBar1 = nullptr;
};

} // namespace corvalith
