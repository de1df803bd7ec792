/*
 * Wraps a QProgressBar that fills the whole widget; value and range live in that bar alone.
 */
#include "platform/ProgressBar.h"

#include "platform/ControlErrors.h"

#include <QHBoxLayout>
#include <QProgressBar>

namespace corvalith {

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent), m_bar(new QProgressBar(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
}

int ProgressBar::value() const {
    return m_bar->value();
}

void ProgressBar::setValue(int value) {
    // QProgressBar ignores a value outside its range without a word, so it is tested here first.
    if (value < m_bar->minimum() || value > m_bar->maximum())
        throw controlErrors::invalidPropertyValue(QStringLiteral("progress %1").arg(value));
    m_bar->setValue(value);
}

int ProgressBar::minimum() const {
    return m_bar->minimum();
}

int ProgressBar::maximum() const {
    return m_bar->maximum();
}

void ProgressBar::setRange(int minimum, int maximum) {
    // A value above the new maximum resets the bar: at 80, a range of 0 to 50 makes value() read
    // -1.
    m_bar->setRange(minimum, maximum);
}

} // namespace corvalith
