/*
 * Keeps a count of open spans per reason in the shared window state: the constructor raises it,
 * release or the destructor lowers it once, and active tests it.
 */
#include "form/ProgramWrite.h"

#include "form/MainWindowState.h"

namespace corvalith {

ProgramWrite::ProgramWrite(MainWindowState& state, Reason reason)
    : m_state(state), m_reason(reason), m_ending(state.programWrites.endings[int(reason)]) {
    ++m_state.programWrites.open[int(reason)];
}

ProgramWrite::~ProgramWrite() {
    release();
}

void ProgramWrite::release() {
    // If endAll runs while span A is open and span B then opens, the count is 1; A's remembered
    // ending no longer matches, so A leaves B's count alone.
    if (m_open && m_state.programWrites.endings[int(m_reason)] == m_ending)
        --m_state.programWrites.open[int(m_reason)];
    m_open = false;
}

bool ProgramWrite::active(const MainWindowState& state, Reason reason) {
    return state.programWrites.open[int(reason)] > 0;
}

void ProgramWrite::endAll(MainWindowState& state, Reason reason) {
    state.programWrites.open[int(reason)] = 0;
    ++state.programWrites.endings[int(reason)];
}

} // namespace corvalith
