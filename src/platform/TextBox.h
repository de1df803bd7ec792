#pragma once

#include "platform/InputBox.h"

namespace corvalith {

// A text box; changed() on every change of its text, typed or from code.
class TextBox : public InputBox {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // The text read as a number: its leading number, 0 when none.
    double value() const;
    bool isEmpty() const { return text().isEmpty(); }
    void clear() { setText(QString()); }
    // 0: no limit.
    void setMaxLength(int length);
};

} // namespace corvalith
