// The program's write spans: spans of one reason nest, and a span ended before its scope ends
// (by itself or with all of its reason) leaves the spans around and after it as they are.
#include "form/MainWindowState.h"
#include "form/ProgramWrite.h"

#include <QTest>
#include <optional>

using namespace corvalith;

namespace {
using R = ProgramWrite::Reason;
constexpr R Load = R::SystemLoad;
constexpr R Cascade = R::JobLoadUntilCascade;
} // namespace

class TestProgramWrite : public QObject {
    Q_OBJECT

private slots:
    void nestedSpansHoldUntilTheOutermostEnds() {
        MainWindowState s;
        {
            const ProgramWrite outer(s, Load);
            {
                const ProgramWrite inner(s, Load);
                QVERIFY(ProgramWrite::active(s, Load));
            }
            QVERIFY(ProgramWrite::active(s, Load));
            QVERIFY(!ProgramWrite::active(s, Cascade));
        }
        QVERIFY(!ProgramWrite::active(s, Load));
    }

    // The scope of a released span must not end the span it sits in.
    void releasedSpanEndsOnlyItself() {
        MainWindowState s;
        const ProgramWrite outer(s, Load);
        {
            ProgramWrite inner(s, Load);
            inner.release();
            QVERIFY(ProgramWrite::active(s, Load));
            inner.release();
        }
        QVERIFY(ProgramWrite::active(s, Load));
        std::optional<ProgramWrite> alone;
        alone.emplace(s, Cascade);
        alone->release();
        QVERIFY(!ProgramWrite::active(s, Cascade));
        alone.reset();
        const ProgramWrite next(s, Cascade);
        QVERIFY(ProgramWrite::active(s, Cascade));
    }

    // All spans of a reason ended at once: their scopes' ends leave a later span open.
    void spansEndedAllAtOnceLeaveLaterOnes() {
        MainWindowState s;
        {
            const ProgramWrite outer(s, Cascade);
            {
                const ProgramWrite inner(s, Cascade);
                ProgramWrite::endAll(s, Cascade);
                QVERIFY(!ProgramWrite::active(s, Cascade));
                const ProgramWrite later(s, Cascade);
                QVERIFY(ProgramWrite::active(s, Cascade));
            }
            QVERIFY(!ProgramWrite::active(s, Cascade));
        }
        const ProgramWrite after(s, Cascade);
        QVERIFY(ProgramWrite::active(s, Cascade));
        QVERIFY(!ProgramWrite::active(s, Load));
    }
};

QTEST_MAIN(TestProgramWrite)
#include "tst_programwrite.moc"
