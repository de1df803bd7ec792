/*
 * Wraps a sorted list widget and turns its row changes and clicks into one clicked() signal for
 * each pick. A mouse press clears m_pressMoved, a row change reports the pick and sets it, and the
 * click that follows then stays silent. Calls from code raise m_fromCode, so the row changes they
 * cause are not taken for a user's pick.
 */
#include "form/UtilityList.h"

#include "platform/ControlErrors.h"

#include <QEvent>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace corvalith {

namespace {

// QListWidget sorts by case-sensitive text, which puts "aardvark" after "Zeta".
class CaselessItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // With sorting on, the list orders its items through this operator, so names that differ only
    // in case rank as equal.
    bool operator<(const QListWidgetItem& other) const override {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

UtilityList::UtilityList(QWidget* parent) : QWidget(parent), m_list(new QListWidget) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    m_list->setSortingEnabled(true);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::currentRowChanged, this, &UtilityList::currentRowChanged);
    connect(m_list, &QListWidget::itemClicked, this, &UtilityList::itemClicked);
}

bool UtilityList::eventFilter(QObject* watched, QEvent* event) {
    // Arrow keys also set m_pressMoved, and no click follows to reset it. Without this reset at
    // the press, a later click on the row already current would be swallowed.
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress)
        m_pressMoved = false;
    return QWidget::eventFilter(watched, event);
}

void UtilityList::currentRowChanged(int row) {
    // Focus coming in by Tab makes a row current without picking it.
    if (m_fromCode || row < 0 || !m_list->item(row)->isSelected())
        return;
    m_pressMoved = true;
    emit clicked();
}

void UtilityList::itemClicked() {
    // A click on the row that was already current still picks it again.
    if (!m_pressMoved)
        emit clicked();
    m_pressMoved = false;
}

void UtilityList::clear() {
    QScopedValueRollback guard(m_fromCode, true);
    // Emptying the list can change the current row, which must not raise clicked().
    m_list->clear();
}

void UtilityList::addItem(const QString& name) {
    QScopedValueRollback guard(m_fromCode, true);
    // The list owns the item and sorts it in: "beta" added to "Alpha" and "Zeta" gets index 1, so
    // an index taken before an add may name another item afterwards.
    m_list->addItem(new CaselessItem(name));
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
    QScopedValueRollback guard(m_fromCode, true);
    if (index == -1) {
        // Dropping the pick raises no clicked().
        m_list->setCurrentRow(-1);
        return;
    }
    itemText(index); // checks the index
    m_list->setCurrentRow(index);
    // The guard silences currentRowChanged, so the pick is told here, once, even if the row was
    // already current.
    emit clicked();
}

} // namespace corvalith
