/*
 * Gives an empty function for a hidden control, which the section leaves out of its page.
 */
#include "platform/report/ReportControl.h"

namespace corvalith {

ReportDrawing ReportControl::snapshot() const {
    if (!m_visible)
        return {};
    return drawing();
}

} // namespace corvalith
