#pragma once

#include "richtext/rtf/RtfControlWord.h"
#include "richtext/rtf/RtfDocumentTables.h"
#include "richtext/rtf/RtfFieldInstruction.h"
#include "richtext/rtf/RtfGroupState.h"
#include "richtext/rtf/RtfListTable.h"
#include "richtext/rtf/RtfPictureRecord.h"
#include "richtext/rtf/RtfPnRecord.h"
#include "richtext/rtf/RtfReadLimits.h"
#include "richtext/rtf/RtfShapeRecord.h"
#include "richtext/rtf/RtfToken.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <memory>
#include <vector>

namespace corvalith {

class RichDocument;
class RtfFlowBuilder;

// Reads RTF into a document: text, character and paragraph formats, fields, headers and
// footers, footnotes, lists (list table and the old \pn form), pages, frames, shapes, tables and
// pictures. Malformed input is read as far as it makes sense; the work is bounded by the input's
// size, since nesting, table columns, footnotes and sizes are clamped, and a file that holds more
// than RtfReadLimits allow is refused (corvalith::Error).
class RtfReader {
public:
    static constexpr int MaxDepth = 1000;
    static constexpr int MaxFootnotes = 1000;

    explicit RtfReader(RichDocument& document);
    ~RtfReader();

    // Reads into the document, which must be new; throws corvalith::Error for a file beyond
    // the limits, whose description says what it holds too much of.
    void read(const QByteArray& rtf);

private:
    // The reading is split by what it reads: RtfReader.cpp the groups, control words and text,
    // RtfReaderDestinations.cpp the destinations, RtfReaderStructure.cpp paragraphs, tables,
    // footnotes and page words, RtfReaderFormats.cpp the formats (lists among them) and
    // RtfReaderObjects.cpp fields, pictures and shapes.
    struct Field {
        QString instruction;
        RtfFieldInstruction parsed;
        bool parsedYet = false;
        bool hadResult = false;
        qsizetype resultStart = 0;
        RtfFlowBuilder* flow = nullptr;
        QTextCharFormat format;
        std::optional<DocumentPicture> resultPicture;
    };
    RtfGroupState& state() { return m_stack.back(); }
    void enter(RtfDestination destination);
    void groupStart();
    void groupEnd();
    void endDestination(const RtfGroupState& ended);
    void controlWord(const RtfToken& token);
    void controlSymbol(uchar symbol);
    bool destinationWord(RtfControlWord::Word word);
    // Words that only mean something inside a destination other than text.
    void destinationContentWord(RtfControlWord::Word word, bool has, int value);
    bool documentWord(RtfControlWord::Word word, bool has, int value);
    bool structureWord(RtfControlWord::Word word);
    static QString specialCharacter(RtfControlWord::Word word);
    static QString sanitized(QString text);

    // `literal`: characters given by code (\'hh, \uN), never a table's separator.
    void bytes(QByteArrayView bytes, bool literal = false);
    void unicode(int value);
    void text(const QString& text, bool literal = false);
    void flowText(QString text);

    const QTextCharFormat& textFormat();
    QTextCharFormat markFormat(const RtfGroupState& group) const;
    QTextBlockFormat blockFormat(const RtfGroupState& group);
    std::optional<QTextFrameFormat> frameFormat(const RtfGroupState& group) const;
    void endParagraph();
    void finishFlow(const RtfGroupState& group);
    void finishAll();

    void startField();
    void startFieldResult();
    void endField(const RtfGroupState& ended);
    void startFootnote();
    void footnoteMark();
    void startPart(int part);
    void insertObject(const QTextCharFormat& format);

    RichDocument& m_document;
    std::vector<RtfGroupState> m_stack;
    int m_overflow = 0; // groups deeper than MaxDepth, counted only
    int m_serial = 0;
    bool m_ignorable = false;
    int m_skip = 0; // characters still to skip after \uN
    char16_t m_highSurrogate = 0;
    bool m_done = false;

    std::vector<std::unique_ptr<RtfFlowBuilder>> m_flows;
    QSet<const RtfFlowBuilder*> m_finished;
    bool m_partsTaken[4] = {};
    int m_nextFootnote = 0;
    int m_pendingMark = -1;

    RtfDocumentTables m_tables;
    RtfListTable m_lists;
    QString m_levelText;
    RtfPnRecord m_pn;
    std::vector<Field> m_fields;
    int m_fieldInstances = 0;
    RtfPictureRecord m_picture;
    std::vector<RtfShapeRecord> m_shapes;
    RtfReadLimits m_limits;
};

} // namespace corvalith
