/*
 * Turns a plain F1 press in a widget into a call of the help viewer, through one event filter on
 * the application object.
 */
#include "shell/HelpKeyFilter.h"

#include "shell/HelpFile.h"
#include "shell/HelpViewer.h"

#include <QApplication>
#include <QKeyEvent>

namespace corvalith {

void HelpKeyFilter::installOnce() {
    static HelpKeyFilter* filter = nullptr;
    // Without an application object the pointer stays null, so a later call can still install the
    // filter.
    if (!filter && qApp) {
        filter = new HelpKeyFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier &&
            !HelpFile::current().isEmpty()) {
            HelpViewer::showHelp(HelpFile::current(), HelpFile::owner());
            // Consumes the key, so the focused widget does not get it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvalith
