#pragma once

#include <QWidget>

class QLineEdit;

namespace corvalith {

// Common ground of the input boxes: one line editor, locking, and the two events.
// changed() is raised synchronously on every change of the box's content, typed or written
// from code; validate() when focus leaves the box (set cancel to keep the focus there).
class InputBox : public QWidget {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);

    // A locked box shows its content and takes focus but cannot be edited.
    void setLocked(bool locked);
    bool isLocked() const;

    QLineEdit* editor() const { return m_editor; }

signals:
    void changed();
    void validate(bool& cancel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called when the editor gains or loses focus, before validate() is raised.
    virtual void focusEntered() {}
    virtual void focusLeft() {}

private:
    QLineEdit* m_editor;
};

} // namespace corvalith
