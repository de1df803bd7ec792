#pragma once

#include "platform/ControlErrors.h"

#include <QList>
#include <QObject>
#include <functional>
#include <map>
#include <vector>

namespace corvalith {

// Controls of one kind known by index (indexes may leave gaps). A handler connected to the
// array receives the index of the control that raised the event, for the controls there now
// and those added later:
//   fpdseer.connect(&NumberBox::changed, [this](int index) { fpdseerChange(index); });
template <class Control> class ControlArray {
public:
    // Puts a control (not owned) at an index, replacing none: the index must be free.
    void add(int index, Control* control) {
        if (m_controls.count(index) || !control)
            throw controlErrors::invalidPropertyValue(
                QStringLiteral("control array index %1").arg(index));
        m_controls[index] = control;
        for (const auto& hook : m_hooks)
            hook(index, control);
    }

    bool contains(int index) const { return m_controls.count(index) != 0; }
    // Error 340 when no control has the index.
    Control* at(int index) const {
        auto found = m_controls.find(index);
        if (found == m_controls.end())
            throw controlErrors::arrayElementMissing(index);
        return found->second;
    }
    Control* operator()(int index) const { return at(index); }
    Control* operator[](int index) const { return at(index); }

    QList<int> indexes() const {
        QList<int> list;
        for (const auto& [index, control] : m_controls)
            list.append(index);
        return list;
    }
    int lowerBound() const { return m_controls.empty() ? 0 : m_controls.begin()->first; }
    int upperBound() const { return m_controls.empty() ? -1 : m_controls.rbegin()->first; }
    int size() const { return int(m_controls.size()); }

    // Connects signal (without arguments) of every control to handler(index).
    template <class Signal> void connect(Signal signal, std::function<void(int)> handler) {
        auto hook = [signal, handler](int index, Control* control) {
            QObject::connect(control, signal, control, [handler, index] { handler(index); });
        };
        for (const auto& [index, control] : m_controls)
            hook(index, control);
        m_hooks.push_back(hook);
    }

private:
    std::map<int, Control*> m_controls;
    std::vector<std::function<void(int, Control*)>> m_hooks;
};

} // namespace corvalith
