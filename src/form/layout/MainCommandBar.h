#pragma once

namespace corvalith {

struct MainWindowControls;

// The command bar ActiveBar1 with its menus and tools, known by their names.
class MainCommandBar {
public:
    static void build(MainWindowControls& controls);
};

} // namespace corvalith
