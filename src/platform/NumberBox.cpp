#include "platform/NumberBox.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "platform/ControlErrors.h"
#include "platform/PlainNumberValidator.h"

#include <QLineEdit>
#include <cmath>
#include <limits>

namespace corvalith {

NumberBox::NumberBox(QWidget* parent)
    : InputBox(parent), m_minimum(-std::numeric_limits<double>::max()),
      m_maximum(std::numeric_limits<double>::max()), m_validator(new PlainNumberValidator(this)) {
    editor()->setValidator(m_validator);
    editor()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(editor(), &QLineEdit::textEdited, this, &NumberBox::typed);
}

double NumberBox::value() const {
    return m_empty ? 0.0 : m_value;
}

void NumberBox::setValue(double value) {
    if (!std::isfinite(value))
        throw controlErrors::invalidPropertyValue(QStringLiteral("not a finite number"));
    store(value, false);
}

QString NumberBox::text() const {
    if (m_empty)
        return QString();
    if (m_precision == Precision::Single)
        return numbers::plainTextSingle(float(m_value));
    return numbers::plainText(m_value);
}

void NumberBox::setText(const QString& text) {
    if (text.trimmed().isEmpty()) {
        clear();
        return;
    }
    const std::optional<double> parsed = parseWritten(text);
    if (!parsed)
        throw Error::typeMismatch();
    setValue(*parsed);
}

void NumberBox::clear() {
    store(0.0, true);
}

void NumberBox::setDecimals(int decimals) {
    m_decimals = decimals < 0 ? -1 : decimals;
    m_validator->setDecimals(m_decimals);
    refresh();
}

void NumberBox::setRange(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
    m_validator->setRange(minimum, maximum);
}

void NumberBox::setPrecision(Precision precision) {
    m_precision = precision;
    if (!m_empty)
        m_value = kept(m_value);
    refresh();
}

QString NumberBox::displayText() const {
    if (m_empty)
        return QString();
    // Beyond 15 digits a fixed form would show digits that the value does not have.
    if (m_decimals < 0 || std::fabs(m_value) >= 1e15)
        return text();
    return QString::number(numbers::roundHalfAway(m_value, m_decimals), 'f', m_decimals);
}

QString NumberBox::editText() const {
    return NumberBox::displayText();
}

std::optional<double> NumberBox::parseWritten(const QString& text) const {
    if (!numbers::isNumeric(text))
        return std::nullopt;
    return numbers::converted(text);
}

void NumberBox::refresh() {
    const QString shown = m_editing ? editText() : displayText();
    if (editor()->text() != shown)
        editor()->setText(shown);
}

void NumberBox::focusEntered() {
    m_editing = true;
    m_typed = false;
    refresh();
}

void NumberBox::focusLeft() {
    m_editing = false;
    // The range limits what the user types; a typed number left outside it takes the bound.
    if (m_typed && !m_empty) {
        if (m_value < m_minimum)
            store(m_minimum, false);
        else if (m_value > m_maximum)
            store(m_maximum, false);
    }
    m_typed = false;
    refresh();
}

double NumberBox::kept(double value) const {
    return m_precision == Precision::Single ? double(float(value)) : value;
}

void NumberBox::store(double value, bool empty) {
    value = empty ? 0.0 : kept(value);
    const bool same = empty == m_empty && (empty || value == m_value);
    m_value = value;
    m_empty = empty;
    refresh();
    if (!same)
        emit changed();
}

void NumberBox::typed(const QString& text) {
    m_typed = true;
    bool ok = false;
    const double number = text.toDouble(&ok); // the validator admits only the C form
    const bool empty = !ok;
    const double value = empty ? 0.0 : kept(number);
    if (empty == m_empty && (empty || value == m_value))
        return;
    m_value = value;
    m_empty = empty;
    emit changed();
}

} // namespace corvalith
