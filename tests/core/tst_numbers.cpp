/*
 * Checks the number rules in corvalith::numbers (reading text, writing plain and patterned text,
 * rounding, converting to 32 and 16 bits, dividing) and the Error thrown when one of them fails.
 * Most checks are tables: a slot ending in _data fills rows, and QtTest runs the slot of the same
 * name once per row. errorOf() turns a thrown Error into a plain number, so failures can sit in
 * tables beside results. main() runs the whole object twice, and between the runs it switches the
 * process to German locales and sets the `german` flag, so the order of those steps matters.
 */
#include "core/Error.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

using namespace corvalith;
using namespace corvalith::numbers;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Only useful as an input. NaN compares unequal even to itself, so as an expected value it would
// fail COMPARE_EXACT whatever the call returned.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The error number a call fails with, 0 when it succeeds.
int errorOf(const std::function<void()>& call) {
    // Only Error is caught. An exception of another type passes through to the caller instead of
    // being reported as a number.
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

} // namespace

// QCOMPARE on doubles allows a relative difference of 1e-12; these rules are exact.
#define COMPARE_EXACT(actual, expected)                                                            \
    do {                                                                                           \
        const double a_ = (actual), e_ = (expected);                                               \
        QVERIFY2(a_ == e_, qPrintable(QString::asprintf("actual %.17g, expected %.17g", a_, e_))); \
    } while (false)

// Run twice by main(): in the C locale, then with a German default QLocale and C library locale,
// where a comma is the decimal separator. Every table must give the same results in both.
class TestNumbers : public QObject {
    Q_OBJECT
public:
    // Set by main() before the second run and read only by localeInEffect(), which picks its
    // expectations by it. The other tests ignore it, because their results must not depend on the
    // locale.
    bool german = false;

private slots:
    // QtTest runs slots in the order they are declared, so the locale is checked before the tables
    // that rely on it.
    void localeInEffect();

    void asNumberReadsLeadingNumber_data();
    void asNumberReadsLeadingNumber();
    void asNumberOutOfRange();

    void convertedNeedsWholeText_data();
    void convertedNeedsWholeText();

    void plainText_data();
    void plainText();
    void plainTextSingle_data();
    void plainTextSingle();
    void plainTextRejectsNonFinite();
    void plainTextParsesBack_data();
    void plainTextParsesBack();

    void roundHalfEven_data();
    void roundHalfEven();
    void roundHalfAway_data();
    void roundHalfAway();

    void wholeNumbers_data();
    void wholeNumbers();
    void wholeNumbersNearHalves_data();
    void wholeNumbersNearHalves();

    void formatPattern_data();
    void formatPattern();
    void currencyText();

    void divide_data();
    void divide();

    void errorCarriesNumberAndDescription();
};

// Qt's default locale and the C library's locale are separate settings, so the German run checks
// both: QLocale() for the first and snprintf() for the second.
void TestNumbers::localeInEffect() {
    // Proves the second run really is German, so its passing tables mean something.
    char buf[16];
    // printf takes its decimal separator from the C library locale, so 1.5 comes out as "1,5" once
    // setlocale() has switched to German.
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    if (german) {
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        QCOMPARE(QByteArray(buf), QByteArray("1,5"));
    } else {
        QCOMPARE(QByteArray(buf), QByteArray("1.5"));
    }
}

