#include "richtext/rtf/RtfFlowBuilder.h"

#include "richtext/rtf/RtfReadLimits.h"

#include <QTextDocument>
#include <QTextFrame>

namespace corvalith {

namespace {

// Old-style lists get ids apart from those of the list table.
constexpr int FirstPnListId = 1 << 20;

bool sameFrame(const QTextFrameFormat& a, const QTextFrameFormat& b) {
    return a.width() == b.width() && a.position() == b.position() && a.border() == b.border();
}

} // namespace

RtfFlowBuilder::RtfFlowBuilder(QTextDocument* document, RtfReadLimits& limits)
    : m_document(document), m_limits(limits), m_cursor(document) {
    // One edit for the whole flow, with nothing to undo: Qt then tells its layout of the
    // changes once, at the end, and does not place the cursor on screen after every insertion.
    m_undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    m_cursor.beginEditBlock();
}

RtfFlowBuilder::~RtfFlowBuilder() {
    if (!m_finished)
        m_cursor.endEditBlock();
    m_document->setUndoRedoEnabled(m_undo);
}

void RtfFlowBuilder::addText(const QString& text, const QTextCharFormat& format) {
    m_paragraph.append(text, format);
    m_added += text.size();
}

void RtfFlowBuilder::endParagraph(const QTextBlockFormat& format, const QTextCharFormat& mark,
                                  const std::optional<QTextFrameFormat>& frame, bool inTable) {
    RtfParagraph paragraph = std::move(m_paragraph);
    m_paragraph = RtfParagraph();
    paragraph.format = format;
    paragraph.mark = mark;
    if (m_pageBreak && !inTable) {
        paragraph.format.setPageBreakPolicy(paragraph.format.pageBreakPolicy() |
                                            QTextFormat::PageBreak_AlwaysBefore);
        m_pageBreak = false;
    }
    if (inTable)
        m_table.addParagraph(std::move(paragraph));
    else
        place(std::move(paragraph), frame);
}

void RtfFlowBuilder::endCell() {
    m_table.endCell();
}

void RtfFlowBuilder::endRow() {
    m_table.endRow(m_rowWords.row());
}

void RtfFlowBuilder::finish(const QTextBlockFormat& format, const QTextCharFormat& mark,
                            const std::optional<QTextFrameFormat>& frame, bool inTable) {
    if (m_finished)
        return;
    if (!m_paragraph.isEmpty())
        endParagraph(format, mark, frame, inTable);
    flushTable();
    closeFrame();
    m_finished = true;
    m_cursor.endEditBlock();
}

int RtfFlowBuilder::pnListId(const ParagraphNumbering& numbering) {
    ParagraphNumbering key = numbering;
    key.listId = 0;
    if (!m_lastPn || !(*m_lastPn == key))
        ++m_pnListId;
    m_lastPn = key;
    return FirstPnListId + m_pnListId;
}

void RtfFlowBuilder::place(RtfParagraph paragraph, const std::optional<QTextFrameFormat>& frame) {
    flushTable();
    if (m_frame && !(frame && sameFrame(*frame, m_frameFormat)))
        closeFrame();
    if (frame && !m_frame) {
        m_limits.addFrame();
        m_frameFormat = *frame;
        m_frame = m_cursor.insertFrame(*frame);
        m_blockFree = true;
    }
    paragraph.insert(m_cursor,
                     m_blockFree ? RtfParagraph::Into::EmptyBlock : RtfParagraph::Into::NewBlock);
    m_blockFree = false;
}

void RtfFlowBuilder::flushTable() {
    if (m_table.isEmpty())
        return;
    closeFrame();
    m_limits.addFrame();
    m_table.build(m_cursor, m_rowWords.row());
    m_blockFree = true;
}

void RtfFlowBuilder::closeFrame() {
    if (!m_frame)
        return;
    m_cursor.setPosition(m_frame->lastPosition() + 1);
    m_frame = nullptr;
    m_blockFree = true;
}

} // namespace corvalith
