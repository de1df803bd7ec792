/*
 * Shows the help document in a single window that is reused while it is open. showHelp creates the
 * viewer if needed, gives it a parent that modality does not block, then loads and raises it.
 * While the parent is a modal window, the viewer filters that window's events and moves away when
 * it hides.
 */
#include "shell/HelpViewer.h"

#include "shell/Launcher.h"
#include "shell/ProgramInfo.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace corvalith {

namespace {
QPointer<HelpViewer> open;
}

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window), m_browser(new QTextBrowser) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(ProgramInfo::title() + QStringLiteral(" Help"));
    // Closing destroys the viewer, which clears the QPointer "open"; the next showHelp then builds
    // a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    // Links within the guide scroll; a web link leaves through the launcher (http and https only).
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (Launcher::isWebAddress(url)) {
            Launcher::instance().openUrl(url);
        } else if (url.hasFragment()) {
            m_browser->scrollToAnchor(url.fragment());
        }
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    setFocusProxy(m_browser);
    resize(720, 600);
}

HelpViewer* HelpViewer::current() {
    return open.data();
}

HelpViewer* HelpViewer::showHelp(const QString& helpFilePath, QWidget* owner) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!open) {
        open = new HelpViewer(owner);
    }
    // Set before belongTo, which compares the new parent with m_owner.
    open->m_owner = owner;
    open->belongTo(modal ? modal : owner);
    open->load(helpFilePath);
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

void HelpViewer::belongTo(QWidget* parent) {
    if (parentWidget() == parent)
        return;
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // setParent hides a widget, so its visibility and place are noted first and restored below.
    const bool shown = isVisible();
    const QRect place = geometry();
    setParent(parent, Qt::Window);
    // Only a borrowed parent is watched; the owner has no one to hand the viewer back to.
    if (parent && parent != m_owner)
        parent->installEventFilter(this);
    if (shown) {
        setGeometry(place);
        show();
    }
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    // The modal window closes: before it takes the viewer with it, the viewer goes to the modal
    // window still open under it, or back to its owner.
    if (watched == parentWidget() && event->type() == QEvent::Hide) {
        QWidget* modal = QApplication::activeModalWidget();
        // The window being hidden may still be reported as the active modal one, hence the
        // comparison.
        belongTo(modal && modal != watched ? modal : m_owner.data());
    }
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::load(const QString& helpFilePath) {
    // Set before the file is opened, so documentPath() gives the requested path even when the
    // message is shown instead.
    m_path = helpFilePath;
    QFile file(helpFilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        m_browser->setPlainText(QStringLiteral("The help file %1 cannot be found.")
                                    .arg(QFileInfo(helpFilePath).filePath()));
        return;
    }
    // Lets relative picture and style references resolve beside the help file.
    m_browser->setSearchPaths({QFileInfo(helpFilePath).absolutePath()});
    m_browser->setHtml(QString::fromUtf8(file.readAll()));
}

} // namespace corvalith
