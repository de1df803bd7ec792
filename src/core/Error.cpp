#include "core/Error.h"

#include <utility>

namespace corvalith {

Error::Error(int number, QString description)
    : m_number(number), m_description(std::move(description)),
      m_what(QByteArray::number(number) + ' ' + m_description.toUtf8()) {}

Error Error::overflow() {
    return Error(ErrorNumber::Overflow, QStringLiteral("Overflow"));
}

Error Error::divisionByZero() {
    return Error(ErrorNumber::DivisionByZero, QStringLiteral("Division by zero"));
}

Error Error::typeMismatch() {
    return Error(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
}

} // namespace corvalith
