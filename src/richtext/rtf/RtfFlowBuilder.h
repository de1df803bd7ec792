#pragma once

#include "richtext/document/ParagraphNumbering.h"
#include "richtext/rtf/RtfParagraph.h"
#include "richtext/rtf/RtfRowWords.h"
#include "richtext/rtf/RtfTableBuilder.h"

#include <QTextCursor>
#include <QTextFrameFormat>
#include <optional>

class QTextDocument;
class QTextFrame;

namespace corvalith {

class RtfReadLimits;

// Lays the paragraphs, tables and paragraph frames read from RTF into one flow of the document.
// Each flow defines its rows itself, so that a table in a footnote leaves the body's alone.
class RtfFlowBuilder {
public:
    RtfFlowBuilder(QTextDocument* document, RtfReadLimits& limits);
    ~RtfFlowBuilder();
    RtfFlowBuilder(const RtfFlowBuilder&) = delete;
    RtfFlowBuilder& operator=(const RtfFlowBuilder&) = delete;

    QTextDocument* document() const { return m_document; }

    void addText(const QString& text, const QTextCharFormat& format);
    // Characters added so far, to tell whether a field gave a result.
    qsizetype addedCharacters() const { return m_added; }
    bool paragraphIsEmpty() const { return m_paragraph.isEmpty(); }

    // Ends the paragraph in progress; one in a table joins the table's current cell.
    void endParagraph(const QTextBlockFormat& format, const QTextCharFormat& mark,
                      const std::optional<QTextFrameFormat>& frame, bool inTable);
    void endCell();
    // The next paragraph begins a page.
    void breakPage() { m_pageBreak = true; }
    // The row definition that \trowd ... \cellx build; it also ends a row left open.
    RtfRowWords& rowWords() { return m_rowWords; }
    void endRow();
    // The end of the flow: what is left of a paragraph with text, and an open table. Nothing
    // may be added after it.
    void finish(const QTextBlockFormat& format, const QTextCharFormat& mark,
                const std::optional<QTextFrameFormat>& frame, bool inTable);

    // Old-style (\pn) numbering: consecutive paragraphs numbered alike form one list.
    int pnListId(const ParagraphNumbering& numbering);
    void breakPnList() { m_lastPn.reset(); }

private:
    void place(RtfParagraph paragraph, const std::optional<QTextFrameFormat>& frame);
    void flushTable();
    void closeFrame();

    QTextDocument* m_document;
    RtfReadLimits& m_limits;
    RtfRowWords m_rowWords;
    QTextCursor m_cursor;
    bool m_blockFree = true; // the cursor's block is empty and no paragraph's yet
    RtfParagraph m_paragraph;
    qsizetype m_added = 0;
    bool m_pageBreak = false;
    bool m_finished = false;
    bool m_undo = true;
    RtfTableBuilder m_table;
    QTextFrame* m_frame = nullptr;
    QTextFrameFormat m_frameFormat;
    std::optional<ParagraphNumbering> m_lastPn;
    int m_pnListId = 0;
};

} // namespace corvalith
