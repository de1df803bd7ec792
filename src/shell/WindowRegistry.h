#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace corvalith {

// The program's windows by their names ("frmopt", "frmyear", ...). Each window registers itself
// when built; a destroyed window drops out by itself. UnloadAllForms closes them in its order.
class WindowRegistry {
public:
    static WindowRegistry& instance();

    void add(const QString& name, QWidget* window);
    // nullptr when no window of that name exists.
    QWidget* window(const QString& name) const;
    // Closes the window of that name when it exists; false when it refused to close.
    bool close(const QString& name);

    // Asks every window that holds unkept work (CloseConsent) whether it may close, in the
    // unload order, the others after; stops at the first that may not.
    bool mayAllClose();

    // The windows UnloadAllForms closes, in its order.
    static const QStringList& unloadOrder();
    void unloadAllForms();

private:
    QHash<QString, QPointer<QWidget>> m_windows;
};

// Closes every window of the program that exists, in the order of WindowRegistry::unloadOrder().
void UnloadAllForms();

} // namespace corvalith
