#pragma once

#include "platform/report/ReportControl.h"
#include "platform/report/ReportTextStyle.h"

namespace corvalith {

// A text in a box: it wraps at the box's width and is cut off at its edges.
class ReportLabel : public ReportControl {
public:
    ReportLabel(QString name, const QRect& box, QString caption = QString(),
                const ReportTextStyle& style = {});

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    const ReportTextStyle& style() const { return m_style; }
    void setStyle(const ReportTextStyle& style) { m_style = style; }
    // The text as it prints.
    virtual QString printedText() const { return m_caption; }

protected:
    ReportDrawing drawing() const override;

private:
    QString m_caption;
    ReportTextStyle m_style;
};

} // namespace corvalith
