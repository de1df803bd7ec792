#include "richtext/rtf/RtfRunWriter.h"

#include "richtext/document/DocumentPicture.h"
#include "richtext/document/DrawingObject.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/rtf/RtfFlowWriter.h"
#include "richtext/rtf/RtfStyleTables.h"
#include "richtext/rtf/RtfTextEncoder.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace corvalith {

namespace {

QByteArray number(int value) {
    return QByteArray::number(value);
}

// A shape's colour as RTF's shape properties hold it: 0x00bbggrr.
QByteArray shapeColor(const QColor& color) {
    return number(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QByteArray shapeProperty(const char* name, const QByteArray& value) {
    return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + value + "}}";
}

int shapeType(DrawingObject::Kind kind) {
    switch (kind) {
    case DrawingObject::Kind::Ellipse:
        return 3;
    case DrawingObject::Kind::Line:
        return 20;
    case DrawingObject::Kind::TextBox:
        return 202;
    default:
        return 1;
    }
}

// The field instruction's form of a name: quotes and backslashes escaped.
QString quoted(const QString& name) {
    QString text = name;
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A one-pixel stand-in that carries a linked picture's size for readers that show field results.
const QByteArray& placeholderPng() {
    static const QByteArray png = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }();
    return png;
}

void appendHex(QByteArray& out, const QByteArray& data) {
    static constexpr char digits[] = "0123456789abcdef";
    const qsizetype start = out.size();
    out.resize(start + data.size() * 2 + data.size() / 64 + 1);
    char* p = out.data() + start;
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (i % 64 == 0)
            *p++ = '\n';
        *p++ = digits[uchar(data[i]) >> 4];
        *p++ = digits[uchar(data[i]) & 15];
    }
    out.resize(p - out.constData());
}

} // namespace

RtfRunWriter::RtfRunWriter(RtfStyleTables& tables, const RichDocument& document,
                           RtfFlowWriter& flows)
    : m_tables(tables), m_document(document), m_flows(flows) {}

QByteArray RtfRunWriter::characterProperties(const QTextCharFormat& format, const QFont& flowFont) {
    QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
    if (families.value(0).isEmpty())
        families = QStringList{flowFont.family()};
    double size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 0;
    if (!(size > 0))
        size = flowFont.pointSizeF() > 0 ? flowFont.pointSizeF() : 12;
    QByteArray out =
        "\\f" + number(m_tables.font(families)) + "\\fs" + number(int(std::lround(size * 2)));
    if (format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold)
        out += "\\b";
    if (format.fontItalic())
        out += "\\i";
    if (format.fontUnderline())
        out += "\\ul";
    if (format.fontStrikeOut())
        out += "\\strike";
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        out += "\\cf" + number(m_tables.color(format.foreground().color()));
    if (format.hasProperty(QTextFormat::BackgroundBrush) &&
        format.background().style() != Qt::NoBrush)
        out += "\\highlight" + number(m_tables.color(format.background().color()));
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    return out;
}

void RtfRunWriter::writeRuns(QByteArray& out, const QTextBlock& block) {
    const QFont flowFont = block.document()->defaultFont();
    // Runs whose properties write alike go as one.
    QByteArray pendingProperties;
    QString pendingText;
    auto flush = [&] {
        if (pendingText.isEmpty())
            return;
        out += '{' + pendingProperties + ' ';
        RtfTextEncoder::append(out, pendingText);
        out += '}';
        pendingText.clear();
    };
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const QString text = fragment.text();
        if (const auto picture = DocumentPicture::of(format)) {
            flush();
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (picture->isLinked())
                    writeLinkedPicture(out, *picture);
                else
                    out += pictureGroup(*picture);
            }
            continue;
        }
        if (const auto object = DrawingObject::of(format)) {
            flush();
            for (qsizetype i = 0; i < text.size(); ++i)
                writeShape(out, *object);
            continue;
        }
        const QByteArray properties = characterProperties(format, flowFont);
        if (format.hasProperty(RichProperty::FootnoteId) && block.document() == m_document.body()) {
            flush();
            writeFootnote(out, properties, format.intProperty(RichProperty::FootnoteId));
        } else if (MergeField::isField(format)) {
            flush();
            writeField(out, properties, MergeField::name(format, text), text);
        } else {
            if (properties != pendingProperties)
                flush();
            pendingProperties = properties;
            pendingText += text;
        }
    }
    flush();
}

