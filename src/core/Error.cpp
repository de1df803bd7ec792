/*
 * Builds the program's exception and composes its what() text once, at construction, so that
 * what() only hands out stored bytes.
 */
#include "core/Error.h"

#include <utility>

namespace corvalith {

namespace {
QString standardDescription(int number) {
    switch (number) {
    case ErrorNumber::Overflow:
        return QStringLiteral("Overflow");
    case ErrorNumber::OutOfMemory:
        return QStringLiteral("Out of memory");
    case ErrorNumber::SubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case ErrorNumber::DivisionByZero:
        return QStringLiteral("Division by zero");
    case ErrorNumber::TypeMismatch:
        return QStringLiteral("Type mismatch");
    case ErrorNumber::InternalError:
        return QStringLiteral("Internal error");
    case ErrorNumber::NoCurrentRecord:
        return QStringLiteral("No current record.");
    // Such a number gets an empty description, so what() holds just the number and a blank.
    default:
        return QString();
    }
}
} // namespace

// m_what reads the member because the parameter is already moved from; this needs m_description
// declared before m_what.
Error::Error(int number, QString description, ErrorCause cause)
    : m_number(number), m_description(std::move(description)), m_cause(cause),
      m_what(QByteArray::number(number) + ' ' + m_description.toUtf8()) {}

Error::Error(int number) : Error(number, standardDescription(number)) {}

} // namespace corvalith
