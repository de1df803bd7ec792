/*
 * Copying keeps the rich fragment in this process and puts only its plain text and a serial number
 * on the clipboard. Pasting inserts the kept fragment when the number matches the last copy, and
 * otherwise the plain text.
 */
#include "richtext/editor/EditorTextEdit.h"

#include "richtext/document/MergeField.h"
#include "richtext/document/RichProperty.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace corvalith {

namespace {

// The last fragment copied in this process, and the number that tells its clipboard entry.
struct Copied {
    QTextDocumentFragment fragment;
    quint64 serial = 0;
};

Copied& copied() {
    static Copied last;
    return last;
}

} // namespace

EditorTextEdit::EditorTextEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
}

QMimeData* EditorTextEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(cursor.selection().toPlainText());
    Copied& last = copied();
    last.fragment = cursor.selection();
    // A new number makes older clipboard entries stale: after a second copy, an entry that says 1
    // no longer matches 2 and pastes as text.
    ++last.serial;
    data->setData(FragmentType, QByteArray::number(last.serial));
    return data;
}

bool EditorTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasFormat(FragmentType) || source->hasText();
}

void EditorTextEdit::insertFromMimeData(const QMimeData* source) {
    const Copied& last = copied();
    QTextCursor cursor = textCursor();
    if (source->hasFormat(FragmentType) &&
        source->data(FragmentType) == QByteArray::number(last.serial)) {
        cursor.insertFragment(last.fragment);
    } else if (source->hasText()) {
        // Text of other programs joins no field or footnote mark it is pasted beside.
        QTextCharFormat format = cursor.charFormat();
        MergeField::unmark(format);
        format.clearProperty(RichProperty::FootnoteId);
        cursor.insertText(source->text(), format);
    } else {
        return;
    }
    // The cursor worked on is a copy, so it is handed back to move the editor's own past the
    // insertion.
    setTextCursor(cursor);
}

} // namespace corvalith
