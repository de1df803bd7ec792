#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace corvalith {

// Keeps a window to repainting while one of its fills or commands runs. While held, the user's
// input meant for the window is dropped, that which waits in the queue when the command ends
// included, so a click or a close asked for during a long copy does nothing; the window's
// handlers test isHeld() to ignore calls from code.
class CommandLock : public QObject {
public:
    explicit CommandLock(QWidget* window);
    ~CommandLock() override;

    bool isHeld() const { return m_depth > 0; }

    // Holds the lock for its scope; holds nest.
    class Hold {
    public:
        explicit Hold(CommandLock& lock);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        CommandLock& m_lock;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    int m_depth = 0;
};

} // namespace corvalith