// asNumber() skips leading blanks, reads the longest start of the text that forms a number and
// ignores the rest. A text with no number at its start gives 0 and no error, unlike converted().
void TestNumbers::asNumberReadsLeadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("leading blank") << " 7" << 7.0;
    QTest::newRow("tab and blanks") << "\t  42" << 42.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("number then letters") << "12.5abc" << 12.5;
    QTest::newRow("exponent form") << "1E-05" << 1e-5;
    QTest::newRow("exponent plus") << "1.5E+16" << 1.5e16;
    QTest::newRow("lower-case exponent") << "2e3x" << 2000.0;
    // An exponent counts only when it has at least one digit. Otherwise the number ends before the
    // E, so "1e" gives 1 and "3E+" gives 3.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "3E+" << 3.0;
    QTest::newRow("negative") << "-3.25" << -3.25;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    // A comma ends the number in both runs. "1,234" is 1 and not 1234, and "1,5" is 1 even where
    // German rules would read one and a half.
    QTest::newRow("group separator stops") << "1,234" << 1.0;
    QTest::newRow("comma decimal stops") << "1,5" << 1.0;
    QTest::newRow("second point stops") << "12.5.3" << 12.5;
    QTest::newRow("inner blank stops") << "1 2" << 1.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("blank after sign") << "- 5" << 0.0;
    QTest::newRow("dollar first") << "$5" << 0.0;
    // The value is below the smallest positive double, about 4.9e-324. It becomes 0 quietly; only
    // values that are too large raise Overflow.
    QTest::newRow("underflow") << "1e-400" << 0.0;
    // The expected literal has 17 significant digits, enough to name one particular double, so the
    // exact comparison demands a correctly rounded result from all 30 digits.
    QTest::newRow("many digits") << "123456789012345678901234567890" << 1.2345678901234568e29;
    // Digits outside ASCII do not count as digits, so nothing numeric stands at the start and the
    // result is 0.
    QTest::newRow("fullwidth digits") << QString::fromUtf8("\xef\xbc\x91\xef\xbc\x92") << 0.0;
}

void TestNumbers::asNumberReadsLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    COMPARE_EXACT(asNumber(text), expected);
}

// Overflow applies to both signs and to both readers, asNumber() and converted().
void TestNumbers::asNumberOutOfRange() {
    QCOMPARE(errorOf([] { asNumber("1E400"); }), ErrorNumber::Overflow);
    QCOMPARE(errorOf([] { asNumber("-99999e99999"); }), ErrorNumber::Overflow);
    QCOMPARE(errorOf([] { converted("2e308"); }), ErrorNumber::Overflow);
    // One unit higher in the 15th digit than the largest text converted() accepts.
    // 1.79769313486232E+308 is still read as the largest double, and this one is refused.
    QCOMPARE(errorOf([] { converted("1.79769313486233E+308"); }), ErrorNumber::Overflow);
    // With a mantissa of zero the value is zero however large the exponent, so the exponent alone
    // must not trigger Overflow.
    QCOMPARE(asNumber("0.00000e99999"), 0.0);
    // The sign bit is tested directly because -0.0 == 0.0 is true, and a comparison would not
    // notice a lost sign.
    QVERIFY(std::signbit(asNumber("-0")));
}

// converted() takes a text only if all of it is one number, with blanks allowed around it. In rows
// marked false the expected value is a filler that is not compared.
void TestNumbers::convertedNeedsWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("expected");
    QTest::newRow("number") << "12.5" << true << 12.5;
    QTest::newRow("blanks around") << " 7 " << true << 7.0;
    QTest::newRow("exponent") << "1E-05" << true << 1e-5;
    QTest::newRow("negative exponent form") << "-1.5E+16" << true << -1.5e16;
    // The plain text of the largest double, whose 15 digits round up past it.
    QTest::newRow("largest plain text")
        << "1.79769313486232E+308" << true << std::numeric_limits<double>::max();
    QTest::newRow("negative largest plain text")
        << "-1.79769313486232E+308" << true << -std::numeric_limits<double>::max();
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("trailing letters") << "12.5abc" << false << 0.0;
    QTest::newRow("group separator") << "1,234" << false << 0.0;
    QTest::newRow("comma decimal") << "1,5" << false << 0.0;
    // asNumber() reads 1 from such a text, but here the left-over E makes the whole text
    // non-numeric.
    QTest::newRow("dangling exponent") << "1E" << false << 0.0;
    QTest::newRow("currency sign") << "$5.00" << false << 0.0;
}

