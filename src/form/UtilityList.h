#pragma once

#include <QWidget>

class QListWidget;

namespace corvalith {

// The list of utility names on "General Information", sorted without regard to case as the
// database orders them; clicked() when the user picks one, by the mouse or the keyboard.
class UtilityList : public QWidget {
    Q_OBJECT
public:
    explicit UtilityList(QWidget* parent = nullptr);

    void clear();
    void addItem(const QString& name);
    int count() const;
    QString itemText(int index) const;
    // The picked name, "" when none.
    QString text() const;
    // Picks the item from code and raises clicked(), as a user's pick does; -1 picks none.
    void setListIndex(int index);
    QListWidget* widget() const { return m_list; }

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void currentRowChanged(int row);
    void itemClicked();

    QListWidget* m_list;
    // Set while code moves the current row, which is no pick of the user's.
    bool m_fromCode = false;
    // A mouse press moved the current row: its click is already told.
    bool m_pressMoved = false;
};

} // namespace corvalith
