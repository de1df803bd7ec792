#pragma once

#include "platform/report/ReportControl.h"

#include <functional>
#include <memory>
#include <vector>

namespace corvalith {

class ReportChart;
class ReportField;
class ReportLabel;
class ReportLine;
class ReportPicture;
class ReportTable;

// One band of a report (page header, detail or page footer): a height in twips, the controls it
// holds by name in the order they were added, and its format event.
class ReportSection {
public:
    explicit ReportSection(int height = 0) : m_height(height) {}
    ReportSection(const ReportSection&) = delete;
    ReportSection& operator=(const ReportSection&) = delete;

    int height() const { return m_height; }
    void setHeight(int twips) { m_height = std::max(0, twips); }
    // The height it prints at: grown to the foot of its lowest visible control.
    int grownHeight() const;

    // Adds a control; a name already held is Error 5.
    template <class Control, class... Args> Control& add(Args&&... args) {
        auto control = std::make_unique<Control>(std::forward<Args>(args)...);
        Control& added = *control;
        adopt(std::move(control));
        return added;
    }
    // The control of that name, or nullptr.
    ReportControl* control(const QString& name) const;
    // The control of that name and kind; Error 5 when there is none.
    ReportLabel& label(const QString& name) const;
    ReportField& field(const QString& name) const;
    ReportLine& line(const QString& name) const;
    ReportPicture& picture(const QString& name) const;
    ReportChart& chart(const QString& name) const;
    ReportTable& table(const QString& name) const;
    QStringList names() const;

    void setFormat(std::function<void()> handler) { m_format = std::move(handler); }
    void format() const;

    // What the visible controls show now, in their order.
    std::vector<ReportDrawing> snapshot() const;
    // The same for the controls whose top lies in [top, bottom).
    std::vector<ReportDrawing> snapshot(int top, int bottom) const;

private:
    void adopt(std::unique_ptr<ReportControl> control);
    template <class Control> Control& find(const QString& name) const;

    int m_height = 0;
    std::vector<std::unique_ptr<ReportControl>> m_controls;
    std::function<void()> m_format;
};

} // namespace corvalith
