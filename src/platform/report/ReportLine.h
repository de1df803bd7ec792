#pragma once

#include "platform/report/ReportControl.h"

#include <QLine>

namespace corvalith {

// A straight line between two points of its section, one pixel of the device wide.
class ReportLine : public ReportControl {
public:
    ReportLine(QString name, const QLine& line);

    QLine line() const { return m_line; }

protected:
    ReportDrawing drawing() const override;

private:
    QLine m_line;
};

} // namespace corvalith
