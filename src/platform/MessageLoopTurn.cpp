/*
 * Runs pending events between the steps of long work, user input excepted.
 */
#include "platform/MessageLoopTurn.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace corvalith {

namespace {
constexpr qint64 TurnIntervalMs = 50;
}

MessageLoopTurn::MessageLoopTurn() {
    m_sinceLastTurn.start();
}

void MessageLoopTurn::operator()() {
    if (m_sinceLastTurn.elapsed() < TurnIntervalMs)
        return;
    now();
}

void MessageLoopTurn::now() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Restarted afterwards, so time spent on the events does not count.
    m_sinceLastTurn.restart();
}

} // namespace corvalith
