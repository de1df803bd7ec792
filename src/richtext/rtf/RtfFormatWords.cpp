/*
 * Turns single RTF control words into changes of a group's state. Each of the two functions is one
 * switch that returns true when it has handled the word and false when it leaves the state alone,
 * so a word can be offered to one and then the other. Numbers for fonts, colours and styles are
 * looked up in the document tables at that moment, so those entries have to be there already. Some
 * results go straight into the Qt formats; line spacing, tabs, lists, boxes and frames are only
 * noted in the group, because their meaning depends on words that may still follow.
 */
#include "richtext/rtf/RtfFormatWords.h"

#include "richtext/document/MergeField.h"
#include "richtext/document/RichProperty.h"
#include "richtext/document/TextUnits.h"
#include "richtext/rtf/RtfDocumentTables.h"
#include "richtext/rtf/RtfGroupState.h"
#include "richtext/rtf/RtfParameter.h"

namespace corvalith {

using Word = RtfControlWord::Word;

namespace {

constexpr int MaxTwips = RtfParameter::MaxTwips;
constexpr int MaxTabs = 64;

qreal units(int twips) {
    return TextUnits::fromTwips(twips);
}

} // namespace

bool RtfFormatWords::character(Word word, bool has, int value, RtfGroupState& group,
                               const RtfDocumentTables& tables) {
    QTextCharFormat& format = group.format;
    // A toggle is off only with an explicit zero: \b and \b1 give bold, \b0 gives normal weight.
    const bool on = !(has && value == 0);
    switch (word) {
    case Word::B:
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        return true;
    case Word::I:
        format.setFontItalic(on);
        return true;
    case Word::Ul:
    case Word::Uld:
    case Word::Uldb:
    case Word::Ulw:
    case Word::Ulwave:
    case Word::Uldash:
    case Word::Uldashd:
    case Word::Uldashdd:
    case Word::Ulth:
    case Word::Ulhwave:
    case Word::Ululdbwave:
    case Word::Ulthd:
    case Word::Ulthdash:
    case Word::Ulldash:
    case Word::Ulthldash:
    case Word::Uldbwave:
        format.setFontUnderline(on);
        return true;
    case Word::Ulnone:
        format.setFontUnderline(false);
        return true;
    case Word::Strike:
    case Word::Striked:
        format.setFontStrikeOut(on);
        return true;
    case Word::Plain: {
        // Has to be read before the format is replaced on the next line, which would lose it.
        const QVariant instance = format.property(RichProperty::MergeFieldInstance);
        format = tables.plainFormat();
        group.formatResolved = tables.defaultFont() != nullptr;
        group.symbolFont = group.formatResolved ? tables.defaultFont()->symbol : std::nullopt;
        group.fieldStyle = false;
        // The field name belongs to the group, not to its look: \plain inside a merge field's
        // result resets the appearance, but the text must stay marked as that field's, with the
        // same instance.
        if (!group.fieldName.isEmpty()) {
            MergeField::mark(format, group.fieldName);
            if (instance.isValid())
                format.setProperty(RichProperty::MergeFieldInstance, instance);
        }
        return true;
    }
    case Word::F:
        // A number without a font leaves both the families and the symbol font as they were.
        // Otherwise the two change together, so a symbol mapping never outlives its font.
        if (const RtfDocumentTables::Font* font = tables.font(value)) {
            format.setFontFamilies(font->families());
            group.symbolFont = font->symbol;
        }
        return true;
    case Word::Fs:
        // The parameter counts half points: \fs24 gives 12 pt, as does \fs without a number, and
        // \fs0 is raised to 2, which gives 1 pt.
        format.setFontPointSize(RtfParameter::bounded(has, value, 2, 3276, 24) / 2.0);
        return true;
    case Word::Cf:
        // A colour number without a valid colour removes the property, so the text falls back to
        // the default instead of being painted in an invalid colour.
        if (tables.color(value).isValid())
            format.setForeground(tables.color(value));
        else
            format.clearForeground();
        return true;
    // These three words share the one background of the format, so the last one read wins.
    case Word::Cb:
    case Word::Chcbpat:
    case Word::Highlight:
        if (tables.color(value).isValid())
            format.setBackground(tables.color(value));
        else
            format.clearBackground();
        return true;
    case Word::Super:
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        return true;
    case Word::Sub:
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return true;
    case Word::Nosupersub:
        format.clearProperty(QTextFormat::TextVerticalAlignment);
        return true;
    case Word::Cs:
        // Only the merge field style matters here. Any other style removes the mark outside a
        // named field, but inside one the mark stays, since there it comes from the field and not
        // from the style.
        group.fieldStyle = tables.isMergeFieldStyle(value);
        if (group.fieldStyle)
            MergeField::mark(format, group.fieldName);
        else if (group.fieldName.isEmpty())
            MergeField::unmark(format);
        return true;
    default:
        return false;
    }
}

bool RtfFormatWords::paragraph(Word word, bool has, int value, RtfGroupState& group,
                               const RtfDocumentTables& tables) {
    QTextBlockFormat& block = group.block;
    // Clamped once for all the measures below; a missing number counts as 0, so a bare \li sets a
    // zero margin and \li50000 gives 31680. Words that are not measures use the raw value instead.
    const int twips = RtfParameter::bounded(has, value, -MaxTwips, MaxTwips);
    switch (word) {
    case Word::Pard:
        group.resetParagraph();
        return true;
    case Word::Ql:
        block.clearProperty(QTextFormat::BlockAlignment);
        return true;
    case Word::Qc:
        block.setAlignment(Qt::AlignHCenter);
        return true;
    case Word::Qr:
        block.setAlignment(Qt::AlignRight);
        return true;
    case Word::Qj:
        block.setAlignment(Qt::AlignJustify);
        return true;
    case Word::Li:
    case Word::Lin:
        block.setLeftMargin(units(twips));
        return true;
    case Word::Ri:
    case Word::Rin:
        block.setRightMargin(units(twips));
        return true;
    case Word::Fi:
        block.setTextIndent(units(twips));
        return true;
    // Space above and below cannot be negative, so \sb-100 gives 0. The margins and the first-line
    // indent keep their sign, which hanging indents need.
    case Word::Sb:
        block.setTopMargin(units(std::max(twips, 0)));
        return true;
    case Word::Sa:
        block.setBottomMargin(units(std::max(twips, 0)));
        return true;
    // Kept in twips with its sign and not yet applied: \slmult, which decides how it is to be
    // read, can come after it.
    case Word::Sl:
        group.lineSpacing = twips;
        return true;
    case Word::Slmult:
        group.lineMultiple = has && value == 1;
        return true;
    case Word::Keep:
        block.setProperty(RichProperty::KeepTogether, true);
        return true;
    case Word::Keepn:
        block.setProperty(RichProperty::KeepWithNext, true);
        return true;
    case Word::Pagebb:
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        return true;
    // An alignment word holds for the next tab stop only: \tqr\tx2880\tx4320 makes a right tab at
    // 2880 and a left one at 4320.
    case Word::Tqr:
        group.nextTab = QTextOption::RightTab;
        return true;
    case Word::Tqc:
        group.nextTab = QTextOption::CenterTab;
        return true;
    case Word::Tqdec:
        group.nextTab = QTextOption::DelimiterTab;
        return true;
    case Word::Tx:
    case Word::Tb:
        // Stops beyond the limit are dropped, but the pending alignment is still used up, as it
        // would be by a stop that was kept.
        if (group.tabs.size() < MaxTabs)
            group.tabs.append(QTextOption::Tab(
                units(std::max(twips, 0)), group.nextTab,
                group.nextTab == QTextOption::DelimiterTab ? QChar(u'.') : QChar()));
        group.nextTab = QTextOption::LeftTab;
        return true;
    // A border on any one side counts as a box around the whole paragraph. The target tells which
    // border the width words that follow belong to.
    case Word::Box:
    case Word::Brdrt:
    case Word::Brdrb:
    case Word::Brdrl:
    case Word::Brdrr:
        group.box = true;
        group.borderTarget = RtfBorderTarget::Paragraph;
        return true;
    case Word::Cbpat:
        if (tables.color(value).isValid())
            block.setBackground(tables.color(value));
        else
            block.clearBackground();
        return true;
    case Word::S: {
        const QString name = tables.paragraphStyle(value);
        // An empty name and "Normal" both leave the property unset, so its absence means the
        // normal style.
        if (name.isEmpty() || name.compare(QLatin1String("Normal"), Qt::CaseInsensitive) == 0)
            block.clearProperty(RichProperty::StyleName);
        else
            block.setProperty(RichProperty::StyleName, name);
        return true;
    }
    case Word::Intbl:
        group.inTable = true;
        return true;
    case Word::Itap:
        // Nesting depth is reduced to a flag: \itap1 and \itap3 are the same here, while \itap0
        // takes the paragraph out of the table.
        group.inTable = has && value > 0;
        return true;
    case Word::Ls:
        group.listOverride = RtfParameter::bounded(has, value, 0, 100000);
        return true;
    case Word::Ilvl:
        group.listLevel = RtfParameter::bounded(has, value, 0, 8);
        return true;
    // Any positioning word makes the paragraph framed, even when it brings no width or side of its
    // own.
    case Word::Absw:
        group.framed = true;
        group.frameWidth = std::max(twips, 0);
        return true;
    case Word::Posxl:
        group.framed = true;
        group.framePosition = QTextFrameFormat::FloatLeft;
        return true;
    case Word::Posxr:
        group.framed = true;
        group.framePosition = QTextFrameFormat::FloatRight;
        return true;
    // The horizontal offset is not kept; such a frame is placed in the flow.
    case Word::Posx:
    case Word::Posxc:
    case Word::Posxi:
    case Word::Posxo:
        group.framed = true;
        group.framePosition = QTextFrameFormat::InFlow;
        return true;
    case Word::Posy:
    case Word::Posyt:
    case Word::Posyb:
    case Word::Posyc:
    case Word::Pvpara:
    case Word::Pvmrg:
    case Word::Pvpg:
    case Word::Phmrg:
    case Word::Phpg:
    case Word::Phcol:
        group.framed = true;
        return true;
    default:
        return false;
    }
}

} // namespace corvalith
