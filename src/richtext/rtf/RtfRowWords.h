#pragma once

#include "richtext/rtf/RtfControlWord.h"
#include "richtext/rtf/RtfRowDefinition.h"

namespace corvalith {

class RtfDocumentTables;
struct RtfGroupState;

// The row definition that \trowd ... \cellx builds, and the border words, which apply to the
// cell side or paragraph last named.
class RtfRowWords {
public:
    const RtfRowDefinition& row() const { return m_row; }

    // False for a word that defines no row, cell or border.
    bool apply(RtfControlWord::Word word, bool has, int value, RtfGroupState& group,
               const RtfDocumentTables& tables);

private:
    // \trpadd* and \clpad*: false for any other word.
    bool applyPadding(RtfControlWord::Word word, bool has, int value);
    void setBorderWidth(RtfGroupState& group, int twips);
    void setBorderColor(RtfGroupState& group, const QColor& color);

    RtfRowDefinition m_row;
    RtfRowDefinition::Cell m_cell;
};

} // namespace corvalith
