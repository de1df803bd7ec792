#pragma once

#include <QWidget>

class QCheckBox;

namespace corvalith {

// A yes/no box: value 1 or 0; changed() on every change, from code too. userChanged() only
// for a change the user makes (click or key), gotFocus() only when the user moves onto the box
// (mouse, Tab, Backtab; see UserFocus): code can tell its own writes apart.
class YesNoBox : public QWidget {
    Q_OBJECT
public:
    explicit YesNoBox(const QString& caption = QString(), QWidget* parent = nullptr);

    int value() const;
    // Any non-zero value sets the box.
    void setValue(int value);
    QString text() const; // "1" or "0"
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }
    QCheckBox* widget() const { return m_box; }

signals:
    void changed();
    void userChanged();
    void gotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCheckBox* m_box;
    bool m_locked = false;
};

} // namespace corvalith
