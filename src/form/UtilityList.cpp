#include "form/UtilityList.h"

#include "platform/ControlErrors.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace corvalith {

UtilityList::UtilityList(QWidget* parent) : QWidget(parent), m_list(new QListWidget) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    m_list->setSortingEnabled(true);
    connect(m_list, &QListWidget::itemClicked, this, [this] { emit clicked(); });
}

void UtilityList::clear() {
    m_list->clear();
}

void UtilityList::addItem(const QString& name) {
    m_list->addItem(name);
}

int UtilityList::count() const {
    return m_list->count();
}

QString UtilityList::itemText(int index) const {
    if (index < 0 || index >= m_list->count())
        throw controlErrors::invalidArrayIndex(QStringLiteral("list index %1").arg(index));
    return m_list->item(index)->text();
}

QString UtilityList::text() const {
    const auto* item = m_list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void UtilityList::setListIndex(int index) {
    if (index == -1) {
        m_list->setCurrentRow(-1);
        return;
    }
    itemText(index); // checks the index
    m_list->setCurrentRow(index);
    emit clicked();
}

} // namespace corvalith
