#pragma once

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace corvalith {

// A shown, active window of boxes laid one under another, so focus can really move between them.
struct FocusWindow {
    QWidget widget;
    QVBoxLayout* layout = new QVBoxLayout(&widget);
    bool show() {
        widget.show();
        widget.activateWindow();
        return QTest::qWaitForWindowActive(&widget);
    }
};

} // namespace corvalith
