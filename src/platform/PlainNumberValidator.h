#pragma once

#include <QValidator>

namespace corvalith {

// Lets a number be typed in plain form whatever the locale: optional minus, digits and a point
// with at most the given decimals (-1: any), inside the range. Group separators and other
// characters are refused.
class PlainNumberValidator : public QValidator {
    Q_OBJECT
public:
    explicit PlainNumberValidator(QObject* parent = nullptr);

    void setDecimals(int decimals) { m_decimals = decimals; }
    void setRange(double minimum, double maximum);
    State validate(QString& input, int& position) const override;

private:
    int m_decimals = -1;
    double m_minimum;
    double m_maximum;
};

} // namespace corvalith
