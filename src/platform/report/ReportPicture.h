#pragma once

#include "platform/report/ReportControl.h"

#include <QImage>

namespace corvalith {

// A picture stretched over its box; none prints nothing.
class ReportPicture : public ReportControl {
public:
    ReportPicture(QString name, const QRect& box) : ReportControl(std::move(name), box) {}

    QImage picture() const { return m_picture; }
    void setPicture(const QImage& picture) { m_picture = picture; }

protected:
    ReportDrawing drawing() const override;

private:
    QImage m_picture;
};

} // namespace corvalith
