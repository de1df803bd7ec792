#include "platform/ComboBox.h"

#include "platform/ControlErrors.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

namespace corvalith {

ComboBox::ComboBox(Style style, QWidget* parent)
    : QWidget(parent), m_combo(new QComboBox(this)), m_style(style) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_combo);
    setFocusProxy(m_combo);
    setSizePolicy(m_combo->sizePolicy());
    m_combo->installEventFilter(this);
    if (style == Style::Editable) {
        m_combo->setEditable(true);
        m_combo->setInsertPolicy(QComboBox::NoInsert);
        // Completion would put an item's text in place of what the user typed.
        m_combo->setCompleter(nullptr);
        // textEdited is the user's typing only; a pick or a write from code sets the text
        // without it.
        connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, &ComboBox::changed);
        m_combo->lineEdit()->installEventFilter(this);
    }
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            setOutsideText(QString());
    });
    connect(m_combo, &QComboBox::activated, this, [this] {
        if (m_enterTyped) {
            m_enterTyped = false;
            return;
        }
        emit clicked();
    });
}

QString ComboBox::text() const {
    if (m_combo->currentIndex() < 0 && !m_outsideText.isEmpty())
        return m_outsideText;
    return m_combo->currentText();
}

void ComboBox::setText(const QString& text) {
    if (m_style == Style::PickOnly) {
        int index = text.isEmpty() ? -1 : m_combo->findText(text, Qt::MatchExactly);
        if (index < 0 && !text.isEmpty())
            index = m_combo->findText(text, Qt::MatchFixedString);
        QString outside;
        if (index < 0 && !text.isEmpty()) {
            for (const QString& allowed : m_textsOutsideList)
                if (allowed.compare(text, Qt::CaseInsensitive) == 0)
                    outside = allowed;
            if (outside.isEmpty())
                throw controlErrors::invalidPropertyValue(
                    QStringLiteral("\"%1\" is not in the list").arg(text));
        }
        if (index == m_combo->currentIndex() && outside == m_outsideText)
            return;
        m_combo->setCurrentIndex(index);
        setOutsideText(outside);
        emit changed();
        return;
    }
    const int index = m_combo->findText(text, Qt::MatchExactly);
    // The text already shown still chooses its item: a list cleared and refilled under it
    // keeps no choice, and the choice must not depend on how the list came to hold the text.
    if (text == m_combo->currentText()) {
        if (index != m_combo->currentIndex()) {
            const QSignalBlocker blocker(m_combo);
            m_combo->setCurrentIndex(index);
            m_combo->setEditText(text);
        }
        return;
    }
    {
        // The edit text is set after the index, since choosing an index replaces it.
        const QSignalBlocker blocker(m_combo);
        m_combo->setCurrentIndex(index);
    }
    m_combo->setEditText(text);
    emit changed();
}

int ComboBox::listIndex() const {
    return m_combo->currentIndex();
}

void ComboBox::setTextsOutsideList(const QStringList& texts) {
    m_textsOutsideList = texts;
    // Such a text is the combo's value, not a hint: it reads like an item.
    QPalette palette = m_combo->palette();
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
    m_combo->setPalette(palette);
}

void ComboBox::setOutsideText(const QString& text) {
    if (text == m_outsideText)
        return;
    m_outsideText = text;
    // A pick-only combo shows its placeholder while no item is chosen. Qt chooses the first
    // item when the placeholder goes; the choice stays as it was.
    const int index = m_combo->currentIndex();
    const QSignalBlocker blocker(m_combo);
    m_combo->setPlaceholderText(text);
    if (m_combo->currentIndex() != index)
        m_combo->setCurrentIndex(index);
}

void ComboBox::setListIndex(int index) {
    if (index != -1)
        checkIndex(index);
    if (index == m_combo->currentIndex() && m_outsideText.isEmpty())
        return;
    m_combo->setCurrentIndex(index);
    setOutsideText(QString());
    emit clicked();
}

int ComboBox::count() const {
    return m_combo->count();
}

QString ComboBox::itemText(int index) const {
    checkIndex(index);
    return m_combo->itemText(index);
}

QStringList ComboBox::items() const {
    QStringList list;
    list.reserve(m_combo->count());
    for (int i = 0; i < m_combo->count(); ++i)
        list.append(m_combo->itemText(i));
    return list;
}

