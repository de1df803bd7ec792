// The window registry and UnloadAllForms: the order, windows that do not exist, a refusal.
#include "shell/CloseConsent.h"
#include "shell/WindowRegistry.h"

#include <QCloseEvent>
#include <QTest>
#include <memory>

using namespace corvalith;

namespace {

// Checks closing and asking order by letting small windows write their names into a list owned by
// the test. Each window registers itself under a name in the one process-wide WindowRegistry, and
// the registry's calls then reach closeEvent() or mayClose(), which append to that list. The
// windows hold the list by reference, so a test declares it before them and it is destroyed after
// them. Because the registry is shared, the tests also rely on destroyed windows leaving it.
class LoggingWindow : public QWidget {
public:
    LoggingWindow(QString name, QStringList& log, bool refuses = false)
        : m_name(std::move(name)), m_log(log), m_refuses(refuses) {
        WindowRegistry::instance().add(m_name, this);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Logged before the answer, so a refused close shows up in the list too.
        m_log << m_name;
        // An ignored close event leaves the window visible; an accepted one lets Qt hide it.
        m_refuses ? event->ignore() : event->accept();
    }

private:
    QString m_name;
    QStringList& m_log;
    bool m_refuses;
};

// A window holding unkept work: it answers the exit's question as told.
class ConsentingWindow : public QWidget, public CloseConsent {
public:
    ConsentingWindow(QString name, QStringList& log, bool consents)
        : m_name(std::move(name)), m_log(log), m_consents(consents) {
        WindowRegistry::instance().add(m_name, this);
    }
    bool mayClose() override {
        m_log << m_name;
        return m_consents;
    }
    // The suffix tells this call apart from the question, which logs the bare name.
    void closeCancelled() override { m_log << m_name + " cancelled"; }

private:
    QString m_name;
    QStringList& m_log;
    bool m_consents;
};

} // namespace

class TestWindowRegistry : public QObject {
    Q_OBJECT
private slots:
    void closesInItsOrderPassingOverMissingWindows();
    void aRefusalDoesNotStopTheRest();
    void destroyedWindowDropsOut();
    void asksConsentingWindowsUntilOneRefuses();
};

void TestWindowRegistry::closesInItsOrderPassingOverMissingWindows() {
    QStringList log;
    // Built out of order, shown and hidden alike: the order is the registry's.
    LoggingWindow year(QStringLiteral("frmyear"), log);
    LoggingWindow rebates(QStringLiteral("frmrebate"), log);
    LoggingWindow cost(QStringLiteral("arCostPerBin"), log);
    LoggingWindow main(QStringLiteral("frmopt"), log);
    LoggingWindow conversion(QStringLiteral("frmari1"), log);
    LoggingWindow other(QStringLiteral("frmAbout"), log);
    year.show();
    main.show();
    UnloadAllForms();
    // frmyear was built first but closes third, and the three windows never shown are closed as
    // well. frmAbout is registered yet absent here, so UnloadAllForms() leaves it alone.
    QCOMPARE(log, (QStringList{"frmari1", "frmopt", "frmyear", "arCostPerBin", "frmrebate"}));
    QVERIFY(!year.isVisible());
    QVERIFY(!main.isVisible());
}

void TestWindowRegistry::aRefusalDoesNotStopTheRest() {
    QStringList log;
    LoggingWindow main(QStringLiteral("frmopt"), log, /*refuses*/ true);
    LoggingWindow setup(QStringLiteral("frmset"), log);
    main.show();
    setup.show();
    UnloadAllForms();
    // frmopt refuses and stays visible, yet frmset after it still gets its close event.
    QCOMPARE(log, (QStringList{"frmopt", "frmset"}));
    QVERIFY(main.isVisible());
    QVERIFY(!setup.isVisible());
}

void TestWindowRegistry::destroyedWindowDropsOut() {
    QStringList log;
    {
        // The inner scope destroys the window while its name is still registered, without closing
        // it first.
        LoggingWindow bins(QStringLiteral("frmbin"), log);
        QCOMPARE(WindowRegistry::instance().window(QStringLiteral("frmbin")), &bins);
    }
    QCOMPARE(WindowRegistry::instance().window(QStringLiteral("frmbin")), nullptr);
    // Closing a name that has no window counts as success.
    QVERIFY(WindowRegistry::instance().close(QStringLiteral("frmbin")));
    UnloadAllForms();
    QVERIFY(log.isEmpty());
}

void TestWindowRegistry::asksConsentingWindowsUntilOneRefuses() {
    QStringList log;
    LoggingWindow main(QStringLiteral("frmopt"), log);
    ConsentingWindow designer(QStringLiteral("frmsum"), log, true);
    ConsentingWindow view(QStringLiteral("frmvwsurvey"), log, false);
    ConsentingWindow other(QStringLiteral("frmnotes"), log, true);
    main.show();
    view.show();
    // designer and other are never shown, so being hidden does not exempt a window from the
    // question. main does not implement CloseConsent and adds nothing to the log.
    QVERIFY(!WindowRegistry::instance().mayAllClose());
    // In the unload order, stopping at the refusal, which those asked before it hear; no
    // window was closed by asking.
    QCOMPARE(log, (QStringList{"frmsum", "frmvwsurvey", "frmsum cancelled"}));
    QVERIFY(main.isVisible() && view.isVisible());

    log.clear();
    // The refusing view still exists and is visible, but its name now leads to this window, so its
    // refusal no longer counts.
    ConsentingWindow agreeing(QStringLiteral("frmvwsurvey"), log, true); // takes the name over
    QVERIFY(WindowRegistry::instance().mayAllClose());
    // With no refusal the round reaches frmnotes, and no window hears a cancellation.
    QCOMPARE(log, (QStringList{"frmsum", "frmvwsurvey", "frmnotes"}));
}

QTEST_MAIN(TestWindowRegistry)
#include "tst_windowregistry.moc"