void RtfRunWriter::writeField(QByteArray& out, const QByteArray& properties, const QString& name,
                              const QString& text) {
    const QString shown = MergeField::shownText(text);
    if (shown.isEmpty()) {
        // Merged empty: an empty result, which other readers show as nothing; the properties
        // around the field keep its format for ours.
        out += '{' + properties + "{\\field{\\*\\fldinst MERGEFIELD ";
        RtfTextEncoder::append(out, quoted(name));
        out += " }{\\fldrslt }}}";
        return;
    }
    out += "{\\field{\\*\\fldinst{" + properties + " MERGEFIELD ";
    RtfTextEncoder::append(out, quoted(name));
    out += " }}{\\fldrslt{\\cs" + number(RtfStyleTables::MergeFieldStyle) + properties + ' ';
    RtfTextEncoder::append(out, shown);
    out += "}}}";
}

QByteArray RtfRunWriter::pictureGroup(const DocumentPicture& picture) {
    QByteArray out = "{\\pict";
    QSize pixels;
    if (picture.format == "png" || picture.format == "jpeg") {
        out += picture.format == "png" ? "\\pngblip" : "\\jpegblip";
        pixels = DocumentPicture::pixelSize(picture.data);
    } else if (!picture.format.isEmpty()) {
        out += '\\' + picture.format;
    }
    if (!pixels.isValid()) // metafiles give their extent in hundredths of a millimetre
        pixels = QSize(int(std::lround(picture.width * 2540.0 / 1440)),
                       int(std::lround(picture.height * 2540.0 / 1440)));
    out += "\\picw" + number(pixels.width()) + "\\pich" + number(pixels.height()) + "\\picwgoal" +
           number(picture.width) + "\\pichgoal" + number(picture.height);
    appendHex(out, picture.data);
    out += "}\n";
    return out;
}

void RtfRunWriter::writeLinkedPicture(QByteArray& out, const DocumentPicture& picture) {
    // The result is the picture as last seen, which is all that readers show of a link.
    DocumentPicture result = picture;
    if (result.data.isEmpty()) {
        result.data = placeholderPng();
        result.format = "png";
    }
    out += "{\\field{\\*\\fldinst{ INCLUDEPICTURE ";
    RtfTextEncoder::append(out, quoted(picture.link));
    out += " \\\\d }}{\\fldrslt" + pictureGroup(result) + "}}";
}

void RtfRunWriter::writeShape(QByteArray& out, const DrawingObject& object) {
    out += "{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright" + number(object.width) +
           "\\shpbottom" + number(object.height) +
           "\\shpfhdr0\\shpbxcolumn\\shpbypara\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz0";
    out += shapeProperty("shapeType", number(shapeType(object.kind)));
    out += shapeProperty("fPseudoInline", "1");
    out += shapeProperty("fLine", object.lineWidth > 0 ? "1" : "0");
    out += shapeProperty("lineColor", shapeColor(object.lineColor));
    out += shapeProperty("lineWidth", number(object.lineWidth * 635)); // EMU
    out += shapeProperty("fFilled", object.fillColor.isValid() ? "1" : "0");
    if (object.fillColor.isValid())
        out += shapeProperty("fillColor", shapeColor(object.fillColor));
    if (!object.text.isEmpty()) {
        out += "{\\shptxt ";
        QString text = object.text;
        RtfTextEncoder::append(out, text.replace(QLatin1Char('\n'), QChar::LineSeparator));
        out += '}';
    }
    out += "}}";
}

void RtfRunWriter::writeFootnote(QByteArray& out, const QByteArray& properties, int id) {
    out += '{' + properties + "\\chftn{\\footnote";
    if (const QTextDocument* note = m_document.footnote(id))
        m_flows.write(out, *note, "{\\super\\chftn}");
    out += "}}";
}

} // namespace corvalith
