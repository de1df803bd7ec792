#pragma once

#include <QValidator>

#include <optional>

namespace corvalith {

// Lets a number be typed in the C form whatever the locale. A keystroke is refused only where
// it can never lead to a number the box takes: a decimal beyond the box's decimals, a digit
// that carries the number past a positive maximum. Anything else may stand in
// the box while it is edited; the box checks it when the user leaves (read() and the range).
class PlainNumberValidator : public QValidator {
    Q_OBJECT
public:
    explicit PlainNumberValidator(QObject* parent = nullptr);

    void setDecimals(int decimals) { m_decimals = decimals; }
    void setRange(double minimum, double maximum);
    State validate(QString& input, int& position) const override;

    // The number a typed text stands for: optional sign, digits with a comma only between
    // groups of three ("1,234.5"), optional point and decimals, blanks around; none otherwise.
    static std::optional<double> read(const QString& text);

private:
    int m_decimals = -1;
    double m_minimum;
    double m_maximum;
};

} // namespace corvalith
