#pragma once

#include <QWidget>

class QRadioButton;

namespace corvalith {

class OptionGroup;

// An option button. clicked() is raised when it becomes set, by the user or from code, and
// not when it is set already. Setting it clears the other options of its group. gotFocus() is
// raised when the user moves onto it (mouse, Tab, Backtab; see UserFocus), never for focus that
// code gives or that comes back with the window.
class OptionButton : public QWidget {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption = QString(), QWidget* parent = nullptr);

    bool value() const;
    // Clearing an option raises nothing.
    void setValue(bool value);
    QString text() const { return value() ? QStringLiteral("True") : QStringLiteral("False"); }
    QString caption() const;
    void setCaption(const QString& caption);
    OptionGroup* group() const { return m_group; }
    QRadioButton* widget() const { return m_button; }

signals:
    void clicked();
    void gotFocus();

private:
    friend class OptionGroup;
    void toggled(bool checked);

    QRadioButton* m_button;
    OptionGroup* m_group = nullptr;
};

} // namespace corvalith