// isNumeric() and converted() must agree: where the first says true the second returns a value,
// and where it says false the second throws.
void TestNumbers::convertedNeedsWholeText() {
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, expected);
    QCOMPARE(isNumeric(text), numeric);
    if (numeric) {
        COMPARE_EXACT(converted(text), expected);
    } else {
        try {
            converted(text);
            // QFAIL records the failure and leaves the function, so a call that wrongly returns a
            // value cannot pass unnoticed.
            QFAIL("converted() accepted a text that is not a number");
        } catch (const Error& e) {
            QCOMPARE(e.number(), 13);
            QCOMPARE(e.description(), QStringLiteral("Type mismatch"));
        }
    }
}

// Plain text has at most 15 significant digits and no trailing zeros. Values from 0.0001 up to,
// but not including, 1E15 are written in fixed form, others with an exponent of at least two
// digits.
void TestNumbers::plainText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0.0001 stays fixed") << 0.0001 << "0.0001";
    QTest::newRow("0.00001 goes exponent") << 0.00001 << "1E-05";
    QTest::newRow("1.5E+16") << 1.5e16 << "1.5E+16";
    QTest::newRow("1E15 goes exponent") << 1e15 << "1E+15";
    QTest::newRow("15 nines stay fixed") << 999999999999999.0 << "999999999999999";
    // The form is chosen after rounding. 999999999999999.9 rounds at 15 digits to
    // 1000000000000000, which is 1E15, so it gets an exponent although the value itself is below
    // the limit.
    QTest::newRow("rounds to 1E15") << 999999999999999.9 << "1E+15";
    QTest::newRow("16th digit rounded") << 123456789012345.6 << "123456789012346";
    QTest::newRow("third") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("two thirds") << 2.0 / 3 << "0.666666666666667";
    // The sum is really 0.30000000000000004; the stray digit lies past the 15th and disappears.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0.3";
    QTest::newRow("one") << 1.0 << "1";
    QTest::newRow("hundred") << 100.0 << "100";
    QTest::newRow("zero") << 0.0 << "0";
    // The sign of a negative zero is dropped, so "-0" is not written.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("negative small") << -0.00012 << "-0.00012";
    QTest::newRow("negative exponent") << -2.5e-7 << "-2.5E-07";
    QTest::newRow("three-digit exponent") << 1e100 << "1E+100";
    QTest::newRow("tiny") << 1.23e-100 << "1.23E-100";
    QTest::newRow("denormal") << 5e-324 << "4.94065645841247E-324";
    // The 15 digits round up from 1.7976931348623157E+308, so this text names a number slightly
    // above the largest double. converted() has to accept it for plain text to be readable again.
    QTest::newRow("largest") << std::numeric_limits<double>::max() << "1.79769313486232E+308";
    QTest::newRow("half") << 12500.5 << "12500.5";
}

// The numbers:: prefix is needed here and in similar tests: inside the class the unqualified name
// finds the test slot, which hides the function in the namespace.
void TestNumbers::plainText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numbers::plainText(value), expected);
}

// A float gets 7 significant digits instead of 15, and the change to exponent form moves with
// them: 1234567 stays fixed, while the eight digits of 16777216 become 1.677722E+07.
void TestNumbers::plainTextSingle_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1.1") << 1.1f << "1.1";
    QTest::newRow("third") << 1.0f / 3 << "0.3333333";
    QTest::newRow("7 digits fixed") << 1234567.0f << "1234567";
    QTest::newRow("8 digits exponent") << 16777216.0f << "1.677722E+07";
    QTest::newRow("0.0001") << 0.0001f << "0.0001";
    QTest::newRow("1E-05") << 0.00001f << "1E-05";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("largest") << std::numeric_limits<float>::max() << "3.402823E+38";
    // Widened to double and written with 15 digits, 0.1f would read 0.100000001490116.
    QTest::newRow("double would show noise") << 0.1f << "0.1";
}

void TestNumbers::plainTextSingle() {
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(numbers::plainTextSingle(value), expected);
}

