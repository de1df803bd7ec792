#pragma once

#include <QWidget>

class QTabWidget;

namespace corvalith {

// Tabs. clicked(previousTab) is raised after another tab is chosen, by the user or from code;
// choosing the tab already shown raises nothing.
class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    // Adding tabs raises nothing; the first tab added becomes the one shown.
    int addTab(QWidget* page, const QString& caption);
    int count() const;
    int currentTab() const;
    // Error 381 for an index outside the tabs.
    void setCurrentTab(int index);
    QString tabCaption(int index) const;
    void setTabEnabled(int index, bool enabled);
    void setTabVisible(int index, bool visible);
    QWidget* page(int index) const;
    QTabWidget* widget() const { return m_tabs; }

signals:
    void clicked(int previousTab);

private:
    QTabWidget* m_tabs;
    int m_current = -1;
    bool m_adding = false;
};

} // namespace corvalith
