#include "platform/TextBox.h"

#include "core/Numbers.h"

#include <QLineEdit>

namespace corvalith {

TextBox::TextBox(QWidget* parent) : InputBox(parent) {
    // textChanged comes from typing and from setText alike, once per actual change.
    connect(editor(), &QLineEdit::textChanged, this, &InputBox::changed);
}

QString TextBox::text() const {
    return editor()->text();
}

void TextBox::setText(const QString& text) {
    editor()->setText(text);
}

double TextBox::value() const {
    return numbers::asNumber(text());
}

void TextBox::setMaxLength(int length) {
    editor()->setMaxLength(length > 0 ? length : 32767);
}

} // namespace corvalith
