#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace corvalith {

class frmopt;

// Opens, one after another, every window the main window can open (each method of its window
// rooms, "About..." on its command bar, and the proposal view's Bullets and Paper Size), hands
// each window to the visitor while it is shown, and closes it. A window that lands later in a room
// is visited without a change here.
class WindowTour {
public:
    using Visitor = std::function<void(QWidget& window, const QString& name)>;

    explicit WindowTour(frmopt& main) : m_main(main) {}

    void visitAll(const Visitor& visit);
    // A window's name: its class name without the namespace.
    static QString nameOf(const QWidget& window);

private:
    void open(const std::function<void()>& opening, const Visitor& visit);

    frmopt& m_main;
};

} // namespace corvalith