// Infinity and NaN have no text form, so the writers throw Overflow for them rather than return a
// word such as "inf".
void TestNumbers::plainTextRejectsNonFinite() {
    QCOMPARE(errorOf([] { numbers::plainText(infinity); }), ErrorNumber::Overflow);
    QCOMPARE(errorOf([] { numbers::plainText(-infinity); }), ErrorNumber::Overflow);
    QCOMPARE(errorOf([] { numbers::plainText(notANumber); }), ErrorNumber::Overflow);
    QCOMPARE(errorOf([] { numbers::plainTextSingle(std::numeric_limits<float>::infinity()); }),
             ErrorNumber::Overflow);
    QCOMPARE(errorOf([] { numbers::formatPattern(notANumber, "0.00"); }), ErrorNumber::Overflow);
    QCOMPARE(errorOf([] { numbers::formatPattern(infinity, ""); }), ErrorNumber::Overflow);
    // 1e308 is finite, but a percent pattern multiplies by 100 first, and 1e310 is beyond a
    // double.
    QCOMPARE(errorOf([] { numbers::formatPattern(1e308, "0%"); }), ErrorNumber::Overflow);
}

void TestNumbers::plainTextParsesBack_data() {
    QTest::addColumn<double>("value");
    // The row names use 17 digits so that different doubles get different names.
    for (double v : {0.1, 1e-5, 0.0001, 1.5e16, 123456789012345.0, -2.5e-300, 1e15, 12500.5,
                     -987.654321, 1e-100, 6.02214076e23, 4.94065645841247e-324})
        QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
}

void TestNumbers::plainTextParsesBack() {
    // Values of at most 15 significant digits survive the trip through text exactly.
    QFETCH(double, value);
    const QString text = numbers::plainText(value);
    COMPARE_EXACT(asNumber(text), value);
    COMPARE_EXACT(converted(text), value);
    // Narrowing can leave the float range: 1e-100 becomes 0. The isnormal() test below skips such
    // values.
    const float single = static_cast<float>(value);
    if (std::isnormal(single))
        QCOMPARE(static_cast<float>(asNumber(numbers::plainTextSingle(single))), single);
}

// Halves go to the even neighbour. With decimals, a half is judged by the decimal text: the double
// for 2.675 lies slightly below it, yet the result is 2.68, because 7 is odd and the next digit,
// 8, is even.
void TestNumbers::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.5") << 0.5 << 0 << 0.0;
    QTest::newRow("1.5") << 1.5 << 0 << 2.0;
    QTest::newRow("2.5") << 2.5 << 0 << 2.0;
    QTest::newRow("3.5") << 3.5 << 0 << 4.0;
    QTest::newRow("-0.5") << -0.5 << 0 << 0.0;
    QTest::newRow("-1.5") << -1.5 << 0 << -2.0;
    QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
    QTest::newRow("12500.5") << 12500.5 << 0 << 12500.0;
    QTest::newRow("12501.5") << 12501.5 << 0 << 12502.0;
    QTest::newRow("not a half") << 2.5000001 << 0 << 3.0;
    QTest::newRow("below a half") << 2.4999999 << 0 << 2.0;
    // Halves as the decimal text shows them, though their doubles lie below or above.
    QTest::newRow("2.675") << 2.675 << 2 << 2.68;
    // Here the digit kept, 6, is already even, so the half goes down; 1.005 goes down to 1.00 for
    // the same reason.
    QTest::newRow("2.665") << 2.665 << 2 << 2.66;
    QTest::newRow("1.005") << 1.005 << 2 << 1.0;
    QTest::newRow("0.125") << 0.125 << 2 << 0.12;
    QTest::newRow("0.135") << 0.135 << 2 << 0.14;
    // The last 9 is odd, so the half goes up and the carry runs through every digit to 10.00.
    QTest::newRow("carry") << 9.995 << 2 << 10.0;
    // Negative decimals round to the left of the point: -2 means hundreds. 1250 lies halfway
    // between 12 and 13 hundreds and goes to the even 12, while 1350 goes to 14.
    QTest::newRow("to hundreds") << 1250.0 << -2 << 1200.0;
    QTest::newRow("to hundreds up") << 1350.0 << -2 << 1400.0;
    QTest::newRow("far below the place") << 0.0004 << 2 << 0.0;
    QTest::newRow("nothing to round") << 123.456 << 5 << 123.456;
    QTest::newRow("huge") << 1e300 << 2 << 1e300;
    // The result must be the double nearest to 0.3 itself, not the slightly larger sum that was
    // passed in.
    QTest::newRow("noise removed") << 0.1 + 0.2 << 2 << 0.3;
}

