#pragma once

#include <QObject>

class QTimer;

namespace corvalith {

// A repeating timer: tick() every interval (milliseconds, 0: none) while enabled.
// Disabled until enabled; enabling or a new interval starts the interval afresh.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);

    int interval() const; // milliseconds
    void setInterval(int milliseconds);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void tick();

private:
    void update();

    QTimer* m_timer;
    bool m_enabled = false;
};

} // namespace corvalith
