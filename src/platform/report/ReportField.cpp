/*
 * Formats a field's text at the moment the label takes its drawing, so the stored text stays
 * unformatted.
 */
#include "platform/report/ReportField.h"

#include "core/Numbers.h"

namespace corvalith {

ReportField::ReportField(QString name, const QRect& box, QString outputFormat,
                         const ReportTextStyle& style)
    : ReportLabel(std::move(name), box, QString(), style), m_outputFormat(std::move(outputFormat)) {
}

QString ReportField::printedText() const {
    const QString value = text();
    // The numeric test comes before the conversion, so only text that reads as a number is
    // converted.
    if (m_outputFormat.isEmpty() || !numbers::isNumeric(value))
        return value;
    return numbers::formatPattern(numbers::converted(value), m_outputFormat);
}

} // namespace corvalith
