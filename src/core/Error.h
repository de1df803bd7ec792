#pragma once

#include <QString>
#include <exception>

namespace corvalith {

// The one failure type of the program: a number the user can report and a description.
class Error : public std::exception {
public:
    Error(int number, QString description);

    int number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

    // The common runtime failures the program reports by number.
    static Error overflow();       // 6 "Overflow"
    static Error divisionByZero(); // 11 "Division by zero"
    static Error typeMismatch();   // 13 "Type mismatch"

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

namespace ErrorNumber {
constexpr int Overflow = 6;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
} // namespace ErrorNumber

} // namespace corvalith
