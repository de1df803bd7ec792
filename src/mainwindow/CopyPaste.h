#pragma once

#include <span>

namespace corvalith {

struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// Copy and Paste of the outdoor unit (vbtopt 20, 15) and the indoor unit (vbtopt 34, 35)
// through the copy buffers, columns 4 and 5 of the system record table.
class CopyPaste {
public:
    enum class Unit { Outdoor, Indoor };

    explicit CopyPaste(const FormContext& context);

    // The shown system is that of the current system code.
    void copy(Unit unit);
    void paste(Unit unit);

    // The fields a unit carries, in the order they are copied.
    static std::span<const int> fields(Unit unit);

private:
    int shownIndex() const;

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith
