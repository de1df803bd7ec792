/*
 * Builds a menu bar above a tool bar and lets code reach every entry in them by name. Each add
 * call creates a QAction, files it through track() and has it report its use as toolClicked(name),
 * so one signal serves menus, menu tools and buttons. Menu names are unique, while a tool name may
 * be added in several places; setters then change all its actions, and getters read the one added
 * first. A menu must be added before anything is put in it, and an unknown name throws.
 */
#include "platform/CommandBar.h"

#include "platform/ControlErrors.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace corvalith {

CommandBar::CommandBar(QWidget* parent)
    : QWidget(parent), m_menuBar(new QMenuBar(this)), m_toolBar(new QToolBar(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_menuBar);
    layout->addWidget(m_toolBar);
    // Inside a window's layout the bar is one of its widgets, never a native menu bar.
    m_menuBar->setNativeMenuBar(false);
    m_toolBar->setMovable(false);
    // Stays hidden until addButton() puts something on it, so a bar with menus alone shows no
    // empty strip.
    m_toolBar->hide();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CommandBar::addMenu(const QString& name, const QString& caption, const QString& title) {
    // Checked before the menu is created, so a refused name leaves nothing behind in the bar.
    if (m_menus.contains(name))
        throw controlErrors::invalidPropertyValue(QStringLiteral("menu %1 exists").arg(name));
    trackMenu(name, m_menuBar->addMenu(caption), title);
}

void CommandBar::addSubmenu(const QString& parent, const QString& name, const QString& caption,
                            const QString& title) {
    QMenu* target = menuOrThrow(parent);
    if (m_menus.contains(name))
        throw controlErrors::invalidPropertyValue(QStringLiteral("menu %1 exists").arg(name));
    trackMenu(name, target->addMenu(caption), title);
}

QString CommandBar::menuTitle(const QString& name) const {
    return menuOrThrow(name)->windowTitle();
}

// The title is kept as the window title, apart from the caption, so menuTitle() still returns it
// after setCaption() changes the text shown.
void CommandBar::trackMenu(const QString& name, QMenu* menu, const QString& title) {
    menu->setObjectName(name);
    menu->setWindowTitle(title.isEmpty() ? menu->title() : title);
    m_menus.insert(name, menu);
    // Filing the menu's own action lets setCaption(), setTip() and setToolEnabled() work on menus
    // too.
    track(name, menu->menuAction(), QString());
    // A menu reports its click just before it opens, so a handler can still change its entries.
    connect(menu, &QMenu::aboutToShow, this, [this, name] { emit toolClicked(name); });
}

QMenu* CommandBar::menuOrThrow(const QString& name) const {
    QMenu* menu = m_menus.value(name);
    if (!menu)
        throw controlErrors::invalidPropertyValue(QStringLiteral("no menu %1").arg(name));
    return menu;
}

void CommandBar::addMenuTool(const QString& menu, const QString& name, const QString& caption,
                             const QString& tip) {
    QMenu* target = menuOrThrow(menu);
    // Qt menus don't show their actions' tips unless told to.
    target->setToolTipsVisible(true);
    QAction* action = track(name, target->addAction(caption), tip);
    connect(action, &QAction::triggered, this, [this, name] { emit toolClicked(name); });
}

void CommandBar::addMenuSeparator(const QString& menu) {
    menuOrThrow(menu)->addSeparator();
}

void CommandBar::addBarTool(const QString& name, const QString& caption, const QString& tip) {
    QAction* action = track(name, m_menuBar->addAction(caption), tip);
    connect(action, &QAction::triggered, this, [this, name] { emit toolClicked(name); });
}

void CommandBar::addButton(const QString& name, const QString& caption, const QString& tip,
                           const QIcon& icon) {
    QAction* action = track(name, m_toolBar->addAction(icon, caption), tip);
    connect(action, &QAction::triggered, this, [this, name] { emit toolClicked(name); });
    m_toolBar->show();
}

// The action sits in no menu or bar, yet its name answers hasTool(), caption() and the setters
// like any other.
void CommandBar::addUnplacedTool(const QString& name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setVisible(false);
    track(name, action, QString());
    connect(action, &QAction::triggered, this, [this, name] { emit toolClicked(name); });
}

bool CommandBar::hasTool(const QString& name) const {
    return m_actions.contains(name);
}

QString CommandBar::caption(const QString& name) const {
    return actionsOrThrow(name).first()->text();
}

void CommandBar::setCaption(const QString& name, const QString& caption) {
    for (QAction* action : actionsOrThrow(name))
        action->setText(caption);
}

QString CommandBar::tip(const QString& name) const {
    return actionsOrThrow(name).first()->toolTip();
}

void CommandBar::setTip(const QString& name, const QString& tip) {
    for (QAction* action : actionsOrThrow(name))
        action->setToolTip(tip.isEmpty() ? action->text() : tip);
}

void CommandBar::setToolEnabled(const QString& name, bool enabled) {
    for (QAction* action : actionsOrThrow(name))
        action->setEnabled(enabled);
}

void CommandBar::clickTool(const QString& name) {
    // A menu title opens its menu; from code that is only its click.
    if (m_menus.contains(name)) {
        emit toolClicked(name);
        return;
    }
    // One action stands for all that share the name; triggering each would emit toolClicked once
    // per place. A tool turned off by setToolEnabled() ignores the trigger.
    actionsOrThrow(name).first()->trigger();
}

QList<QAction*> CommandBar::actions(const QString& name) const {
    QList<QAction*> list = m_actions.values(name);
    // values() gives the latest insert first: a menu tool followed by a button of the same name
    // comes back button first, and reversing makes first() the menu tool.
    std::reverse(list.begin(), list.end()); // in the order they were added
    return list;
}

QAction* CommandBar::track(const QString& name, QAction* action, const QString& tip) {
    action->setObjectName(name);
    // Without a tip, Qt derives one from the caption, and it follows later caption changes.
    if (!tip.isEmpty())
        action->setToolTip(tip);
    m_actions.insert(name, action);
    return action;
}

QList<QAction*> CommandBar::actionsOrThrow(const QString& name) const {
    const QList<QAction*> list = actions(name);
    if (list.isEmpty())
        throw controlErrors::invalidPropertyValue(QStringLiteral("no tool %1").arg(name));
    return list;
}

} // namespace corvalith
