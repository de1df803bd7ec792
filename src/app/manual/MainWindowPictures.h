#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace corvalith {

class Grid;
class Panel;
struct MainWindowControls;

// Pictures of the main window as a user sees it at the size it is shown at, and the checks that
// what each page shows fits and reads whole. The window is shown offscreen at that size.
class MainWindowPictures {
public:
    static constexpr QSize WindowSize{1280, 800};

    MainWindowPictures(QWidget& window, MainWindowControls& controls);

    // The window with a tab of the main tabs in front.
    QImage tab(int index);
    // The window on "Unit Information" with a page of the system editor in front.
    QImage unitPage(int index);
    // The window on a tab with a panel shown over it; the panel is hidden again afterwards.
    QImage panel(Panel& panel, int tab);
    QImage grab();

    // What a page asks for beyond the window's content area; empty when it fits.
    static QString overflow(QWidget& page);
    // Each visible label whose width does not hold its text.
    static QStringList cutLabels(QWidget& page);
    // Each shown column of the grid that ends outside its view.
    static QStringList columnsOutOfView(Grid& grid);

private:
    QWidget& m_window;
    MainWindowControls& c;
};

} // namespace corvalith
