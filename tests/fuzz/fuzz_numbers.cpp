// The numbers module on any text and any double: reading never fails but by the program's own
// errors, "converted" agrees with "is numeric" and "as a number", the plain text of every
// finite value reads back to the same text, and rounding, patterns and division stay finite.
#include "FuzzCheck.h"
#include "core/Error.h"
#include "core/Numbers.h"

#include <QString>
#include <cmath>
#include <cstring>

using namespace corvalith;
using namespace corvalith::numbers;

namespace {

// Splits each input two ways: the leading bytes become a double, a digit count and a pattern for
// value(), and the whole input is read again as text for text(). Both functions compare related
// number routines with each other instead of with fixed results. Errors listed in ownError() are
// accepted where a call is wrapped in allowingErrors(); a failed check aborts the process, so no
// catch here can hide it.
bool ownError(const Error& error) {
    return error.number() == ErrorNumber::Overflow ||
           error.number() == ErrorNumber::DivisionByZero ||
           error.number() == ErrorNumber::TypeMismatch;
}

template <typename F> void allowingErrors(F&& f) {
    try {
        f();
    } catch (const Error& error) {
        fuzzCheck(ownError(error), "an error of another number");
    }
}

void text(const QString& text) {
    bool numeric = false;
    double value = 0;
    try {
        value = converted(text);
        numeric = true;
    } catch (const Error& error) {
        fuzzCheck(ownError(error), "an error of another number");
    }
    fuzzCheck(isNumeric(text) == numeric, "isNumeric() and converted() disagree");
    if (numeric) {
        fuzzCheck(std::isfinite(value), "a converted text is not finite");
        // If asNumber() refuses a text that converted() took, this stays 0 and the next check
        // fails for any value but 0.
        double begins = 0;
        allowingErrors([&] { begins = asNumber(text); });
        fuzzCheck(begins == value, "asNumber() and converted() disagree");
    }
    allowingErrors([&] { fuzzCheck(std::isfinite(asNumber(text)), "asNumber() not finite"); });
}

void value(double x, int decimals, const QString& pattern) {
    if (!std::isfinite(x))
        return;
    const QString plain = plainText(x);
    fuzzCheck(isNumeric(plain), "a plain text does not read as a number");
    // Not wrapped in allowingErrors(), so even one of the program's own errors would end the run
    // here.
    const double back = converted(plain);
    fuzzCheck(plainText(back) == plain, "a plain text does not read back to itself");
    // Rounding to 15 significant digits moves a value by at most 5 parts in 10^15, inside this
    // bound. For x = 0 the bound is 0, so zero must come back exactly.
    fuzzCheck(std::abs(back - x) <= std::abs(x) * 1e-14, "a plain text lost more than 15 digits");
    const float single = float(x);
    // A double such as 1e300 has no finite single and is left out.
    if (std::isfinite(single)) {
        const QString text = plainTextSingle(single);
        fuzzCheck(plainTextSingle(float(converted(text))) == text,
                  "a single's plain text does not read back to itself");
    }
    allowingErrors([&] { fuzzCheck(std::isfinite(roundHalfEven(x, decimals)), "round"); });
    allowingErrors([&] { fuzzCheck(std::isfinite(roundHalfAway(x, decimals)), "round away"); });
    allowingErrors([&] { toLong(x); });
    allowingErrors([&] { toInteger(x); });
    allowingErrors([&] { formatPattern(x, pattern); });
    allowingErrors([&] { currencyText(x); });
    // The digit count doubles as the divisor, so zero is among the divisors tried.
    allowingErrors([&] { fuzzCheck(std::isfinite(divide(x, double(decimals))), "divide"); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Eight bytes for the double and one for the digit count; shorter inputs exercise text()
    // alone.
    if (size >= sizeof(double) + 1) {
        double x = 0;
        std::memcpy(&x, data, sizeof x);
        // The remainder keeps the byte's sign, giving -15 to 15: 20 becomes 4 and -1 stays -1.
        const int decimals = int(int8_t(data[sizeof x])) % 16;
        const QString pattern =
            QString::fromLatin1(reinterpret_cast<const char*>(data) + 9, qsizetype(size - 9));
        value(x, decimals, pattern);
    }
    text(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
