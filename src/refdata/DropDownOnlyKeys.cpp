/*
 * Guards an editable combo box with one event filter set on both the box and its line edit. The
 * constructor hooks the two widgets and makes the combo the filter's parent; eventFilter then
 * sorts each event by type and asks passes about key presses. passes works from a fixed list, so a
 * key not named there is refused.
 */
#include "refdata/DropDownOnlyKeys.h"

#include "platform/ComboBox.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace corvalith {

DropDownOnlyKeys::DropDownOnlyKeys(ComboBox* combo) : QObject(combo) {
    combo->widget()->installEventFilter(this);
    // The line edit receives its own mouse and key events, so it needs the filter too. Drops and
    // the context menu are other ways to change the text and are turned off here, since
    // eventFilter has no case for them.
    if (QLineEdit* line = combo->widget()->lineEdit()) {
        line->installEventFilter(this);
        line->setAcceptDrops(false);
        line->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

bool DropDownOnlyKeys::passes(const QKeyEvent& key) {
    // Tested before the switch, because Ctrl+C and Ctrl+A arrive as plain letter keys, which the
    // default refuses.
    if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll))
        return true;
    const bool alt = key.modifiers() & Qt::AltModifier;
    switch (key.key()) {
    case Qt::Key_Down:
        return alt; // opens the list; Alt+Up would choose the item above
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
    case Qt::Key_F1:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool DropDownOnlyKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (passes(*static_cast<QKeyEvent*>(event)))
            return false;
        emit refused();
        return true;
    case QEvent::InputMethod:
    // Text from an input method can arrive without a key press; it is dropped without raising
    // refused().
    case QEvent::Wheel:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The X11 selection is pasted by the middle button.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               qobject_cast<QLineEdit*>(watched);
    default:
        return false;
    }
}

} // namespace corvalith
