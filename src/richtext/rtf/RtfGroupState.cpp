/*
 * Puts the paragraph fields of a group back to the defaults declared in its header, which must
 * agree; character formatting, destination, flow and field stay untouched.
 */
#include "richtext/rtf/RtfGroupState.h"

namespace corvalith {

void RtfGroupState::resetParagraph() {
    block = QTextBlockFormat();
    tabs.clear();
    nextTab = QTextOption::LeftTab;
    lineSpacing = 0;
    lineMultiple = false;
    inTable = false;
    listOverride = 0;
    listLevel = 0;
    pn.reset();
    box = false;
    boxWidth = 0;
    framed = false;
    frameWidth = 0;
    framePosition = QTextFrameFormat::InFlow;
    borderTarget = RtfBorderTarget::None;
}

} // namespace corvalith
