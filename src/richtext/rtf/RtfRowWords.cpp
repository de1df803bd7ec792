#include "richtext/rtf/RtfRowWords.h"

#include "richtext/document/RichProperty.h"
#include "richtext/document/TextUnits.h"
#include "richtext/rtf/RtfDocumentTables.h"
#include "richtext/rtf/RtfGroupState.h"
#include "richtext/rtf/RtfParameter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace corvalith {

using Word = RtfControlWord::Word;

namespace {

constexpr int MaxTwips = RtfParameter::MaxTwips;
constexpr int DefaultBorder = 15;

qreal units(int twips) {
    return TextUnits::fromTwips(twips);
}

// The padding words: whose (the row's default or the cell's), which side, and whether the
// word gives the length or its unit. Word, and LibreOffice after it, write a cell's top padding
// as \clpadl and its left as \clpadt, the other way round from the words' names; the row's words
// mean what they say.
struct PaddingWord {
    Word word;
    bool row;
    bool unit;
    RtfRowDefinition::Padding::Side side;
};
using Side = RtfRowDefinition::Padding::Side;
constexpr PaddingWord PaddingWords[] = {
    {Word::Trpaddl, true, false, Side::Left},  {Word::Trpaddt, true, false, Side::Top},
    {Word::Trpaddr, true, false, Side::Right}, {Word::Trpaddb, true, false, Side::Bottom},
    {Word::Trpaddfl, true, true, Side::Left},  {Word::Trpaddft, true, true, Side::Top},
    {Word::Trpaddfr, true, true, Side::Right}, {Word::Trpaddfb, true, true, Side::Bottom},
    {Word::Clpadt, false, false, Side::Left},  {Word::Clpadl, false, false, Side::Top},
    {Word::Clpadr, false, false, Side::Right}, {Word::Clpadb, false, false, Side::Bottom},
    {Word::Clpadft, false, true, Side::Left},  {Word::Clpadfl, false, true, Side::Top},
    {Word::Clpadfr, false, true, Side::Right}, {Word::Clpadfb, false, true, Side::Bottom},
};

int brushProperty(RtfBorderTarget target) {
    switch (target) {
    case RtfBorderTarget::CellTop:
        return QTextFormat::TableCellTopBorderBrush;
    case RtfBorderTarget::CellLeft:
        return QTextFormat::TableCellLeftBorderBrush;
    case RtfBorderTarget::CellBottom:
        return QTextFormat::TableCellBottomBorderBrush;
    case RtfBorderTarget::CellRight:
        return QTextFormat::TableCellRightBorderBrush;
    default:
        return 0;
    }
}

} // namespace