void TestNumbers::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    COMPARE_EXACT(numbers::roundHalfEven(value, decimals), expected);
}

// Halves go away from zero, so -2.5 becomes -3 and not -2.
void TestNumbers::roundHalfAway_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.5") << 0.5 << 0 << 1.0;
    QTest::newRow("1.5") << 1.5 << 0 << 2.0;
    QTest::newRow("2.5") << 2.5 << 0 << 3.0;
    QTest::newRow("-2.5") << -2.5 << 0 << -3.0;
    QTest::newRow("2.675") << 2.675 << 2 << 2.68;
    // The row that separates the two rules at two decimals: roundHalfEven() gives 2.66 for the
    // same input.
    QTest::newRow("2.665") << 2.665 << 2 << 2.67;
    QTest::newRow("2.664") << 2.664 << 2 << 2.66;
}

void TestNumbers::roundHalfAway() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    COMPARE_EXACT(numbers::roundHalfAway(value, decimals), expected);
}

void TestNumbers::wholeNumbers_data() {
    // bits 32 or 16; error 0 means the conversion succeeds with `expected`.
    QTest::addColumn<int>("bits");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("error");
    QTest::newRow("long 2.5") << 32 << 2.5 << 2 << 0;
    QTest::newRow("long 3.5") << 32 << 3.5 << 4 << 0;
    QTest::newRow("long -2.5") << 32 << -2.5 << -2 << 0;
    QTest::newRow("long 12500.5") << 32 << 12500.5 << 12500 << 0;
    // The range is checked after rounding: .4 rounds down to the largest 32-bit value and fits.
    QTest::newRow("long max") << 32 << 2147483647.4 << 2147483647 << 0;
    // 2147483647 is odd, so the half goes up to 2147483648, which no longer fits, and the call
    // fails with 6.
    QTest::newRow("long max half") << 32 << 2147483647.5 << 0 << 6;
    // The mirror case fits, because -2147483648 is even and is the lowest value. It is spelled
    // -2147483647 - 1 because the literal 2147483648 does not fit an int.
    QTest::newRow("long min half") << 32 << -2147483648.5 << -2147483647 - 1 << 0;
    QTest::newRow("long below min") << 32 << -2147483649.0 << 0 << 6;
    QTest::newRow("long NaN") << 32 << notANumber << 0 << 6;
    QTest::newRow("long infinity") << 32 << infinity << 0 << 6;
    QTest::newRow("integer max") << 16 << 32767.0 << 32767 << 0;
    QTest::newRow("integer max half") << 16 << 32767.5 << 0 << 6;
    QTest::newRow("integer just over") << 16 << 32768.0 << 0 << 6;
    QTest::newRow("integer min half") << 16 << -32768.5 << -32768 << 0;
    QTest::newRow("integer below min") << 16 << -32769.0 << 0 << 6;
    QTest::newRow("integer large") << 16 << 1e10 << 0 << 6;
    QTest::newRow("integer 0.5") << 16 << 0.5 << 0 << 0;
    QTest::newRow("integer 1.5") << 16 << 1.5 << 2 << 0;
}

void TestNumbers::wholeNumbers() {
    QFETCH(int, bits);
    QFETCH(double, value);
    QFETCH(int, expected);
    QFETCH(int, error);
    int result = 0;
    // toLong() or toInteger() is chosen by `bits`. When the call throws, `result` keeps its 0 and
    // is not compared, so the expected value in failing rows is a filler.
    const int failed = errorOf([&] { result = bits == 32 ? toLong(value) : toInteger(value); });
    QCOMPARE(failed, error);
    if (error == 0)
        QCOMPARE(result, expected);
}

