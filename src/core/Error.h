#pragma once

#include "core/ErrorCause.h"
#include "core/ErrorNumber.h"

#include <QString>
#include <exception>

namespace corvalith {

// The one failure type of the program: a number the user can report and a description.
class Error : public std::exception {
public:
    Error(int number, QString description, ErrorCause cause = ErrorCause::Unnamed);
    // With the runtime's own description of the number: "Overflow", "Subscript out of range",
    // "Division by zero", "Type mismatch", "No current record."...
    explicit Error(int number);

    int number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    ErrorCause cause() const noexcept { return m_cause; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    ErrorCause m_cause;
    QByteArray m_what;
};

} // namespace corvalith
