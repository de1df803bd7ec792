#pragma once

#include "selection/FanShareTest.h"
#include "selection/RebatePrograms.h"

namespace corvalith {

class DataFolderDatabases;
class Grid;
class Row;
class SearchGuard;
class TextBox;
struct FormContext;
struct MainWindowControls;

// The "Search by Rebates" tabs: the program lists, the thresholds of the programs chosen,
// and the equipment of the working databases that meets every threshold of a program, in the
// panel's grid and count box. No search starts while another runs.
class RebateSearches {
public:
    RebateSearches(const FormContext& context, SearchGuard& guard);

    // The program lists refilled for the unit kind chosen. A rebate tab on show then lists
    // what its program admits, or nothing when no program of the kind is shown, never what
    // the efficiency search left in the grid the tabs share.
    void PopRebates();
    void ShowRebateValue();
    void PopRebateValues();
    void PopIndoorRebateValues();

private:
    // The program kinds the unit kind chosen offers.
    QStringList offeredKinds() const;
    void followShownTabs();
    static void emptyResults(Grid& grid, TextBox& count);
    void outdoorSearch(const Row& program);
    void furnaceSearch(const Row& program);
    static void notFound();

    MainWindowControls& c;
    DataFolderDatabases& m_databases;
    SearchGuard& m_guard;
    RebatePrograms m_programs;
    FanShareTest m_fanShare;
};

} // namespace corvalith
