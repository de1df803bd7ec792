// The window is always the job. Seeded random walks of what a user does on the real main
// window, checked after every step: after a Calculate that runs to its end every figure is
// what the engine gives on the inputs held; after anything else no figure is other than empty
// or current.
//
// CORVALITH_WALK_SEED (first seed), CORVALITH_WALK_SEQUENCES and CORVALITH_WALK_STEPS set the
// random walks; sequence i takes seed + i. With CORVALITH_WALK_GO_ON set, a walk goes on past
// a broken invariant and tells every one it meets; with CORVALITH_WALK_TRACE set, it tells
// each step as it takes it.
#include "UserWalk.h"

#include <QtTest>
#include <cstdio>

using namespace corvalith;

namespace {

using Expect = WalkInvariants::Expect;

int setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// QTest cuts long messages short: the whole of each goes to the error output first.
void tell(const QStringList& broken) {
    for (const QString& broke : broken)
        std::fprintf(stderr, "%s\n", qPrintable(broke));
}

bool goOn() {
    return qEnvironmentVariableIsSet("CORVALITH_WALK_GO_ON");
}

// One walk on a window of its own: each step taken, then the invariants of its kind checked.
class Walk {
public:
    explicit Walk(QString name) : m_name(std::move(name)) {}

    bool ready() const { return m_window.loaded; }
    WalkWindow& window() { return m_window; }

    // "" when the step was taken and every invariant holds; else what broke.
    QString take(const WalkStep& step) {
        ++m_steps;
        const UserWalk::Action* action = UserWalk::find(step.action);
        if (!action)
            return failure(step, QStringLiteral("no such action"));
        WalkWindow& w = m_window;
        w.answers.takeMessages();
        if (qEnvironmentVariableIsSet("CORVALITH_WALK_TRACE"))
            std::fprintf(stderr, "%s step %d %s\n", qPrintable(m_name), m_steps,
                         qPrintable(step.text()));
        const QString undone = action->run(w, step.args);
        const QStringList told = w.answers.takeMessages();
        if (!undone.isEmpty())
            return failure(step, QStringLiteral("could not be done: ") + undone, told);
        const QStringList breaches = check(*action, step);
        return breaches.isEmpty() ? QString()
                                  : failure(step, breaches.join(QStringLiteral("; ")), told);
    }

    int steps() const { return m_steps; }

private:
    QStringList check(const UserWalk::Action& action, const WalkStep& step) {
        WalkWindow& w = m_window;
        WalkInvariants invariants = w.invariants();
        QStringList breaches = invariants.twoBoxes();
        const bool opened = action.kind == UserWalk::Kind::Open && step.args.value(1) != "Cancel";
        const bool calculated = action.kind == UserWalk::Kind::Calculate || opened;
        const Expect expect =
            calculated && invariants.calculateFinishes() ? Expect::Current : Expect::EmptyOrCurrent;
        for (const QString& breach : invariants.figures(expect))
            breaches << (expect == Expect::Current ? QStringLiteral("after a Calculate: ")
                                                   : QString()) +
                            breach;
        return breaches;
    }

    QString failure(const WalkStep& step, const QString& what, const QStringList& told = {}) const {
        QString text =
            QStringLiteral("%1, step %2 %3: %4").arg(m_name).arg(m_steps).arg(step.text(), what);
        if (!told.isEmpty())
            text += QStringLiteral(" [the step was told: ") +
                    told.mid(0, 4).join(QStringLiteral(" | ")) + QLatin1Char(']');
        return text;
    }

    QString m_name;
    WalkWindow m_window;
    int m_steps = 0;
};

} // namespace

class WalkTest : public QObject {
    Q_OBJECT

private slots:
    void randomSequences();
};

void WalkTest::randomSequences() {
    const int seed = setting("CORVALITH_WALK_SEED", 1);
    const int sequences = setting("CORVALITH_WALK_SEQUENCES", 3);
    const int steps = setting("CORVALITH_WALK_STEPS", 10);
    QStringList broken;
    int taken = 0;
    for (int i = 0; i < sequences; ++i) {
        QRandomGenerator random(quint32(seed + i));
        Walk w(QStringLiteral("seed %1").arg(seed + i));
        QVERIFY(w.ready());
        const UserWalk::Action* job = UserWalk::find(QStringLiteral("job"));
        QStringList broke{w.take({QStringLiteral("job"), *job->choose(w.window(), random)})};
        while ((broke.last().isEmpty() || goOn()) && w.steps() < steps)
            broke << w.take(UserWalk::random(w.window(), random));
        taken += w.steps();
        broke.removeAll(QString());
        broken += broke;
    }
    tell(broken);
    qInfo("%d sequences, %d steps taken, %d broke", sequences, taken, int(broken.size()));
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

QTEST_MAIN(WalkTest)
#include "tst_walk.moc"
