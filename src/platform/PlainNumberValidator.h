#pragma once

#include <QValidator>

#include <optional>

namespace corvalith {

// Lets a number be typed in the C form whatever the locale. No keystroke is refused: a digit
// dropped at the keystroke would leave a shorter number standing without a word, so what the
// box cannot take (too many decimals, past its range, no number) stays in the editor and the
// box says so when the user leaves it (read(), taken() and the range).
class PlainNumberValidator : public QValidator {
    Q_OBJECT
public:
    explicit PlainNumberValidator(QObject* parent = nullptr);

    void setDecimals(int decimals) { m_decimals = decimals; }
    void setRange(double minimum, double maximum);
    State validate(QString& input, int& position) const override;
    // Whether text is a number within the decimals and the range.
    bool taken(const QString& text) const;
    // Whether text, a number, has no more decimals than the box takes.
    bool withinDecimals(const QString& text) const;

    // The number a typed text stands for: optional sign, digits with a comma only between
    // groups of three ("1,234.5"), optional point and decimals, blanks around; none otherwise.
    static std::optional<double> read(const QString& text);

private:
    int m_decimals = -1;
    double m_minimum;
    double m_maximum;
};

} // namespace corvalith
