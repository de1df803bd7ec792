#pragma once

#include <QApplication>

namespace corvalith {

// The program's application object. A failure that escapes a slot or an event handler would
// otherwise unwind through Qt's event loop; here it is shown in the error box, naming the
// window and the object that failed, and the program goes on. A write beyond the file-size
// limit fails as a write, instead of ending the program.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace corvalith
