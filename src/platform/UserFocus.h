#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace corvalith {

// Tells a control when the user moves onto it: a focus-in by the mouse, Tab or Backtab, or a
// click on it while it holds focus that code gave it (a page shown, a setFocus). Focus given by
// code, or coming back with the window or after a popup, is no move of the user's.
class UserFocus : public QObject {
public:
    UserFocus(QWidget* watched, std::function<void()> userMoved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_userMoved;
    bool m_byUser = false; // the focus the widget holds came from the user
};

} // namespace corvalith
