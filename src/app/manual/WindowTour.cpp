/*
 * Runs a list of opening calls and finds the windows each one brings up by comparing the visible
 * top-level windows with those noted before the call. A window is thus recognised by its
 * appearance, not by an expected name, and one that was already open is not visited again. Each
 * new window goes to the visitor and is then closed, so the next opening starts from the same
 * screen.
 */
#include "app/manual/WindowTour.h"

#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/ProposalWindows.h"
#include "form/ReferenceWindows.h"
#include "form/ReportWindows.h"
#include "mainwindow/MainWindowBody.h"
#include "mainwindow/frmopt.h"
#include "platform/CommandBar.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace corvalith {

namespace {

// Qt also lists top-level widgets that are hidden; those must not count as opened.
QList<QWidget*> shownWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isWindow())
            windows << widget;
    return windows;
}

// Rejecting a modal dialog ends its event loop, so that the opening call waiting on it can return.
void closeWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isModal())
        dialog->done(QDialog::Rejected);
    else
        window->close();
}

} // namespace

// For example, "corvalith::frmopt" gives "frmopt"; a class name without "::" is returned whole.
QString WindowTour::nameOf(const QWidget& window) {
    return QString::fromLatin1(window.metaObject()->className()).section(QLatin1String("::"), -1);
}

void WindowTour::visitAll(const Visitor& visit) {
    // Visited directly, since open() would count the main window as already known.
    visit(m_main, nameOf(m_main));
    FormContext& context = m_main.body().context();
    ReferenceWindows& reference = context.referenceWindows();
    ReportWindows& reports = context.reportWindows();
    ProposalWindows& proposals = context.proposalWindows();
    const std::function<void()> openings[] = {
        [&] { reference.frmari1(ReferenceWindows::Conversion::Any); },
        [&] { reference.frmunit(); },
        [&] { reference.frmmanual(); },
        [&] { reference.frmbin(); },
        [&] { reference.frmutility(); },
        [&] { reference.frmrebate(); },
        [&] { reports.frmset(); },
        [&] { reports.frmyear(); },
        // The other printed reports go to the printer without a window of ours.
        [&] { reports.arcROI(); },
        [&] { proposals.frmprt1(); },
        [&] { proposals.frmvwsurvey(); },
        [&] { proposals.frmsum(); },
        [&] { m_main.controls().ActiveBar1->clickTool(QStringLiteral("mnuabout")); },
    };
    for (const auto& opening : openings)
        open(opening, visit);
    // Bullets and Paper Size are tools of the proposal view: met with the view open.
    for (const char* tool : {"mnubullet", "mnupagesize"}) {
        // Opened outside open(), so that the view is among the known windows when the tool is
        // clicked and only the tool's own window is visited.
        proposals.frmvwsurvey();
        // A QPointer turns null if the view is destroyed while the tool runs, which the check
        // before closing relies on.
        QPointer<QWidget> view = WindowRegistry::instance().window(QStringLiteral("frmvwsurvey"));
        if (!view)
            continue;
        if (auto* bar = view->findChild<CommandBar*>(QStringLiteral("ActiveBar1")))
            open([&] { bar->clickTool(QString::fromLatin1(tool)); }, visit);
        if (view)
            closeWindow(view);
        QCoreApplication::processEvents();
    }
}

// A modal window is met by a poll while its own loop runs; a modeless one is there once the
// opening returns.
void WindowTour::open(const std::function<void()>& opening, const Visitor& visit) {
    QSet<QWidget*> known;
    for (QWidget* window : shownWindows())
        known.insert(window);
    auto meetNew = [&] {
        for (QWidget* window : shownWindows()) {
            if (known.contains(window))
                continue;
            // Marked before the visit, so that a poll firing while the visitor runs events does
            // not visit the same window twice.
            known.insert(window);
            // The visitor may destroy the window; it is closed only if it still exists.
            QPointer<QWidget> alive(window);
            visit(*window, nameOf(*window));
            if (alive)
                closeWindow(window);
        }
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, meetNew);
    poll.start(10);
    opening();
    poll.stop();
    // Lets a modeless window finish showing before the last look.
    QCoreApplication::processEvents();
    meetNew();
}

} // namespace corvalith
