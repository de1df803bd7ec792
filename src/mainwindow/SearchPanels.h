#pragma once

namespace corvalith {

struct MainWindowControls;
struct CommandHooks;

// The outdoor (Frame17) and indoor (Frame24) equipment search panels, vbtopt 24 to 33: they
// show and hide the panels and run equipment selection's searches and rebate procedures.
class SearchPanels {
public:
    SearchPanels(MainWindowControls& controls, CommandHooks& hooks);

    static bool handles(int index) { return index >= 24 && index <= 33; }
    void Run(int index);

private:
    // The search of the first opttype option set; none set runs none.
    void outdoorSearch();
    void call(const char* procedure);
    void showRebateEditor();

    MainWindowControls& c;
    CommandHooks& m_hooks;
};

} // namespace corvalith
