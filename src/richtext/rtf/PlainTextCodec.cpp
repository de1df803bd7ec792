#include "richtext/rtf/PlainTextCodec.h"

#include "richtext/document/InsertableText.h"
#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"
#include "richtext/rtf/Windows1252.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace corvalith {

namespace {

const QChar OpenField(0x00AB);
const QChar CloseField(0x00BB);

QString blockText(const QTextBlock& block) {
    QString text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        QString piece = fragment.text();
        if (MergeField::isField(format)) {
            if (MergeField::name(format, piece) == piece)
                piece = OpenField + piece + CloseField;
            else
                piece = MergeField::shownText(piece);
        } else {
            piece.remove(QChar::ObjectReplacementCharacter);
        }
        text += piece;
    }
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void appendFrame(QString& out, QTextFrame* frame);

void appendTable(QString& out, QTextTable* table) {
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns();) {
            const QTextTableCell cell = table->cellAt(r, c);
            QStringList paragraphs;
            if (cell.row() == r) {
                for (QTextBlock block = cell.firstCursorPosition().block();
                     block.isValid() && block.position() <= cell.lastCursorPosition().position();
                     block = block.next())
                    paragraphs.append(blockText(block));
            }
            cells.append(paragraphs.join(QLatin1Char(' ')));
            c += std::max(cell.columnSpan(), 1);
        }
        out += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
}

void appendFrame(QString& out, QTextFrame* frame) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child))
                appendTable(out, table);
            else
                appendFrame(out, child);
        } else {
            out += blockText(it.currentBlock()) + QLatin1Char('\n');
        }
    }
}

} // namespace

QString PlainTextCodec::decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? Windows1252::toUnicode(bytes) : text;
}

void PlainTextCodec::read(const QByteArray& bytes, RichDocument& document) {
    QString text = decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    static const QRegularExpression field(QStringLiteral("\u00AB([^\u00AB\u00BB\n\u2028]+)\u00BB"));
    QTextDocument* body = document.body();
    const bool undo = body->isUndoRedoEnabled();
    body->setUndoRedoEnabled(false);
    QTextCursor cursor(body);
    cursor.beginEditBlock();
    int instances = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        const QString line = InsertableText::of(lines[i]);
        qsizetype done = 0;
        for (auto match = field.globalMatch(line); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            cursor.insertText(line.mid(done, found.capturedStart() - done), QTextCharFormat());
            QTextCharFormat format;
            MergeField::markSeparate(format, found.captured(1), ++instances);
            cursor.insertText(found.captured(1), format);
            done = found.capturedEnd();
        }
        cursor.insertText(line.mid(done), QTextCharFormat());
    }
    cursor.endEditBlock();
    body->setUndoRedoEnabled(undo);
}

QByteArray PlainTextCodec::write(const RichDocument& document) {
    QString out;
    QTextFrame* root = document.body()->rootFrame();
    auto first = root->begin();
    // The empty paragraph Qt puts before a table that opens the document is none of its own.
    if (!first.atEnd() && !first.currentFrame() && first.currentBlock().length() == 1) {
        auto second = first;
        ++second;
        if (!second.atEnd() && second.currentFrame())
            first = second;
    }
    for (auto it = first; !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child))
                appendTable(out, table);
            else
                appendFrame(out, child);
        } else {
            out += blockText(it.currentBlock()) + QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

} // namespace corvalith