void ComboBox::addItem(const QString& text) {
    keepChoice([&] { insertInPlace(text); });
}

void ComboBox::addItems(const QStringList& texts) {
    keepChoice([&] {
        if (!m_sorted) {
            m_combo->addItems(texts);
            return;
        }
        for (const QString& text : texts)
            insertInPlace(text);
    });
}

void ComboBox::setItems(const QStringList& texts) {
    keepChoice([&] {
        m_combo->clear();
        for (const QString& text : texts)
            insertInPlace(text);
    });
}

void ComboBox::removeItem(int index) {
    checkIndex(index);
    keepChoice([&] { m_combo->removeItem(index); });
}

void ComboBox::clear() {
    keepChoice([&] { m_combo->clear(); });
    if (m_style == Style::PickOnly)
        setOutsideText(QString());
}

void ComboBox::clearAll() {
    const QSignalBlocker blocker(m_combo);
    m_combo->clear();
    setOutsideText(QString());
    if (m_style == Style::Editable)
        m_combo->setEditText(QString());
}

int ComboBox::itemData(int index) const {
    checkIndex(index);
    return m_combo->itemData(index).toInt();
}

void ComboBox::setItemData(int index, int data) {
    checkIndex(index);
    m_combo->setItemData(index, data);
}

void ComboBox::setLocked(bool locked) {
    m_locked = locked;
    if (m_combo->lineEdit())
        m_combo->lineEdit()->setReadOnly(locked);
}

void ComboBox::setSorted(bool sorted) {
    m_sorted = sorted;
    if (!sorted || m_combo->count() < 2)
        return;
    keepChoice([&] {
        QList<std::pair<QString, QVariant>> items;
        for (int i = 0; i < m_combo->count(); ++i)
            items.append({m_combo->itemText(i), m_combo->itemData(i)});
        m_combo->clear();
        for (const auto& [text, data] : items)
            insertInPlace(text, data);
    });
}

void ComboBox::insertInPlace(const QString& text, const QVariant& data) {
    if (!m_sorted) {
        m_combo->addItem(text, data);
        return;
    }
    // After the last item that does not come after it, so equal items keep their order.
    int low = 0;
    int high = m_combo->count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (QString::compare(m_combo->itemText(middle), text, Qt::CaseInsensitive) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    m_combo->insertItem(low, text, data);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    // Qt chooses the item whose text was typed when Enter is pressed and reports it as a pick;
    // the user only typed, so that is no Click.
    if (watched == m_combo->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_enterTyped = true;
            QMetaObject::invokeMethod(
                this, [this] { m_enterTyped = false; }, Qt::QueuedConnection);
        }
    }
    // A locked combo shows its text but neither opens its list nor takes keys.
    if (m_locked && watched == m_combo) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ComboBox::keepChoice(const std::function<void()>& change) {
    // Qt chooses the first item added to an empty list (which would replace an editable
    // combo's text), and clearing empties the text; the chosen item and the text stay as
    // they were unless the chosen item itself goes. An editable combo's text that an added
    // item holds chooses that item, as writing the text would: the choice must not depend on
    // whether the text came before its list or after.
    const QString text = m_combo->currentText();
    const int before = m_combo->currentIndex();
    const QString chosen = before >= 0 ? m_combo->itemText(before) : QString();
    const QSignalBlocker blocker(m_combo);
    change();
    int after = -1;
    if (before >= 0) {
        after = m_combo->currentIndex();
        if (after < 0 || m_combo->itemText(after) != chosen)
            after = m_combo->findText(chosen, Qt::MatchExactly);
    } else if (m_style == Style::Editable && !text.isEmpty()) {
        after = m_combo->findText(text, Qt::MatchExactly);
    }
    if (m_combo->currentIndex() != after)
        m_combo->setCurrentIndex(after);
    if (m_style == Style::Editable && m_combo->currentText() != text)
        m_combo->setEditText(text);
}

void ComboBox::checkIndex(int index) const {
    if (index < 0 || index >= m_combo->count())
        throw controlErrors::invalidArrayIndex(QStringLiteral("list index %1").arg(index));
}

} // namespace corvalith
