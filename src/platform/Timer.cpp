#include "platform/Timer.h"

#include <QTimer>

namespace corvalith {

Timer::Timer(QObject* parent) : QObject(parent), m_timer(new QTimer(this)) {
    connect(m_timer, &QTimer::timeout, this, &Timer::tick);
}

int Timer::interval() const {
    return m_timer->interval();
}

void Timer::setInterval(int milliseconds) {
    m_timer->setInterval(milliseconds);
    update();
}

void Timer::setEnabled(bool enabled) {
    m_enabled = enabled;
    update();
}

void Timer::update() {
    // An interval of 0 means no ticks, as does a disabled timer.
    if (m_enabled && m_timer->interval() > 0)
        m_timer->start();
    else
        m_timer->stop();
}

} // namespace corvalith
