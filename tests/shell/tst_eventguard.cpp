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
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] {
            ++clicks;
            if (clicks == 1)
                throw Error(5, QStringLiteral("Invalid procedure call or argument"));
            throw std::runtime_error("not an Error");
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        dialogs.expectMessage(errorBoxText(5, QStringLiteral("Invalid procedure call or argument"),
                                           QStringLiteral("frmtest"), QStringLiteral("vbtfail")));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(dialogs.allAnswered());
        QCOMPARE(dialogs.prompts().first().title, QStringLiteral("Error!"));

        // Any other exception is shown too, and the event loop still runs.
        dialogs.expectMessage(errorBoxText(0, QStringLiteral("not an Error"),
                                           QStringLiteral("frmtest"), QStringLiteral("vbtfail")));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(dialogs.allAnswered());
        bool timerRan = false;
        QTimer::singleShot(0, [&] { timerRan = true; });
        QTRY_VERIFY(timerRan);
        QCOMPARE(clicks, 2);
        QVERIFY(window.isVisible());
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    EventGuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eventguard.moc"
