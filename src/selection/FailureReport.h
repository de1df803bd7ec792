#pragma once

#include "core/Error.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace corvalith {

// The failures of one user action in the selection's event handlers. A handler's steps go on
// after a failing one, but the action never looks as if it had worked: the first failure is
// shown once, when the outermost handler ends, with the place of the handler it happened in.
// A missing column (3061) also ends its handler; it is shown as "Please select database
// location".
class FailureReport {
public:
    // Runs a handler; handlers run inside it share its report.
    void handle(const QString& place, const std::function<void()>& body);
    // One step of the running handler: its failure is kept and the handler goes on. Outside a
    // handler the failure goes to the caller.
    void step(const std::function<void()>& body);

private:
    struct LeaveHandler {};
    void keep(const Error& error);
    void show();

    QStringList m_places;
    std::optional<Error> m_first;
    QString m_firstPlace;
};

} // namespace corvalith