void TestNumbers::wholeNumbersNearHalves_data() {
    // Values one step of the double beside a half, whose 15-digit texts read as that half: only
    // an exact half goes to the even neighbour.
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    // "Below" means towards negative infinity, not towards zero: below(-0.5) is larger in
    // magnitude than -0.5 and therefore rounds to -1.
    const auto below = [](double v) { return std::nextafter(v, -infinity); };
    const auto above = [](double v) { return std::nextafter(v, infinity); };
    // The quotient falls just short of 1483.5 and must give 1483. Rounding the 15-digit text
    // instead would see a true half and give the even 1484.
    QTest::newRow("load-line step below 1483.5") << 59339.99999999999 / 40 << 1483;
    QTest::newRow("1483.5") << 1483.5 << 1484;
    QTest::newRow("above 1483.5") << above(1483.5) << 1484;
    QTest::newRow("below 1484.5") << below(1484.5) << 1484;
    QTest::newRow("1484.5") << 1484.5 << 1484;
    QTest::newRow("above 1484.5") << above(1484.5) << 1485;
    // By exact arithmetic this is 16.5, which would go to the even 16, but rounding errors leave
    // the double just above, so 17 is right. Reordering the factors could change those errors and
    // lose the case.
    QTest::newRow("cooling hours above 16.5") << 10 * 37.5 * (27000 * 1.1 / 25 / 1000) / 27 << 17;
    QTest::newRow("below 16.5") << below(16.5) << 16;
    QTest::newRow("below 17.5") << below(17.5) << 17;
    // Adding 0.5 and taking the floor would fail here, because that sum itself rounds to 1.0 and
    // gives 1 instead of 0.
    QTest::newRow("below 0.5") << below(0.5) << 0;
    QTest::newRow("above 0.5") << above(0.5) << 1;
    QTest::newRow("below -0.5") << below(-0.5) << -1;
    QTest::newRow("above -1.5") << above(-1.5) << -1;
    QTest::newRow("below -2.5") << below(-2.5) << -3;
    QTest::newRow("above -2.5") << above(-2.5) << -2;
}

void TestNumbers::wholeNumbersNearHalves() {
    QFETCH(double, value);
    QFETCH(int, expected);
    // Guards the table: a row whose 15-digit text does not end in .5 would pass without testing
    // the difference between the text and the double.
    QVERIFY2(numbers::plainText(std::fabs(value)).endsWith(QLatin1String(".5")),
             "the case is not one whose text reads as a half");
    // The four routes to a whole number must agree. The values are small enough for 16 bits, so
    // toInteger() can take part in each row.
    COMPARE_EXACT(numbers::roundWholeHalfEven(value), double(expected));
    COMPARE_EXACT(numbers::roundHalfEven(value, 0), double(expected));
    QCOMPARE(toLong(value), qint32(expected));
    QCOMPARE(toInteger(value), qint16(expected));
}

