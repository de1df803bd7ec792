#pragma once

#include <QStringList>
#include <functional>

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// What the printed reports read: the main window's boxes and tables, and the company block
// (the nine boxes of company setup, which reading loads when it is not loaded yet).
struct ReportInputs {
    MainWindowControls& controls;
    MainWindowState& state;
    std::function<QStringList()> companyBlock;
};

} // namespace corvalith
