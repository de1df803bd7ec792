#pragma once

#include <QHash>
#include <QIcon>
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace corvalith {

// A menu bar over an optional tool bar. Every tool is known by its name (names may repeat:
// tools of one name act alike) and every click arrives at toolClicked(name). Opening a menu
// raises toolClicked with the menu's own name.
class CommandBar : public QWidget {
    Q_OBJECT
public:
    explicit CommandBar(QWidget* parent = nullptr);

    // A drop-down menu at the end of the menu bar; a title, when given, heads the drop-down
    // itself (torn off or read by a screen reader) in place of the caption.
    void addMenu(const QString& name, const QString& caption, const QString& title = QString());
    // A menu inside another at its end; error 380 for a parent not added.
    void addSubmenu(const QString& parent, const QString& name, const QString& caption,
                    const QString& title = QString());
    // The drop-down's title: the caption unless a title was given.
    QString menuTitle(const QString& name) const;
    // A tool at the end of a menu; error 380 for a menu not added.
    void addMenuTool(const QString& menu, const QString& name, const QString& caption,
                     const QString& tip = QString());
    void addMenuSeparator(const QString& menu);
    // A tool straight on the menu bar.
    void addBarTool(const QString& name, const QString& caption, const QString& tip = QString());
    // A button on the tool bar below the menus.
    void addButton(const QString& name, const QString& caption, const QString& tip = QString(),
                   const QIcon& icon = QIcon());
    // A tool held by the bar but shown on no menu and no tool bar: only a click from code
    // reaches it.
    void addUnplacedTool(const QString& name, const QString& caption);

    bool hasTool(const QString& name) const;
    // The tool's caption and tip; an unknown name is error 380.
    QString caption(const QString& name) const;
    void setCaption(const QString& name, const QString& caption);
    QString tip(const QString& name) const;
    void setTip(const QString& name, const QString& tip);
    void setToolEnabled(const QString& name, bool enabled);
    // Clicks the tool from code, as the user would.
    void clickTool(const QString& name);

    QMenuBar* menuBar() const { return m_menuBar; }
    QToolBar* toolBar() const { return m_toolBar; }
    QList<QAction*> actions(const QString& name) const;

signals:
    void toolClicked(const QString& name);

private:
    QAction* track(const QString& name, QAction* action, const QString& tip);
    QMenu* menuOrThrow(const QString& name) const;
    void trackMenu(const QString& name, QMenu* menu, const QString& title);
    QList<QAction*> actionsOrThrow(const QString& name) const;

    QMenuBar* m_menuBar;
    QToolBar* m_toolBar;
    QHash<QString, QMenu*> m_menus;
    QMultiHash<QString, QAction*> m_actions;
};

} // namespace corvalith
