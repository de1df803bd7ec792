#pragma once

#include "selection/FanShareTest.h"
#include "selection/RebatePrograms.h"

namespace corvalith {

class DataFolderDatabases;
class Row;
class SearchGuard;
struct FormContext;
struct MainWindowControls;

// The "Search by Rebates" tabs: the program lists, the thresholds of the programs chosen,
// and the equipment of the working databases that meets every threshold of a program, in the
// panel's grid and count box. No search starts while another runs.
class RebateSearches {
public:
    RebateSearches(const FormContext& context, SearchGuard& guard);

    void PopRebates();
    void ShowRebateValue();
    void PopRebateValues();
    void PopIndoorRebateValues();

private:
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
