#pragma once

#include <QByteArray>
#include <QFont>

class QTextBlock;
class QTextCharFormat;

namespace corvalith {

class RichDocument;
class RtfFlowWriter;
class RtfStyleTables;
struct DocumentPicture;
struct DrawingObject;

// Writes the runs of a paragraph: formatted text, merge fields, pictures, drawing objects and
// footnotes (whose text the flow writer writes).
class RtfRunWriter {
public:
    RtfRunWriter(RtfStyleTables& tables, const RichDocument& document, RtfFlowWriter& flows);

    void writeRuns(QByteArray& out, const QTextBlock& block);
    // Font, size and the other character properties, resolved against the flow's font.
    QByteArray characterProperties(const QTextCharFormat& format, const QFont& flowFont);

    static QByteArray pictureGroup(const DocumentPicture& picture);

private:
    void writeField(QByteArray& out, const QByteArray& properties, const QString& name,
                    const QString& text);
    void writeLinkedPicture(QByteArray& out, const DocumentPicture& picture);
    void writeShape(QByteArray& out, const DrawingObject& object);
    void writeFootnote(QByteArray& out, const QByteArray& properties, int id);

    RtfStyleTables& m_tables;
    const RichDocument& m_document;
    RtfFlowWriter& m_flows;
};

} // namespace corvalith
