#include "selection/FailureReport.h"

#include "core/ErrorNumber.h"
#include "platform/Dialogs.h"
#include "shell/ShowErrorBox.h"

namespace corvalith {

void FailureReport::handle(const QString& place, const std::function<void()>& body) {
    m_places.push_back(place);
    try {
        body();
    } catch (const LeaveHandler&) {
    } catch (const Error& error) {
        keep(error);
    }
    m_places.pop_back();
    if (m_places.isEmpty())
        show();
}

void FailureReport::step(const std::function<void()>& body) {
    if (m_places.isEmpty()) {
        body();
        return;
    }
    try {
        body();
    } catch (const Error& error) {
        keep(error);
        if (error.number() == ErrorNumber::TooFewParameters)
            throw LeaveHandler{};
    }
}

void FailureReport::keep(const Error& error) {
    if (m_first)
        return;
    m_first = error;
    m_firstPlace = m_places.last();
}

void FailureReport::show() {
    if (!m_first)
        return;
    const Error error = *m_first;
    m_first.reset();
    if (error.number() == ErrorNumber::TooFewParameters) {
        Dialogs::instance().message(QStringLiteral("Please select database location"));
        return;
    }
    ShowErrorBox(error, QStringLiteral("frmopt"), m_firstPlace);
}

} // namespace corvalith
