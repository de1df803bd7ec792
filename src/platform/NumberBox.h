#pragma once

#include "platform/InputBox.h"

#include <optional>

namespace corvalith {

class PlainNumberValidator;

// A number box. It keeps the value it was given in full; text() is that value's plain text
// (point, no separators, whatever the locale), "" when empty. decimals() shapes only what is
// shown and what can be typed; the range limits typing, not writes from code. While the user
// types, the value follows each text the box takes; a text it does not take (no number, too
// many decimals, out of range) leaves the value from before the entry, and leaving the box
// with it says why, naming the box and its limit.
class NumberBox : public InputBox {
    Q_OBJECT
public:
    enum class Precision { Double, Single };

    explicit NumberBox(QWidget* parent = nullptr);

    double value() const; // 0 when empty
    void setValue(double value);
    QString text() const;
    // "" empties the box; other text is read as a number (error 380 when it is none).
    void setText(const QString& text);
    bool isEmpty() const { return m_empty; }
    void clear();
    // What the box shows while it has no focus (its decimals applied).
    QString shownText() const { return displayText(); }

    // Decimals shown and typed; -1 (the default) shows the value as it is.
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    // Up to most decimals typed and shown, but no trailing zeros beyond fewest: a price shows
    // $0.15 and $0.1347 alike.
    void setDecimalRange(int fewest, int most);
    // What the messages of this box call it: its accessible name, else the text of the label
    // whose buddy it is.
    QString caption() const;
    void setRange(double minimum, double maximum);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // Single precision keeps the value as a float and reads back 7 significant digits.
    void setPrecision(Precision precision);
    Precision precision() const { return m_precision; }
    // The user has typed into the box and not left it yet.
    bool isTyping() const { return m_editing && m_typed; }

signals:
    // The first keystroke of an entry, before the changed() it may raise.
    void entryStarted();

protected:
    // What the editor shows while it has no focus, and while it is being edited.
    virtual QString displayText() const;
    virtual QString editText() const;
    // Reads text written from code; nullopt when it is not a number.
    virtual std::optional<double> parseWritten(const QString& text) const;
    // The decimals the value is shown with.
    int shownDecimals() const;
    void refresh();
    void focusEntered() override;
    void focusLeft() override;

private:
    void store(double value, bool empty);
    void typed(const QString& text);
    double kept(double value) const;
    // The problem with what the user left in the box, "" when there is none.
    QString leftProblem() const;

    double m_value = 0;
    bool m_empty = true;
    mutable std::optional<QString> m_text; // text() of the value, made when first asked
    int m_decimals = -1;
    int m_fewestDecimals = -1;
    double m_entryValue = 0;
    bool m_entryEmpty = true;
    double m_minimum;
    double m_maximum;
    Precision m_precision = Precision::Double;
    PlainNumberValidator* m_validator;
    bool m_editing = false;
    bool m_typed = false;
};

} // namespace corvalith