// In a pattern, # shows a digit only where the number has one and 0 shows a digit regardless.
// Halves go away from zero, judged on the decimal text, so 2.665 gives 2.67 here but 2.66 from
// roundHalfEven().
void TestNumbers::formatPattern_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("###.## half") << 2.675 << "###.##"
                                 << "2.68";
    QTest::newRow("###.## half away") << 2.665 << "###.##"
                                      << "2.67";
    QTest::newRow("###.## short") << 2.5 << "###.##"
                                  << "2.5";
    // The decimal point in the pattern is written even when no decimals follow it, hence "2.", and
    // a lone "." for 0.004.
    QTest::newRow("###.## whole") << 2.0 << "###.##"
                                  << "2.";
    QTest::newRow("###.## nothing left") << 0.004 << "###.##"
                                         << ".";
    // The pattern sets a minimum for the whole part, not a limit: five digits pass through three
    // places uncut.
    QTest::newRow("###.## wide") << 12345.678 << "###.##"
                                 << "12345.68";
    QTest::newRow("$#,### half") << 1234.5 << "$#,###"
                                 << "$1,235";
    QTest::newRow("$#,### zero") << 0.0 << "$#,###"
                                 << "$";
    QTest::newRow("$#,### below half") << 0.4 << "$#,###"
                                       << "$";
    // The minus sign goes in front of the literal dollar sign, not between it and the digits.
    QTest::newRow("$#,### negative") << -1234.5 << "$#,###"
                                     << "-$1,235";
    QTest::newRow("$#,### millions") << 1234567.0 << "$#,###"
                                     << "$1,234,567";
    QTest::newRow("$#,###.00 cents") << 0.5 << "$#,###.00"
                                     << "$.50";
    QTest::newRow("$#,###.00 thousands") << 1234.005 << "$#,###.00"
                                         << "$1,234.01";
    QTest::newRow("$#,##0.00") << 1234567.891 << "$#,##0.00"
                               << "$1,234,567.89";
    QTest::newRow("$#,##0.00 zero") << 0.0 << "$#,##0.00"
                                    << "$0.00";
    // The sign is decided after rounding: -0.001 becomes 0.00 and loses its minus.
    QTest::newRow("$#,##0.00 negative rounds to zero") << -0.001 << "$#,##0.00"
                                                       << "$0.00";
    QTest::newRow("##.00 share") << 2.1 << "##.00"
                                 << "2.10";
    QTest::newRow("##.00 below one") << 0.5 << "##.00"
                                     << ".50";
    QTest::newRow("##.00 half cent") << 0.005 << "##.00"
                                     << ".01";
    QTest::newRow("###.00 percent") << 12.345 << "###.00"
                                    << "12.35";
    QTest::newRow("0.0 half") << 12.25 << "0.0"
                              << "12.3";
    QTest::newRow("0.0 binary below half") << 12.35 << "0.0"
                                           << "12.4";
    QTest::newRow("0.0 small") << 0.04 << "0.0"
                               << "0.0";
    QTest::newRow("0.0 whole") << 65.0 << "0.0"
                               << "65.0";
    QTest::newRow("0.00") << 3.0 << "0.00"
                          << "3.00";
    QTest::newRow("0 half") << 2.5 << "0"
                            << "3";
    // Grouping follows rounding as well: 999.5 becomes 1000 and only then needs a separator.
    QTest::newRow("#,### carry") << 999.5 << "#,###"
                                 << "1,000";
    // 1e20 is beyond 64-bit integers, so digits cannot come from a conversion to such a type.
    QTest::newRow("#,##0 huge") << 1e20 << "#,##0"
                                << "100,000,000,000,000,000,000";
    QTest::newRow("00.0 padded") << 5.0 << "00.0"
                                 << "05.0";
    // A percent sign scales by 100 before rounding: 0.256 becomes 25.6 and then 26.
    QTest::newRow("0% ") << 0.256 << "0%"
                         << "26%";
    QTest::newRow("0.0%") << 0.5 << "0.0%"
                          << "50.0%";
    QTest::newRow("literal suffix") << 1.5 << "0.00 kW"
                                    << "1.50 kW";
    // Inside quotes #, comma and point are ordinary text. A backslash does the same for the one
    // character after it, as in the next row.
    QTest::newRow("quoted text") << 7.0 << "0\" #,.\""
                                 << "7 #,.";
    QTest::newRow("escaped character") << 7.0 << "\\#0"
                                       << "#7";
    QTest::newRow("empty pattern") << 0.00001 << ""
                                   << "1E-05";
}

void TestNumbers::formatPattern() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(numbers::formatPattern(value, pattern), expected);
}

void TestNumbers::currencyText() {
    QCOMPARE(numbers::currencyText(-1234.5), QStringLiteral("-$1,234.50"));
    // 0.125 is an exact half in binary, so 13 cents shows that currency text rounds halves away
    // from zero; half-even would give 12.
    QCOMPARE(numbers::currencyText(0.125), QStringLiteral("$0.13"));
    QCOMPARE(numbers::currencyText(12.0), QStringLiteral("$12.00"));
}

