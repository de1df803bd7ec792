/*
 * Keeps a section's controls in the order they were added and finds them by name. Names are unique
 * within a section, since adding checks them first. A report runs the format event, then measures
 * the section or takes snapshots, so what the event changes is included.
 */
#include "platform/report/ReportSection.h"

#include "core/Error.h"
#include "platform/report/ReportChart.h"
#include "platform/report/ReportField.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "platform/report/ReportPicture.h"
#include "platform/report/ReportTable.h"

#include <QStringList>

namespace corvalith {

void ReportSection::adopt(std::unique_ptr<ReportControl> control) {
    // The check comes before the move, so a duplicate leaves the list as it was and the refused
    // control is destroyed with the parameter.
    if (this->control(control->name()))
        throw Error(ErrorNumber::InvalidCall,
                    QStringLiteral("Control %1 already exists").arg(control->name()));
    m_controls.push_back(std::move(control));
}

ReportControl* ReportSection::control(const QString& name) const {
    for (const auto& control : m_controls)
        if (control->name() == name)
            return control.get();
    return nullptr;
}

template <class Control> Control& ReportSection::find(const QString& name) const {
    // A missing name gives null, which the cast passes on, so an unknown name and a control of
    // another kind end in the same error. The cast accepts derived kinds: asking for a label also
    // finds a field.
    auto* found = dynamic_cast<Control*>(control(name));
    if (!found)
        throw Error(ErrorNumber::InvalidCall,
                    QStringLiteral("No control %1 of that kind").arg(name));
    return *found;
}

ReportLabel& ReportSection::label(const QString& name) const {
    return find<ReportLabel>(name);
}
ReportField& ReportSection::field(const QString& name) const {
    return find<ReportField>(name);
}
ReportLine& ReportSection::line(const QString& name) const {
    return find<ReportLine>(name);
}
ReportPicture& ReportSection::picture(const QString& name) const {
    return find<ReportPicture>(name);
}
ReportChart& ReportSection::chart(const QString& name) const {
    return find<ReportChart>(name);
}
ReportTable& ReportSection::table(const QString& name) const {
    return find<ReportTable>(name);
}

QStringList ReportSection::names() const {
    QStringList names;
    for (const auto& control : m_controls)
        names << control->name();
    return names;
}

int ReportSection::grownHeight() const {
    int height = m_height;
    // Hidden controls do not make the section grow. QRect's bottom is the last row inside, hence
    // the 1: top 300 and height 200 give bottom 499 and edge 500.
    for (const auto& control : m_controls)
        if (control->isVisible())
            height = std::max(height, control->box().bottom() + 1);
    return height;
}

void ReportSection::format() const {
    // The event is optional, and calling an empty function would throw.
    if (m_format)
        m_format();
}

std::vector<ReportDrawing> ReportSection::snapshot() const {
    return snapshot(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Picks controls by their top edge alone, in the order they were added, so later ones paint over
// earlier ones.
std::vector<ReportDrawing> ReportSection::snapshot(int top, int bottom) const {
    std::vector<ReportDrawing> drawings;
    for (const auto& control : m_controls) {
        const int y = control->box().top();
        // The bottom is excluded, so a control right on a page boundary belongs to the next page
        // only: with slices 0 to 13620 and onwards, a top of 13620 goes to the second.
        if (y < top || y >= bottom)
            continue;
        // Hidden controls and those with nothing to show give an empty function, which is dropped
        // here so that painting can call each entry unchecked.
        if (ReportDrawing drawing = control->snapshot())
            drawings.push_back(std::move(drawing));
    }
    return drawings;
}

} // namespace corvalith
