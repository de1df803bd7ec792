#pragma once

#include "richtext/rtf/RtfRunWriter.h"

#include <QByteArray>
#include <QByteArrayView>

class QTextBlock;
class QTextDocument;
class QTextFrame;
class QTextTable;
class QTextFrameFormat;

namespace corvalith {

class ListMarkers;

// Writes one flow of text: its paragraphs with their properties, paragraph frames and tables.
class RtfFlowWriter {
public:
    RtfFlowWriter(RtfStyleTables& tables, const RichDocument& document);

    // `lead` goes at the start of the first paragraph's text (a footnote's own mark).
    void write(QByteArray& out, const QTextDocument& flow, QByteArrayView lead = {});

private:
    struct Place {
        bool inTable = false;
        bool endsCell = false;
        const QTextFrameFormat* frame = nullptr;
    };

    void writeFrameContents(QByteArray& out, QTextFrame* frame, const Place& place);
    void writeBlock(QByteArray& out, const QTextBlock& block, const Place& place);
    void writeTable(QByteArray& out, QTextTable* table);
    QByteArray paragraphProperties(const QTextBlock& block, const Place& place);

    RtfStyleTables& m_tables;
    const RichDocument& m_document;
    RtfRunWriter m_runs;
    const ListMarkers* m_markers = nullptr;
    QByteArray m_lead;
};

} // namespace corvalith