void TestNumbers::divide_data() {
    QTest::addColumn<double>("dividend");
    QTest::addColumn<double>("divisor");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("error");
    QTest::newRow("ordinary") << 10.0 << 4.0 << 2.5 << 0;
    QTest::newRow("zero dividend") << 0.0 << 4.0 << 0.0 << 0;
    QTest::newRow("by zero") << 1.0 << 0.0 << 0.0 << 11;
    QTest::newRow("negative by zero") << -5.0 << 0.0 << 0.0 << 11;
    // A negative zero counts as zero, so this is error 11 and not a result of minus infinity.
    QTest::newRow("by negative zero") << 5.0 << -0.0 << 0.0 << 11;
    // Zero by zero is reported as Overflow (6), not as division by zero (11), so the dividend has
    // to be looked at too.
    QTest::newRow("zero by zero") << 0.0 << 0.0 << 0.0 << 6;
    // Neither operand is special, but the quotient, 1e616, is too large for a double, so the
    // result needs its own check.
    QTest::newRow("too large") << 1e308 << 1e-308 << 0.0 << 6;
}

void TestNumbers::divide() {
    QFETCH(double, dividend);
    QFETCH(double, divisor);
    QFETCH(double, expected);
    QFETCH(int, error);
    // No row expects -1, so a call that returned without storing a result would show up.
    double result = -1;
    QCOMPARE(errorOf([&] { result = numbers::divide(dividend, divisor); }), error);
    if (error == 0)
        COMPARE_EXACT(result, expected);
}

// Fixes the numeric values 6, 11 and 13, which the tables above use as bare literals.
void TestNumbers::errorCarriesNumberAndDescription() {
    const Error overflow = Error(ErrorNumber::Overflow);
    QCOMPARE(overflow.number(), 6);
    QCOMPARE(overflow.description(), QStringLiteral("Overflow"));
    QCOMPARE(Error(ErrorNumber::DivisionByZero).number(), 11);
    QCOMPARE(Error(ErrorNumber::DivisionByZero).description(), QStringLiteral("Division by zero"));
    QCOMPARE(Error(ErrorNumber::TypeMismatch).number(), 13);
    // An Error can also carry a free number and text. what() joins them as UTF-8 with the number
    // first, and the non-ASCII letter must survive that.
    const Error custom(3024, QString::fromUtf8("Could not find file 'x.mdb' \xc3\xa9"));
    QCOMPARE(custom.number(), 3024);
    QCOMPARE(QString::fromUtf8(custom.what()),
             QString::fromUtf8("3024 Could not find file 'x.mdb' \xc3\xa9"));
    try {
        // Throwing copies the object, and the handler sees only std::exception, so number and text
        // must still be reachable through what().
        throw custom;
    } catch (const std::exception& e) {
        QVERIFY(QByteArray(e.what()).startsWith("3024 "));
    }
}

// Makes a German C library locale available even where none is installed, from the locale
// sources of Debian's `locales` package.
static bool setGermanCLocale() {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8"))
        return true;
    // Static, because LOCPATH keeps pointing into this directory after the function returns; it is
    // removed when the program exits.
    static QTemporaryDir dir;
    const QString target = dir.filePath("de_DE.UTF-8");
    // Waits for localedef to finish. Its exit code is not looked at, since the last setlocale()
    // shows whether a usable locale was produced.
    QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", target});
    // The C library searches LOCPATH when setlocale() is called, so it must be set before the
    // second attempt.
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TestNumbers test;
    int failures = QTest::qExec(&test, argc, argv);

    // Comes after the first run, since both locale changes affect the whole process. The default
    // applies to QLocale objects created from here on.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (!setGermanCLocale()) {
        std::fprintf(stderr, "FAIL: no German C library locale (install Debian's 'locales')\n");
        // A missing German locale counts as a failure, not a skip; otherwise the program could
        // succeed with half of its checks never run.
        return failures + 1;
    }
    test.german = true;
    failures += QTest::qExec(&test, argc, argv);
    return failures;
}

#include "tst_numbers.moc"
