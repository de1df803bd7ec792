#pragma once

#include <QWidget>

class QListWidget;

namespace corvalith {

// The sorted list of utility names on "General Information"; clicked() when the user picks one.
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

private:
    QListWidget* m_list;
};

} // namespace corvalith
