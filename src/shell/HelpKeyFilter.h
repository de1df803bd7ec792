#pragma once

#include <QObject>

namespace corvalith {

// Watches the whole application for F1 and opens the help viewer on the current help file.
class HelpKeyFilter : public QObject {
    Q_OBJECT
public:
    static void installOnce();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace corvalith
