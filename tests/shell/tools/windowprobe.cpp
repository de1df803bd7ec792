// Loaded into the program by the tests (LD_PRELOAD), never linked into it: reports every window
// the program shows on standard error ("SHOWN class name | title", then "TEXT text" for a message
// box) and answers a message box with its default button, as a user pressing Enter would.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

class WindowProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) {
                report(widget);
            }
        }
        return false;
    }

private:
    static void report(QWidget* window) {
        std::fprintf(stderr, "SHOWN %s %s | %s\n", window->metaObject()->className(),
                     qPrintable(window->objectName()), qPrintable(window->windowTitle()));
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            std::fprintf(stderr, "TEXT %s\n", qPrintable(box->text()));
            QTimer::singleShot(200, box, [box] {
                QAbstractButton* answer = box->defaultButton();
                if (!answer && !box->buttons().isEmpty()) {
                    answer = box->buttons().first();
                }
                if (answer) {
                    answer->click();
                }
            });
        }
        std::fflush(stderr);
    }
};

void installProbe() {
    qApp->installEventFilter(new WindowProbe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
