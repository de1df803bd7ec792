#include "selection/SearchGuard.h"

#include <QScopeGuard>

namespace corvalith {

void SearchGuard::run(const std::function<void()>& search) {
    if (m_running)
        return;
    m_running = true;
    const auto done = qScopeGuard([this] { m_running = false; });
    search();
}

} // namespace corvalith
