#include "shell/GuardedApplication.h"

#include "shell/LibraryFailure.h"
#include "shell/ShowErrorBox.h"

#include <QWidget>
#include <csignal>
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

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
#ifdef SIGXFSZ
    // Over a file-size limit the system would end the program mid-write; ignored, the write
    // fails with "File too large" and is reported like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowErrorBox(libraryFailure(failure), moduleOf(receiver), procedureOf(receiver));
    } catch (...) {
        ShowErrorBox(unknownFailure(), moduleOf(receiver), procedureOf(receiver));
    }
    return false;
}

} // namespace corvalith
