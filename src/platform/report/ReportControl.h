#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QPainter;

namespace corvalith {

// What a control shows at one moment, drawn later on a painter whose units are twips from its
// section's top left corner.
using ReportDrawing = std::function<void(QPainter&)>;

// A control of a report section, known by its name; its box is in twips from the section's top
// left corner. A hidden control does not print.
class ReportControl {
public:
    ReportControl(QString name, const QRect& box) : m_name(std::move(name)), m_box(box) {}
    virtual ~ReportControl() = default;
    ReportControl(const ReportControl&) = delete;
    ReportControl& operator=(const ReportControl&) = delete;

    const QString& name() const { return m_name; }
    QRect box() const { return m_box; }
    void setBox(const QRect& box) { m_box = box; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // A copy of what the control shows now (nothing when hidden), so that a page keeps what
    // its events set even after later events change the control.
    ReportDrawing snapshot() const;

protected:
    virtual ReportDrawing drawing() const = 0;

private:
    QString m_name;
    QRect m_box;
    bool m_visible = true;
};

} // namespace corvalith
