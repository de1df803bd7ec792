#include "richtext/rtf/RtfReader.h"

#include "richtext/document/MergeField.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TextUnits.h"
#include "richtext/rtf/RtfFlowBuilder.h"

#include <algorithm>
#include <cmath>

namespace corvalith {

using Word = RtfControlWord::Word;
using Dest = RtfDestination;

namespace {
qreal units(int twips) {
    return TextUnits::fromTwips(twips);
}
} // namespace

const QTextCharFormat& RtfReader::textFormat() {
    RtfGroupState& group = state();
    if (!group.formatResolved) {
        const RtfDocumentTables::Font* font = m_tables.defaultFont();
        if (!group.format.hasProperty(QTextFormat::FontFamilies) && font) {
            group.format.setFontFamilies(font->families());
            group.symbolFont = font->symbol;
        }
        if (!group.format.hasProperty(QTextFormat::FontPointSize))
            group.format.setFontPointSize(12);
        group.formatResolved = font != nullptr;
    }
    return group.format;
}

QTextCharFormat RtfReader::markFormat(const RtfGroupState& group) const {
    QTextCharFormat format = group.format;
    const QTextCharFormat plain = m_tables.plainFormat();
    if (!format.hasProperty(QTextFormat::FontFamilies) &&
        plain.hasProperty(QTextFormat::FontFamilies))
        format.setFontFamilies(plain.fontFamilies().toStringList());
    if (!format.hasProperty(QTextFormat::FontPointSize))
        format.setFontPointSize(12);
    MergeField::unmark(format);
    format.clearProperty(RichProperty::FootnoteId);
    return format;
}

QTextBlockFormat RtfReader::blockFormat(const RtfGroupState& group) {
    QTextBlockFormat format = group.block;
    if (!group.tabs.isEmpty())
        format.setTabPositions(group.tabs);
    if (group.lineSpacing != 0) {
        if (group.lineMultiple)
            format.setLineHeight(std::max(1.0, std::abs(group.lineSpacing) / 2.4),
                                 QTextBlockFormat::ProportionalHeight);
        else if (group.lineSpacing < 0)
            format.setLineHeight(units(-group.lineSpacing), QTextBlockFormat::FixedHeight);
        else
            format.setLineHeight(units(group.lineSpacing), QTextBlockFormat::MinimumHeight);
    }
    std::optional<ParagraphNumbering> numbering;
    if (group.listOverride > 0) {
        numbering = m_lists.numbering(group.listOverride, group.listLevel);
        group.flow->breakPnList();
    } else if (group.pn) {
        numbering = group.pn;
        numbering->listId = group.flow->pnListId(*group.pn);
    } else {
        group.flow->breakPnList();
    }
    if (numbering)
        numbering->applyTo(format);
    if (group.box && !group.framed)
        format.setProperty(RichProperty::BoxBorder, true);
    return format;
}

std::optional<QTextFrameFormat> RtfReader::frameFormat(const RtfGroupState& group) const {
    if (!group.framed || group.inTable)
        return std::nullopt;
    QTextFrameFormat format;
    if (group.frameWidth > 0)
        format.setWidth(QTextLength(QTextLength::FixedLength, units(group.frameWidth)));
    format.setPosition(group.framePosition);
    if (group.box) {
        format.setBorder(units(std::max(group.boxWidth, 1)));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(Qt::black);
    }
    return format;
}

} // namespace corvalith
