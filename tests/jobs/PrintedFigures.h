#pragma once

#include "core/Numbers.h"
#include "fixtures/PdfText.h"

#include <QRegularExpression>
#include <cmath>

namespace corvalith {

// The amounts a printed report shows, read from its PDF by poppler's pdftotext: every dollar
// amount, percentage and payback must be 0 or, to the report's rounding, an amount the job
// holds now (a current figure or an input).
class PrintedFigures {
public:
    static QStringList check(const QString& pdfPath, const QList<double>& amounts) {
        const PdfText pdf = PdfText::read(pdfPath);
        if (!pdf.ok)
            return {QStringLiteral("the printed report could not be read: ") + pdf.error};
        static const QRegularExpression dollars(QStringLiteral("^-?\\$(-?[\\d,]*\\.?\\d+)$"));
        const QStringList words = pdf.texts();
        QStringList breaches;
        for (qsizetype i = 0; i < words.size() && breaches.size() < 6; ++i) {
            QString number;
            const QRegularExpressionMatch money = dollars.match(words[i]);
            const QString next = words.value(i + 1);
            if (money.hasMatch())
                number = (words[i].startsWith(QLatin1Char('-')) ? QStringLiteral("-") : QString()) +
                         money.captured(1).remove(QLatin1Char(','));
            // "ROI 11.80 %" and "8.47 Yrs.": the chart's axis numbers are no figures.
            else if (((next == QLatin1String("%") && words.value(i - 1) == QLatin1String("ROI")) ||
                      next == QLatin1String("Yrs.")) &&
                     numbers::isNumeric(words[i]))
                number = words[i];
            if (number.isEmpty() || isKnown(number, amounts))
                continue;
            breaches << QStringLiteral("printed report: \"%1 %2 %3\" is neither 0 nor an amount "
                                       "the job holds")
                            .arg(words.value(i - 1), words[i], next);
        }
        return breaches;
    }

private:
    // Whether the printed number rounds to 0 or to one of the amounts.
    static bool isKnown(const QString& printed, const QList<double>& amounts) {
        const double value = numbers::converted(printed);
        const qsizetype point = printed.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : int(printed.size() - point - 1);
        const double tolerance = 0.5 * std::pow(10.0, -decimals) + 1e-9;
        if (std::abs(value) <= tolerance)
            return true;
        return std::any_of(amounts.begin(), amounts.end(),
                           [&](double amount) { return std::abs(amount - value) <= tolerance; });
    }
};

} // namespace corvalith
