#pragma once

#include "platform/report/ReportLabel.h"

namespace corvalith {

// A label whose text prints through its output format: a text that reads as a number
// ("converted") prints through the display pattern; any other text, the empty one too, prints
// as it stands.
class ReportField : public ReportLabel {
public:
    ReportField(QString name, const QRect& box, QString outputFormat = QString(),
                const ReportTextStyle& style = {});

    QString text() const { return caption(); }
    void setText(const QString& text) { setCaption(text); }
    QString outputFormat() const { return m_outputFormat; }
    void setOutputFormat(const QString& pattern) { m_outputFormat = pattern; }
    QString printedText() const override;

private:
    QString m_outputFormat;
};

} // namespace corvalith
