#pragma once

#include <QString>
#include <QtGlobal>

// Numbers as the program reads, rounds and writes them, whatever the user's locale:
// a point as decimal separator and no group separators.
namespace corvalith::numbers {

// "As a number": the decimal number the text begins with (leading blanks skipped, sign, digits,
// point, exponent); 0 when the text begins with none.
double asNumber(const QString& text);

// "Converted": the whole text (blanks around it allowed) must be a number, else Error 13.
double converted(const QString& text);
// True when converted() would succeed.
bool isNumeric(const QString& text);

// Rounding to decimals: halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double roundHalfEven(double value, int decimals = 0);
// Conversion to a whole number, halves to even; Error 6 when outside 32 bits.
qint32 toLong(double value);
// Conversion to a 16-bit whole number, halves to even; Error 6 when outside 16 bits.
qint16 toInteger(double value);

// Rounding through a display pattern: halves away from zero.
double roundHalfAway(double value, int decimals = 0);

// Plain text of a double: at most 15 significant digits, no trailing zeros, exponent form
// ("1E-05", "1.5E+16") outside 1E-4 <= |x| < 1E15.
QString plainText(double value);
// Plain text of a single: the same with 7 significant digits.
QString plainTextSingle(float value);

// Text through a display pattern of '#', '0', ',', '.', '$', '%' and literal characters
// ("###.##", "$#,##0.00", "0.0", "#,###"), halves away from zero.
QString formatPattern(double value, const QString& pattern);
// The currency form of the system settings, the pattern "$#,##0.00".
QString currencyText(double value);

// Division that never yields inf or NaN: Error 11 when the divisor is 0.
double divide(double dividend, double divisor);

} // namespace corvalith::numbers
