#pragma once

#include <QWidget>

class QPushButton;

namespace corvalith {

// A command button. clicked() comes from the user's click and from click() in code.
// A two-state button stays pressed or released; setPressed() from code changes the state only.
class CommandButton : public QWidget {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption = QString(), QWidget* parent = nullptr);

    // Raises clicked() at once, as a user's click would (a two-state button flips first).
    void click();
    QString caption() const;
    void setCaption(const QString& caption);
    void setTwoState(bool twoState);
    bool isTwoState() const;
    bool isPressed() const;
    void setPressed(bool pressed);
    QPushButton* widget() const { return m_button; }

signals:
    void clicked();

private:
    QPushButton* m_button;
};

} // namespace corvalith