bool RtfRowWords::apply(Word word, bool has, int value, RtfGroupState& group,
                        const RtfDocumentTables& tables) {
    QTextTableCellFormat& cell = m_cell.format;
    auto side = [&](RtfBorderTarget target) {
        group.borderTarget = target;
        setBorderWidth(group, DefaultBorder);
        setBorderColor(group, QColor());
    };
    switch (word) {
    case Word::Trowd:
        m_row = RtfRowDefinition();
        m_cell = RtfRowDefinition::Cell();
        group.borderTarget = RtfBorderTarget::None;
        return true;
    case Word::Trgaph:
        m_row.gap = RtfParameter::bounded(has, value, 0, 1440);
        return true;
    case Word::Trleft:
        m_row.left = RtfParameter::bounded(has, value, -MaxTwips, MaxTwips);
        m_row.row.indent = m_row.left;
        return true;
    case Word::Trql:
        m_row.row.alignment = Qt::AlignLeft;
        return true;
    case Word::Trqc:
        m_row.row.alignment = Qt::AlignHCenter;
        return true;
    case Word::Trqr:
        m_row.row.alignment = Qt::AlignRight;
        return true;
    case Word::Trrh: {
        const int height = RtfParameter::bounded(has, value, -MaxTwips, MaxTwips);
        m_row.row.heightRule = height > 0   ? TableRowFormat::Height::AtLeast
                               : height < 0 ? TableRowFormat::Height::Exactly
                                            : TableRowFormat::Height::Automatic;
        m_row.row.height = std::abs(height);
        return true;
    }
    case Word::Trkeep:
        m_row.row.keepOnPage = true;
        return true;
    case Word::Clmgf:
        return true;
    case Word::Clmrg:
        m_cell.mergesLeft = true;
        return true;
    case Word::Clvmgf:
        m_cell.startsVerticalMerge = true;
        return true;
    case Word::Clvmrg:
        m_cell.mergesUp = true;
        return true;
    case Word::Clvertalt:
        cell.clearProperty(QTextFormat::TextVerticalAlignment);
        return true;
    case Word::Clvertalc:
        cell.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        return true;
    case Word::Clvertalb:
        cell.setVerticalAlignment(QTextCharFormat::AlignBottom);
        return true;
    case Word::Clcbpat:
        if (tables.color(value).isValid())
            cell.setBackground(tables.color(value));
        return true;
    case Word::Clshdng:
        cell.setProperty(RichProperty::CellShading,
                         int(std::lround(RtfParameter::bounded(has, value, 0, 10000) / 100.0)));
        return true;
    case Word::Clbrdrt:
        side(RtfBorderTarget::CellTop);
        return true;
    case Word::Clbrdrl:
        side(RtfBorderTarget::CellLeft);
        return true;
    case Word::Clbrdrb:
        side(RtfBorderTarget::CellBottom);
        return true;
    case Word::Clbrdrr:
        side(RtfBorderTarget::CellRight);
        return true;
    case Word::Trbrdrt:
    case Word::Trbrdrl:
    case Word::Trbrdrb:
    case Word::Trbrdrr:
    case Word::Trbrdrh:
    case Word::Trbrdrv:
        group.borderTarget = RtfBorderTarget::None;
        return true;
    case Word::Brdrw:
        setBorderWidth(group, RtfParameter::bounded(has, value, 0, 1440));
        return true;
    case Word::Brdrcf:
        setBorderColor(group, tables.color(value));
        return true;
    case Word::Brdrnone:
        if (group.borderTarget == RtfBorderTarget::Paragraph)
            group.box = false;
        else
            setBorderWidth(group, 0);
        return true;
    case Word::Cellx:
        m_cell.right = has ? value : 0; // clamped as a width, against the row's left edge
        if (m_row.cells.size() < size_t(RtfRowDefinition::MaxCells))
            m_row.cells.push_back(m_cell);
        m_cell = RtfRowDefinition::Cell();
        group.borderTarget = RtfBorderTarget::None;
        return true;
    default:
        return applyPadding(word, has, value);
    }
}

bool RtfRowWords::applyPadding(Word word, bool has, int value) {
    const auto found = std::find_if(std::begin(PaddingWords), std::end(PaddingWords),
                                    [&](const PaddingWord& known) { return known.word == word; });
    if (found == std::end(PaddingWords))
        return false;
    RtfRowDefinition::Padding& padding = found->row ? m_row.padding : m_cell.padding;
    if (found->unit)
        padding.unit[found->side] = has ? value : 0;
    else
        padding.twips[found->side] = RtfParameter::bounded(has, value, 0, 1440);
    return true;
}

void RtfRowWords::setBorderWidth(RtfGroupState& group, int twips) {
    QTextTableCellFormat& cell = m_cell.format;
    const qreal width = units(twips);
    switch (group.borderTarget) {
    case RtfBorderTarget::Paragraph:
        group.boxWidth = twips;
        break;
    case RtfBorderTarget::CellTop:
        cell.setTopBorder(width);
        cell.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case RtfBorderTarget::CellLeft:
        cell.setLeftBorder(width);
        cell.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case RtfBorderTarget::CellBottom:
        cell.setBottomBorder(width);
        cell.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case RtfBorderTarget::CellRight:
        cell.setRightBorder(width);
        cell.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case RtfBorderTarget::None:
        break;
    }
    // A side given a width with no side word of its own (its \cellx closed in a group) is
    // black, as one begun by its side word is.
    if (const int brush = brushProperty(group.borderTarget); brush && !cell.hasProperty(brush))
        setBorderColor(group, QColor());
}

void RtfRowWords::setBorderColor(RtfGroupState& group, const QColor& color) {
    const QBrush brush(color.isValid() ? color : QColor(Qt::black));
    QTextTableCellFormat& cell = m_cell.format;
    switch (group.borderTarget) {
    case RtfBorderTarget::CellTop:
        cell.setTopBorderBrush(brush);
        break;
    case RtfBorderTarget::CellLeft:
        cell.setLeftBorderBrush(brush);
        break;
    case RtfBorderTarget::CellBottom:
        cell.setBottomBorderBrush(brush);
        break;
    case RtfBorderTarget::CellRight:
        cell.setRightBorderBrush(brush);
        break;
    default:
        break;
    }
}

} // namespace corvalith
