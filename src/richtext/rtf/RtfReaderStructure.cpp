#include "richtext/rtf/RtfReader.h"

#include "core/Numbers.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/rtf/RtfFlowBuilder.h"
#include "richtext/rtf/RtfParameter.h"

namespace corvalith {

using Word = RtfControlWord::Word;
using Dest = RtfDestination;

namespace {
constexpr int MaxTwips = RtfParameter::MaxTwips;
} // namespace

bool RtfReader::structureWord(Word word) {
    RtfGroupState& group = state();
    switch (word) {
    case Word::Par:
    case Word::Nestcell:
    case Word::Nestrow:
        endParagraph();
        return true;
    case Word::Sect:
        if (!group.flow->paragraphIsEmpty())
            endParagraph();
        return true;
    case Word::Page:
        if (group.inTable)
            return true;
        if (!group.flow->paragraphIsEmpty())
            endParagraph();
        group.flow->breakPage();
        return true;
    case Word::Cell:
        group.flow->endParagraph(blockFormat(group), markFormat(group), std::nullopt, true);
        group.flow->endCell();
        return true;
    case Word::Row:
        if (!group.flow->paragraphIsEmpty()) {
            group.flow->endParagraph(blockFormat(group), markFormat(group), std::nullopt, true);
            group.flow->endCell();
        }
        group.flow->endRow();
        return true;
    case Word::Chftn:
        footnoteMark();
        return true;
    default:
        return false;
    }
}

bool RtfReader::documentWord(Word word, bool has, int value) {
    PageSetup& page = m_document.page();
    const int length = RtfParameter::bounded(has, value, 720, MaxTwips, PageSetup::LetterWidth);
    const int margin = RtfParameter::bounded(has, value, 0, MaxTwips / 2);
    switch (word) {
    case Word::Paperw:
    case Word::Pgwsxn:
        page.width = length;
        return true;
    case Word::Paperh:
    case Word::Pghsxn:
        page.height = length;
        return true;
    case Word::Margl:
    case Word::Marglsxn:
        page.left = margin;
        return true;
    case Word::Margr:
    case Word::Margrsxn:
        page.right = margin;
        return true;
    case Word::Margt:
    case Word::Margtsxn:
        page.top = margin;
        return true;
    case Word::Margb:
    case Word::Margbsxn:
        page.bottom = margin;
        return true;
    case Word::Titlepg:
        m_document.setFirstPageDiffers(true);
        return true;
    case Word::Deff:
        m_tables.setDefaultFont(value);
        return true;
    default:
        return false;
    }
}

void RtfReader::endParagraph() {
    const RtfGroupState& group = state();
    if (group.destination != Dest::Text)
        return;
    group.flow->endParagraph(blockFormat(group), markFormat(group), frameFormat(group),
                             group.inTable);
}

void RtfReader::finishFlow(const RtfGroupState& group) {
    if (!group.flow || m_finished.contains(group.flow))
        return;
    m_finished.insert(group.flow);
    group.flow->finish(blockFormat(group), markFormat(group), frameFormat(group), group.inTable);
}

void RtfReader::finishAll() {
    finishFlow(state());
    RtfGroupState plain;
    for (const auto& flow : m_flows) {
        plain.flow = flow.get();
        finishFlow(plain);
    }
}

// Notes belong to the body: numbered in its reading order, as the body is written back. A mark
// in a header, footer or note is none.
void RtfReader::footnoteMark() {
    RtfGroupState& group = state();
    if (group.flow != m_flows.front().get() || m_nextFootnote >= MaxFootnotes)
        return;
    const int id = m_nextFootnote++;
    m_pendingMark = id;
    QTextCharFormat format = textFormat();
    format.setProperty(RichProperty::FootnoteId, id);
    group.flow->addText(numbers::plainText(id + 1), format);
}

void RtfReader::startFootnote() {
    if (state().flow != m_flows.front().get()) {
        enter(Dest::Skip);
        return;
    }
    int id = std::exchange(m_pendingMark, -1);
    if (id < 0) {
        footnoteMark();
        id = std::exchange(m_pendingMark, -1);
    }
    if (id < 0) {
        enter(Dest::Skip);
        return;
    }
    while (m_document.footnoteCount() <= id)
        m_document.addFootnote();
    m_flows.push_back(std::make_unique<RtfFlowBuilder>(m_document.footnote(id), m_limits));
    enter(Dest::Text);
    state().flow = m_flows.back().get();
    state().resetParagraph();
}

void RtfReader::startPart(int part) {
    if (m_partsTaken[part] || state().flow != m_flows.front().get() ||
        state().destination != Dest::Text) {
        enter(Dest::Skip);
        return;
    }
    m_partsTaken[part] = true;
    m_flows.push_back(
        std::make_unique<RtfFlowBuilder>(m_document.part(RichDocument::Part(part)), m_limits));
    enter(Dest::Text);
    state().flow = m_flows.back().get();
    state().resetParagraph();
}

} // namespace corvalith
