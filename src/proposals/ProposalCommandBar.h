#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

class CommandBar;

// Lays out the command bar of one of the two proposal editing windows: its menus with their
// items, the tool bar with its tips and icons, and the tools held but not placed. Clicks arrive
// by tool key (EditorToolTable gives what each key does).
class ProposalCommandBar {
public:
    enum class Window { Designer, View };

    static void build(CommandBar& bar, Window window);

    // The keys of the tool bar's buttons, left to right.
    static QStringList buttonKeys(Window window);
    // The keys of the tools held but placed on no bar.
    static QStringList unplacedKeys(Window window);
};

} // namespace corvalith
