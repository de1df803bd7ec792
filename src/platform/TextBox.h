#pragma once

#include "platform/InputBox.h"

namespace corvalith {

// A text box of one line or of several (notes); changed() on every change of its text, typed
// or from code. A box of several lines keeps its line breaks as "\n".
class TextBox : public InputBox {
    Q_OBJECT
public:
    using InputBox::Lines;

    explicit TextBox(QWidget* parent = nullptr);
    explicit TextBox(Lines lines, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // The text read as a number: its leading number, 0 when none.
    double value() const;
    bool isEmpty() const { return text().isEmpty(); }
    void clear() { setText(QString()); }
    // 0: no limit.
    void setMaxLength(int length);

private:
    void linesChanged();

    // Several lines only: what changed() last reported, and the length limit.
    QString m_shown;
    int m_maxLength = 0;
};

} // namespace corvalith
