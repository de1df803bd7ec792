#pragma once

#include "core/Numbers.h"
#include "platform/ComboBox.h"
#include "platform/NumberBox.h"
#include "platform/TextBox.h"
#include "richtext/document/MergeField.h"

#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace corvalith {

// A figure the customer reads against the box it comes from, as the box shows it: the figure is
// empty, or it is the box's text, or, where the output has a format of its own (whole dollars,
// " %"), the same number with fewer decimals, rounded from an amount the box shows.
class ShownFigure {
public:
    struct Number {
        double value = 0;
        int decimals = 0;
    };

    // "$1,234.50", "-$3", "12.5 %", "8.47 Yrs.", "2.60 at 32 °F": the leading amount.
    static std::optional<Number> number(const QString& text) {
        static const QRegularExpression amount(QStringLiteral(
            "^\\s*(-?)\\$?\\s*(-?)([\\d,]*)(\\.(\\d*))?(\\s*(%|Yrs\\.|at .*))?\\s*$"));
        // A whole-dollar amount of 0 prints as the sign alone.
        if (text.trimmed() == QLatin1String("$"))
            return Number{0, 0};
        const QRegularExpressionMatch m = amount.match(text);
        if (!m.hasMatch() || (m.captured(3).isEmpty() && m.captured(5).isEmpty()))
            return std::nullopt;
        QString digits = m.captured(3).remove(QLatin1Char(','));
        if (digits.isEmpty())
            digits = QStringLiteral("0");
        bool ok = false;
        double value = (digits + QLatin1Char('.') + m.captured(5) + QLatin1Char('0')).toDouble(&ok);
        if (!ok)
            return std::nullopt;
        if (!m.captured(1).isEmpty() || !m.captured(2).isEmpty())
            value = -value;
        return Number{value, int(m.captured(5).size())};
    }

    // Nothing, or a whole-dollar amount's sign alone: the format's blank for no amount.
    static bool isEmpty(const QString& text) {
        const QString read = MergeField::shownText(text).trimmed();
        return read.isEmpty() || read == QLatin1String("$");
    }

    // Whether the figure agrees with the box's shown text.
    static bool agrees(const QString& figure, const QString& shown) {
        const QString read = MergeField::shownText(figure).trimmed();
        // A line break of a box merges as a break inside its paragraph.
        if (isEmpty(read) || read.simplified() == shown.simplified())
            return true;
        const std::optional<Number> printed = number(read);
        const std::optional<Number> boxed = number(shown);
        if (!printed || !boxed || printed->decimals > boxed->decimals)
            return false;
        const double tolerance = 1e-9 * std::max(1.0, std::abs(boxed->value));
        if (printed->decimals == boxed->decimals)
            return std::abs(boxed->value - printed->value) <= tolerance;
        // A format of fewer decimals rounds the amount behind the box, which the box shows
        // rounded too: $103.50 may stand for 103.4999 and print as $103.
        const auto half = [](int decimals) { return 0.5 * std::pow(10.0, -decimals); };
        return std::abs(boxed->value - printed->value) <=
               half(printed->decimals) + half(boxed->decimals) + tolerance;
    }

    // A chart's bar: drawn, not read, so it agrees when it rounds to what the box shows; a bar
    // of 0 shows nothing.
    static bool agreesAsBar(double value, const QString& shown) {
        if (value == 0 && shown.trimmed().isEmpty())
            return true;
        const std::optional<Number> boxed = number(shown);
        return boxed && std::abs(numbers::roundHalfAway(value, boxed->decimals) - boxed->value) <=
                            1e-9 * std::max(1.0, std::abs(value));
    }
    static QString checkBar(const QString& where, double value, const QString& box,
                            const QString& shown) {
        if (agreesAsBar(value, shown))
            return QString();
        return QStringLiteral("%1 %2 but %3 shows \"%4\"")
            .arg(where, numbers::plainText(value), box, shown);
    }

    // "" when it agrees, else the breach naming both.
    static QString check(const QString& where, const QString& figure, const QString& box,
                         const QString& shown) {
        if (agrees(figure, shown))
            return QString();
        return QStringLiteral("%1 \"%2\" but %3 shows \"%4\"")
            .arg(where, MergeField::shownText(figure), box, shown);
    }
    // Against any of the boxes it may come from.
    static QString check(const QString& where, const QString& figure,
                         const QList<std::pair<QString, QString>>& boxes) {
        QStringList shown;
        for (const auto& [box, text] : boxes) {
            if (agrees(figure, text))
                return QString();
            shown << QStringLiteral("%1 \"%2\"").arg(box, text);
        }
        return QStringLiteral("%1 \"%2\" but %3")
            .arg(where, MergeField::shownText(figure), shown.join(QStringLiteral(", ")));
    }

    static QString of(const NumberBox* box) { return box->shownText(); }
    static QString of(const ComboBox* box) { return box->text(); }
    static QString of(const TextBox* box) { return box->text(); }
};

} // namespace corvalith
