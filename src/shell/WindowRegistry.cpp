/*
 * Maps names to guarded window pointers, so looking up a destroyed window gives null. Closing runs
 * in two separate passes: mayAllClose only asks, and unloadAllForms closes what the fixed order
 * lists.
 */
#include "shell/WindowRegistry.h"

#include "shell/CloseConsent.h"

namespace corvalith {

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(const QString& name, QWidget* window) {
    // A second window added under the same name replaces the first, which can then no longer be
    // found here.
    m_windows.insert(name, window);
}

QWidget* WindowRegistry::window(const QString& name) const {
    return m_windows.value(name).data();
}

bool WindowRegistry::close(const QString& name) {
    QWidget* target = window(name);
    // A window that does not exist counts as closed, so callers need no check of their own.
    return !target || target->close();
}

bool WindowRegistry::mayAllClose() {
    QStringList names = unloadOrder();
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        // Registered names outside the fixed order go last, in the hash's unspecified order.
        if (!names.contains(it.key()))
            names << it.key();
    }
    QList<CloseConsent*> asked;
    for (const QString& name : names) {
        auto* consent = dynamic_cast<CloseConsent*>(window(name));
        if (!consent)
            continue;
        if (!consent->mayClose()) {
            // Windows that had already agreed are told that closing is off; the one that refused
            // is not among them.
            for (CloseConsent* earlier : asked)
                earlier->closeCancelled();
            return false;
        }
        asked << consent;
    }
    return true;
}

const QStringList& WindowRegistry::unloadOrder() {
    static const QStringList order{
        QStringLiteral("frmari1"),    QStringLiteral("frmmanual"),    QStringLiteral("frmbin"),
        QStringLiteral("frmopt"),     QStringLiteral("frmset"),       QStringLiteral("frmunit"),
        QStringLiteral("frmyear"),    QStringLiteral("frmutility"),   QStringLiteral("archartE"),
        QStringLiteral("arcROI"),     QStringLiteral("arcloss"),      QStringLiteral("archours"),
        QStringLiteral("arcophours"), QStringLiteral("frmbullet"),    QStringLiteral("frmsize"),
        QStringLiteral("frmsum"),     QStringLiteral("frmvwsurvey"),  QStringLiteral("frmprt1"),
        QStringLiteral("arMBTUH"),    QStringLiteral("arCostPerBin"), QStringLiteral("frmrebate"),
    };
    return order;
}

void WindowRegistry::unloadAllForms() {
    for (const QString& name : unloadOrder()) {
        // The result is ignored: a window that refuses stays open and the rest are still closed.
        close(name);
    }
}

void UnloadAllForms() {
    WindowRegistry::instance().unloadAllForms();
}

} // namespace corvalith
