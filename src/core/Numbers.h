#pragma once

#include <QString>
#include <QtGlobal>

// Numbers as the program reads, rounds and writes them, whatever the user's locale:
// a point as decimal separator and no group separators.
namespace corvalith::numbers {

// "As a number": the decimal number the text begins with (leading blanks skipped, sign, digits,
// point, exponent); 0 when the text begins with none. Error 6 when it is too large for a double.
double asNumber(const QString& text);

// "Converted": the whole text (blanks around it allowed) must be a number, else Error 13.
double converted(const QString& text);
// True when converted() would succeed.
bool isNumeric(const QString& text);

// Rounding to a whole number, halves to the even neighbour, decided on the binary value: only
// an exact half is a half (2.5 -> 2), so 1483.4999999999998 gives 1483 and 16.500000000000004
// gives 17, though their 15-digit texts read as halves.
double roundWholeHalfEven(double value);

// Rounding to decimals: halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
// With decimals 0 this is roundWholeHalfEven. To decimals, what is a half is decided on the
// value's 15-significant-digit text, the form in which the program shows and stores numbers:
// 2.675 is a half (-> 2.68) though its double lies just below. Negative decimals round to tens,
// hundreds, ... on the text too.
double roundHalfEven(double value, int decimals = 0);
// Conversion to a whole number by roundWholeHalfEven; Error 6 when outside 32 bits.
qint32 toLong(double value);
// Conversion to a 16-bit whole number by roundWholeHalfEven; Error 6 when outside 16 bits.
qint16 toInteger(double value);

// Rounding through a display pattern, which writes a text: halves away from zero, halves decided
// on the 15-digit text at every number of decimals.
double roundHalfAway(double value, int decimals = 0);

// Plain text of a double: at most 15 significant digits, no trailing zeros, exponent form
// ("1E-05", "1.5E+16") outside 1E-4 <= |x| < 1E15; negative zero is "0". Error 6 for an
// infinite or NaN value, which must never reach a box, a cell or a file.
QString plainText(double value);
// Plain text of a single: 7 significant digits, exponent form outside 1E-4 <= |x| < 1E7.
QString plainTextSingle(float value);

// Text through a display pattern of '#', '0', ',', '.', '$', '%' and literal characters
// ("###.##", "$#,##0.00", "0.0", "#,###"), halves away from zero. '#' places show no leading
// or trailing zeros ("$#,###" of 0 is "$", "##.00" of 0.5 is ".50", "###.##" of 2 is "2.");
// a value that rounds to zero shows no minus sign; an empty pattern gives the plain text.
QString formatPattern(double value, const QString& pattern);
// The currency form of the system settings, the pattern "$#,##0.00".
QString currencyText(double value);

// Division that never yields inf or NaN: Error 11 when the divisor is 0, Error 6 for 0 / 0
// and for a quotient too large for a double.
double divide(double dividend, double divisor);

} // namespace corvalith::numbers
