#pragma once

#include <QColor>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace corvalith {

// Common ground of the input boxes: one editor (a line, or several lines for notes), locking,
// and the two events.
// changed() is raised synchronously on every change of the box's content, typed or written
// from code; validate() when focus leaves the box (set cancel to keep the focus there).
class InputBox : public QWidget {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);

    // A locked box shows its content and takes focus but cannot be edited.
    void setLocked(bool locked);
    bool isLocked() const;
    // The colour behind the content; the style's text-field colour until set.
    QColor backColor() const;
    void setBackColor(const QColor& colour);

    // The one-line editor; null in a box of several lines.
    QLineEdit* editor() const { return m_editor; }
    // The editor of several lines; null in a one-line box.
    QPlainTextEdit* linesEditor() const { return m_lines; }

signals:
    void changed();
    void validate(bool& cancel);

protected:
    enum class Lines { One, Many };
    InputBox(Lines lines, QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Called when the editor gains or loses focus, before validate() is raised.
    virtual void focusEntered() {}
    virtual void focusLeft() {}

private:
    QWidget* editorWidget() const;

    QLineEdit* m_editor = nullptr;
    QPlainTextEdit* m_lines = nullptr;
};

} // namespace corvalith
