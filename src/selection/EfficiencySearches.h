#pragma once

namespace corvalith {

class DataFolderDatabases;
class Grid;
class SearchGuard;
class SearchQuery;
class TextBox;
struct FormContext;
struct MainWindowControls;
enum class SearchKind;

// The "Search by Efficiencies" tabs: the outdoor searches by the panel's capacity, SEER, HSPF
// or COP and EER ranges and maker, the furnace search by input and AFUE ranges and maker. Each
// lists what it finds in the panel's grid and count box; none starts while another search runs.
class EfficiencySearches {
public:
    EfficiencySearches(const FormContext& context, SearchGuard& guard);

    void PopSearchAC();
    void PopSearchHP();
    void PopSearchGeoOpen();
    void PopSearchGeoClosed();
    void PopSearchFurn();

private:
    // The outdoor criteria: capacity on `capacity`, efficiencies on the others (nullptr for
    // a range the kind has not).
    SearchQuery outdoorQuery(SearchKind kind, const char* capacity, const char* seer,
                             const char* hspf, const char* eer);
    void run(const SearchQuery& query, Grid& grid, TextBox& count);

    MainWindowControls& c;
    DataFolderDatabases& m_databases;
    SearchGuard& m_guard;
};

} // namespace corvalith
