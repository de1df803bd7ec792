#include "form/ProgramWrite.h"

#include "form/MainWindowState.h"

namespace corvalith {

ProgramWrite::ProgramWrite(MainWindowState& state, Reason reason)
    : m_state(state), m_reason(reason) {
    ++m_state.programWrites[int(reason)];
}

ProgramWrite::~ProgramWrite() {
    --m_state.programWrites[int(m_reason)];
}

bool ProgramWrite::active(const MainWindowState& state, Reason reason) {
    return state.programWrites[int(reason)] > 0;
}

} // namespace corvalith
