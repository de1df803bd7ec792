#pragma once

namespace corvalith {

class DataFolderDatabases;
struct FormContext;
struct MainWindowControls;
enum class SearchKind;

// opttype Click: the outdoor search type chosen. The panel shows the ranges of that type
// (SEER, HSPF or COP) and, for a heat pump or geothermal type, their starting criteria; both
// maker lists take the makers of the type's table; then the type's search runs and the rebate
// program lists follow the type.
class SearchTypeChoice {
public:
    explicit SearchTypeChoice(const FormContext& context);

    void opttypeClick(int index);

private:
    void showRanges(bool seer, bool second, const char* secondCaption);
    void criteria(const char* low, const char* high, const char* eerLow, const char* eerHigh);
    void showGeothermal();
    void makers(SearchKind kind);

    const FormContext& m_context;
    MainWindowControls& c;
};

} // namespace corvalith
