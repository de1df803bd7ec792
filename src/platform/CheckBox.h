#pragma once

#include <QWidget>

class QCheckBox;

namespace corvalith {

// A check box: value 0 or 1; clicked() on every change, by the user or from code.
class CheckBox : public QWidget {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption = QString(), QWidget* parent = nullptr);

    int value() const;
    // Any non-zero value ticks the box.
    void setValue(int value);
    QString text() const { return QString::number(value()); }
    QString caption() const;
    void setCaption(const QString& caption);
    QCheckBox* widget() const { return m_box; }

signals:
    void clicked();

private:
    QCheckBox* m_box;
};

} // namespace corvalith
