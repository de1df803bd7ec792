/*
 * Wraps a QTabWidget and adds what its currentChanged lacks, the tab that was left. The
 * constructor's handler remembers the current index from one change to the next, and addTab()
 * silences it while a tab goes in.
 */
#include "platform/TabControl.h"

#include "platform/ControlErrors.h"

#include <QHBoxLayout>
#include <QTabWidget>

namespace corvalith {

TabControl::TabControl(QWidget* parent) : QWidget(parent), m_tabs(new QTabWidget(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    // currentChanged comes from the user's choice and from setCurrentIndex alike.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Going from tab 0 to tab 2 raises clicked(0). The new index is stored before the signal,
        // so a handler that switches tabs again still gets the right previous one.
        const int previous = m_current;
        m_current = index;
        if (!m_adding && index != previous && index >= 0)
            emit clicked(previous);
    });
}

int TabControl::addTab(QWidget* page, const QString& caption) {
    // QTabWidget makes the first tab current inside addTab(), which raises currentChanged before
    // the call returns.
    m_adding = true;
    const int index = m_tabs->addTab(page, caption);
    m_adding = false;
    m_current = m_tabs->currentIndex();
    return index;
}

int TabControl::count() const {
    return m_tabs->count();
}

int TabControl::currentTab() const {
    return m_tabs->currentIndex();
}

void TabControl::setCurrentTab(int index) {
    if (index < 0 || index >= m_tabs->count())
        throw controlErrors::invalidArrayIndex(QStringLiteral("tab %1").arg(index));
    m_tabs->setCurrentIndex(index);
}

QString TabControl::tabCaption(int index) const {
    return m_tabs->tabText(index);
}

void TabControl::setTabEnabled(int index, bool enabled) {
    m_tabs->setTabEnabled(index, enabled);
}

void TabControl::setTabVisible(int index, bool visible) {
    m_tabs->setTabVisible(index, visible);
}

QWidget* TabControl::page(int index) const {
    return m_tabs->widget(index);
}

} // namespace corvalith
