#pragma once

#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

class QComboBox;

namespace corvalith {

// A combo box, editable or pick-only.
// - changed() (Change): the text typed by the user, or written from code with setText().
// - clicked() (Click): a pick from the list by the user, or a list index set from code.
// - clearing, adding and removing items raise nothing and keep an editable combo's text.
// - an editable combo's text chooses the item that holds it, however the list came to hold it.
// - clearAll() empties the list and the text, raising nothing.
// Use these calls, not the inner QComboBox's, so the events keep to these rules.
class ComboBox : public QWidget {
    Q_OBJECT
public:
    enum class Style { Editable, PickOnly };

    explicit ComboBox(Style style = Style::Editable, QWidget* parent = nullptr);

    Style style() const { return m_style; }
    QString text() const;
    // Pick-only: the text must be an item (letter case aside), one of textsOutsideList() or "",
    // else error 380.
    void setText(const QString& text);
    // Pick-only: texts that code may write though the list does not offer them (a value kept
    // from before); the combo then shows that text with no item chosen.
    void setTextsOutsideList(const QStringList& texts);
    int listIndex() const; // -1 when no item is chosen
    // -1 chooses none; another index outside the list is error 381.
    void setListIndex(int index);

    int count() const;
    QString itemText(int index) const;
    QStringList items() const;
    void addItem(const QString& text);
    void addItems(const QStringList& texts);
    // Replaces the items; the chosen item stays chosen when the new ones hold it.
    void setItems(const QStringList& texts);
    void removeItem(int index);
    void clear();
    void clearAll();
    // The item's whole-number tag, 0 unless set.
    int itemData(int index) const;
    void setItemData(int index, int data);
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }
    // A sorted list keeps its items in alphabetical order, letter case aside: an added item
    // goes to its place, after the items equal to it.
    void setSorted(bool sorted);
    bool isSorted() const { return m_sorted; }
    QComboBox* widget() const { return m_combo; }

signals:
    void changed();
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepChoice(const std::function<void()>& change);
    void checkIndex(int index) const;
    void setOutsideText(const QString& text);
    void insertInPlace(const QString& text, const QVariant& data = {});

    QComboBox* m_combo;
    Style m_style;
    bool m_locked = false;
    bool m_sorted = false;
    bool m_enterTyped = false;
    QStringList m_textsOutsideList;
    QString m_outsideText; // shown while no item is chosen
};

} // namespace corvalith
