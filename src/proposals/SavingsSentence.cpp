/*
 * Builds one customer sentence from three summary texts. Each text becomes an optional number
 * first; the savings, rounded to cents, then choose between no sentence, an extra cost and a
 * saving. Payback and investment are read only for a saving.
 */
#include "proposals/SavingsSentence.h"

#include "core/Numbers.h"
#include "proposals/MergeValueText.h"

#include <cmath>
#include <optional>

namespace corvalith {

namespace {
using Kind = SummaryKeys::Kind;

// Text that is not numeric and a value that is not finite both count as no figure.
std::optional<double> numberOf(const QString& text) {
    if (!numbers::isNumeric(text))
        return std::nullopt;
    const double value = numbers::converted(text);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString amount(double value) {
    return MergeValueText::of(Kind::Amount, numbers::plainText(value));
}
} // namespace

QString SavingsSentence::of(const QString& savings, const QString& payback,
                            const QString& investment) {
    const std::optional<double> yearly = numberOf(savings);
    if (!yearly)
        return QString();
    // A saving that reads $0.00 is nothing to tell a customer of.
    const double cents = numbers::roundHalfAway(*yearly, 2);
    // The rounded value is tested, so 0.004 and -0.004 both give no sentence, while -12.5 goes on
    // to the cost wording as 12.5 without its sign.
    if (cents == 0)
        return QString();
    if (cents < 0)
        return QStringLiteral("The proposed system costs %1 a year more to run.")
            .arg(amount(-cents));
    QString sentence = QStringLiteral("That is a saving of %1 a year").arg(amount(cents));
    const std::optional<double> years = numberOf(payback);
    const std::optional<double> invested = numberOf(investment);
    // A payback of 0.004 rounds to 0 and drops the whole clause; a missing or zero investment
    // drops only its amount.
    if (years && numbers::roundHalfAway(*years, 2) > 0) {
        const QString shownYears = MergeValueText::of(Kind::Years, payback);
        sentence +=
            invested && numbers::roundHalfAway(*invested, 2) > 0
                ? QStringLiteral(", which returns the investment of %1 in %2 years")
                      .arg(amount(*invested), shownYears)
                : QStringLiteral(", which returns the investment in %1 years").arg(shownYears);
    }
    return sentence + QLatin1Char('.');
}

} // namespace corvalith
