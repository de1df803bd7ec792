// Loaded into the installed program by the tests (LD_PRELOAD), never linked into it. It answers
// the first start's message with its default button, closes the conversion window with its
// "Close", and once the
// main window is up presses F1 in it; then it reports the help viewer on standard error
// ("HELP <folder the viewer reads from> | <title> | <first heading>") and ends the program.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

QWidget* shownWindow(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->objectName() == QLatin1String(name))
            return widget;
    return nullptr;
}

QString firstHeading(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() == 1)
            return block.text();
    return QString();
}

void poll() {
    static bool pressed = false;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            std::fprintf(stderr, "MESSAGE %s\n", qPrintable(box->text()));
            QAbstractButton* answer = box->defaultButton();
            if (!answer && !box->buttons().isEmpty())
                answer = box->buttons().first();
            if (answer)
                answer->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // Closed as a user would: its "Close" button where it has one.
            std::fprintf(stderr, "CLOSED %s | %s\n", qPrintable(dialog->objectName()),
                         qPrintable(dialog->windowTitle()));
            QAbstractButton* close = nullptr;
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (button->text() == QLatin1String("Close") && button->isVisible())
                    close = button;
            if (close)
                close->click();
            else
                dialog->reject();
        }
        std::fflush(stderr);
        return;
    }
    if (QWidget* viewer = shownWindow("HelpViewer")) {
        auto* browser = viewer->findChild<QTextBrowser*>();
        std::fprintf(stderr, "HELP %s | %s | %s\n",
                     browser ? qPrintable(browser->searchPaths().join(QLatin1Char(':'))) : "",
                     qPrintable(viewer->windowTitle()),
                     browser ? qPrintable(firstHeading(*browser->document())) : "");
        std::fflush(stderr);
        std::_Exit(0);
    }
    QWidget* main = shownWindow("frmopt");
    if (main && !pressed) {
        pressed = true;
        std::fprintf(stderr, "MAIN %s\n", qPrintable(main->windowTitle()));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(main, &press);
    }
}

void installProbe() {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, poll);
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
