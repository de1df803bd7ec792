/*
 * Brings a page of the main window to the front through its tab controls and grabs the window as
 * an image, and measures whether pages, labels and grid columns fit. The pictures share one live
 * window: the tab that one call selects stays selected for the next, so a bare grab shows whatever
 * was set last. The checks change nothing and return text that is empty, or a list without
 * entries, when all fits.
 */
#include "app/manual/MainWindowPictures.h"

#include "form/MainWindowControls.h"
#include "platform/Grid.h"
#include "platform/Panel.h"
#include "platform/TabControl.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace corvalith {

MainWindowPictures::MainWindowPictures(QWidget& window, MainWindowControls& controls)
    : m_window(window), c(controls) {
    m_window.resize(WindowSize);
    m_window.show();
    QCoreApplication::processEvents();
}

QImage MainWindowPictures::grab() {
    // A change of tab or panel leaves layout and paint events waiting; they are handled before the
    // window is grabbed.
    QCoreApplication::processEvents();
    return m_window.grab().toImage();
}

QImage MainWindowPictures::tab(int index) {
    c.SSTab1->setCurrentTab(index);
    return grab();
}

QImage MainWindowPictures::unitPage(int index) {
    // The unit pages are tabs inside main tab 2, so that one has to be in front first.
    c.SSTab1->setCurrentTab(2);
    c.SSTab2->setCurrentTab(index);
    return grab();
}

QImage MainWindowPictures::panel(Panel& panel, int tab) {
    c.SSTab1->setCurrentTab(tab);
    panel.setVisible(true);
    // Raised above its sibling widgets, which could otherwise cover it in the picture.
    panel.raise();
    const QImage image = grab();
    panel.setVisible(false);
    return image;
}

QString MainWindowPictures::overflow(QWidget& page) {
    const QSize wanted = page.minimumSizeHint();
    // The limit is 1280 by 740: a hint of 1280x740 fits, and 1280x741 gives "needs 1280x741".
    if (wanted.width() <= WindowSize.width() && wanted.height() <= WindowSize.height() - 60)
        return QString();
    return QStringLiteral("needs %1x%2").arg(wanted.width()).arg(wanted.height());
}

QStringList MainWindowPictures::cutLabels(QWidget& page) {
    QStringList cut;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        // Visibility is asked relative to the page, so labels are checked even while the page
        // itself is behind another tab.
        if (!label->isVisibleTo(&page) || label->wordWrap() || label->text().isEmpty())
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (label->contentsRect().width() < needed)
            cut << QStringLiteral("\"%1\" has %2 of %3 pixels")
                       .arg(label->text())
                       .arg(label->contentsRect().width())
                       .arg(needed);
    }
    return cut;
}

QStringList MainWindowPictures::columnsOutOfView(Grid& grid) {
    QStringList out;
    auto* view = grid.findChild<QTableView*>();
    if (!view)
        return {QStringLiteral("the grid has no view")};
    QHeaderView* header = view->horizontalHeader();
    for (int col = 0; col < grid.cols(); ++col) {
        if (view->isColumnHidden(col))
            continue;
        // Positions are relative to the viewport and shift with scrolling. A column at 900 that is
        // 120 wide ends at 1020 and is reported for a view of 1000; one that ends at exactly 1000
        // is not.
        const int end = header->sectionViewportPosition(col) + header->sectionSize(col);
        if (end > view->viewport()->width())
            out << QStringLiteral("column %1 ends at %2 of %3")
                       .arg(col)
                       .arg(end)
                       .arg(view->viewport()->width());
    }
    return out;
}

} // namespace corvalith
