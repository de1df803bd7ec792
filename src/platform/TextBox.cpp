#include "platform/TextBox.h"

#include "core/Numbers.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace corvalith {

TextBox::TextBox(QWidget* parent) : TextBox(Lines::One, parent) {}

TextBox::TextBox(Lines lines, QWidget* parent) : InputBox(lines, parent) {
    // textChanged comes from typing and from setText alike, once per actual change.
    if (editor())
        connect(editor(), &QLineEdit::textChanged, this, &InputBox::changed);
    else
        connect(linesEditor(), &QPlainTextEdit::textChanged, this, &TextBox::linesChanged);
}

QString TextBox::text() const {
    return editor() ? editor()->text() : linesEditor()->toPlainText();
}

void TextBox::setText(const QString& text) {
    if (editor()) {
        editor()->setText(text);
        return;
    }
    // Line breaks from other systems ("\r\n", "\r") read back as the "\n" the editor keeps.
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (m_maxLength > 0)
        lines.truncate(m_maxLength);
    if (lines != linesEditor()->toPlainText())
        linesEditor()->setPlainText(lines);
}

void TextBox::linesChanged() {
    QString now = linesEditor()->toPlainText();
    if (m_maxLength > 0 && now.size() > m_maxLength) {
        // Typed or pasted past the limit: drop the excess at the end, as a line box refuses it.
        QTextCursor cursor = linesEditor()->textCursor();
        cursor.setPosition(m_maxLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        return; // the removal raises textChanged again
    }
    // The editor raises textChanged also when a write leaves the text as it was.
    if (now == m_shown)
        return;
    m_shown = now;
    emit changed();
}

double TextBox::value() const {
    return numbers::asNumber(text());
}

void TextBox::setMaxLength(int length) {
    if (editor()) {
        editor()->setMaxLength(length > 0 ? length : 32767);
        return;
    }
    m_maxLength = qMax(length, 0);
    if (m_maxLength > 0 && text().size() > m_maxLength)
        setText(text());
}

} // namespace corvalith
