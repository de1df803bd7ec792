#pragma once

#include <QList>
#include <QString>
#include <vector>

namespace corvalith {

// The tools of the template designer's and the Proposal View screen's command bars: which
// editor commands each sends, in order, and which act on their own (the windows build those).
// Keys compare exactly; a key the table lacks does nothing.
class EditorToolTable {
public:
    struct Tool {
        const char* key;
        QList<int> commands; // empty for a tool that acts on its own
    };

    static const std::vector<Tool>& all();
    // The commands of the tool, none for an own action or an unknown key.
    static QList<int> commandsOf(const QString& key);
    static bool actsOnItsOwn(const QString& key);
};

} // namespace corvalith
