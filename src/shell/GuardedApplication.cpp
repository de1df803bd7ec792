#include "shell/GuardedApplication.h"

#include "core/Error.h"
#include "shell/ShowErrorBox.h"

#include <QWidget>
#include <exception>

namespace corvalith {

namespace {

// The window's name and the failing object's, as the error box shows them.
QString moduleOf(QObject* receiver) {
    for (QObject* object = receiver; object; object = object->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->isWindow())
            return widget->objectName();
    }
    return receiver ? receiver->objectName() : QString();
}

QString procedureOf(QObject* receiver) {
    if (!receiver)
        return QString();
    return receiver->objectName().isEmpty()
               ? QString::fromLatin1(receiver->metaObject()->className())
               : receiver->objectName();
}

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error& error) {
        ShowErrorBox(error, moduleOf(receiver), procedureOf(receiver));
    } catch (const std::exception& failure) {
        ShowErrorBox(0, QString::fromLocal8Bit(failure.what()), moduleOf(receiver),
                     procedureOf(receiver));
    } catch (...) {
        ShowErrorBox(0, QStringLiteral("Unexpected failure"), moduleOf(receiver),
                     procedureOf(receiver));
    }
    return false;
}

} // namespace corvalith
