// A failure that escapes a slot reaches the application's guard: it is shown in the error box,
// naming the window and the object, and the program goes on taking events.
#include "core/Error.h"
#include "platform/testing/ScriptedDialogs.h"
#include "shell/ErrorBoxText.h"
#include "shell/GuardedApplication.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <new>
#include <stdexcept>

using namespace corvalith;

class EventGuardTest : public QObject {
    Q_OBJECT
private slots:
    void failureInAClickedSlotIsShownAndTheProgramGoesOn() {
        ScriptedDialogs dialogs;
        QWidget window;
        window.setObjectName(QStringLiteral("frmtest"));
        auto* button = new QPushButton(QStringLiteral("Fail"), &window);
        button->setObjectName(QStringLiteral("vbtfail"));
        new QVBoxLayout(&window);
        window.layout()->addWidget(button);
        // Each click fails another way; a library's exception gets the number of its kind.
        const std::array<std::pair<std::function<void()>, QString>, 4> failures{{
            {[] { throw Error(5, QStringLiteral("Invalid procedure call or argument")); },
             errorBoxText(5, QStringLiteral("Invalid procedure call or argument"),
                          QStringLiteral("frmtest"), QStringLiteral("vbtfail"))},
            {[] { throw std::runtime_error("not an Error"); },
             errorBoxText(51, QStringLiteral("Internal error (not an Error)"),
                          QStringLiteral("frmtest"), QStringLiteral("vbtfail"))},
            {[] { (void)std::array<int, 4>{}.at(std::size_t(-1)); }, QString()},
            {[] { throw std::bad_alloc(); },
             errorBoxText(7, QStringLiteral("Out of memory"), QStringLiteral("frmtest"),
                          QStringLiteral("vbtfail"))},
        }};
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { failures.at(clicks++).first(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        for (const auto& [fail, text] : failures) {
            dialogs.expectMessage(text);
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY_ANSWERED(dialogs);
            QCOMPARE(dialogs.prompts().last().title, QStringLiteral("Error!"));
        }
        // The library's own words stay, after the number of a subscript out of range.
        const QString outOfRange = dialogs.prompts().at(2).text;
        QVERIFY2(outOfRange.startsWith(QStringLiteral("Error: 9\r\nSubscript out of range (")) &&
                     outOfRange.contains(QStringLiteral("array::at")),
                 qPrintable(outOfRange));

        // The event loop still runs.
        bool timerRan = false;
        QTimer::singleShot(0, [&] { timerRan = true; });
        QTRY_VERIFY(timerRan);
        QCOMPARE(clicks, 4);
        QVERIFY(window.isVisible());
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    EventGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eventguard.moc"
