// The Open of a job over one changed since it was opened or saved asks the exit's question
// first, and does what the answer says: Yes saves (a missing Job# stops it), No opens without
// saving, Cancel keeps the job on screen. An unchanged job is replaced without a question.
#include "SixJobs.h"
#include "form/CustomerBox.h"
#include "form/SeerBox.h"
#include "jobs/MainWindowJobs.h"

#include <QtTest>

using namespace corvalith;

namespace {
enum class Edit { None, Customer, System, JobNumberEmptied };
const QString Edited = QStringLiteral("Edited Name");
} // namespace

Q_DECLARE_METATYPE(Edit)

class OpenSaveQuestionTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void startedJobIsAskedFor();
};

void OpenSaveQuestionTest::answers_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<int>("answer"); // -1: no question
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("saved");
    using A = MessageAnswer;
    QTest::newRow("unchanged: no question") << Edit::None << -1 << true << false;
    QTest::newRow("customer edited, Yes") << Edit::Customer << int(A::Yes) << true << true;
    QTest::newRow("customer edited, No") << Edit::Customer << int(A::No) << true << false;
    QTest::newRow("customer edited, Cancel") << Edit::Customer << int(A::Cancel) << false << false;
    QTest::newRow("system edited, No") << Edit::System << int(A::No) << true << false;
    QTest::newRow("system edited, Cancel") << Edit::System << int(A::Cancel) << false << false;
    QTest::newRow("Job# emptied, Yes") << Edit::JobNumberEmptied << int(A::Yes) << false << false;
}

void OpenSaveQuestionTest::answers() {
    QFETCH(Edit, edit);
    QFETCH(int, answer);
    QFETCH(bool, opens);
    QFETCH(bool, saved);
    OpenJobWindow w;
    QVERIFY(SixJobs::install(w));
    const QString first = SixJobs::number(0);
    const QString second = SixJobs::number(1);
    QVERIFY(w.open(first));
    const QString seer = w.c().fpdseer(SeerBox::Seer)->text();
    switch (edit) {
    case Edit::None:
        break;
    case Edit::Customer:
        w.c().txtcust(CustomerBox::Name)->setText(Edited);
        break;
    case Edit::System:
        w.c().fpdseer(SeerBox::Seer)->setValue(w.c().fpdseer(SeerBox::Seer)->value() + 1);
        break;
    case Edit::JobNumberEmptied:
        w.c().txtcust(CustomerBox::Name)->setText(Edited);
        w.c().txtcust(CustomerBox::JobNumber)->setText(QString());
        break;
    }
    const QString shownCustomer = w.c().txtcust(CustomerBox::Name)->text();
    const qsizetype before = w.dialogs().prompts().size();
    if (answer >= 0)
        w.dialogs().expectMessage(MainWindowJobs::SaveQuestion, MessageAnswer(answer));
    if (answer == int(MessageAnswer::Yes) && edit == Edit::JobNumberEmptied)
        w.dialogs().expectMessage(QStringLiteral("You must enter a job number!"));
    else if (answer == int(MessageAnswer::Yes))
        w.dialogs()
            .expectMessage(
                QStringLiteral("Job# already exists, Do you wish to update existing data?"),
                MessageAnswer::Yes)
            .expectMessage(QStringLiteral("Record Updated"));
    QCOMPARE(w.open(second), opens);
    QVERIFY_ANSWERED(w.dialogs());
    if (answer < 0)
        for (qsizetype i = before; i < w.dialogs().prompts().size(); ++i)
            QVERIFY2(w.dialogs().prompts()[i].text != MainWindowJobs::SaveQuestion,
                     "asked for an unchanged job");
    else
        QCOMPARE(w.dialogs().prompts()[before].buttons, MessageButtons::YesNoCancel);

    if (!opens) {
        // The job on screen stays, edits and all, and the finder stays open.
        QCOMPARE(w.c().txtcust(CustomerBox::Name)->text(), shownCustomer);
        QVERIFY(!w.c().fropen->isHidden());
        if (edit == Edit::System)
            QVERIFY(w.c().fpdseer(SeerBox::Seer)->text() != seer);
    }
    const std::optional<Job> stored = JobStore(w.world.dataFolder()).load(first);
    QVERIFY(stored);
    QCOMPARE(stored->location.custname == Edited, saved);
}

// The job the start shows is opened over without a question; one typed after the start was
// never saved, and an Open asks for it.
void OpenSaveQuestionTest::startedJobIsAskedFor() {
    OpenJobWindow w;
    QVERIFY(SixJobs::install(w));
    QVERIFY(w.open(SixJobs::number(2)));
    for (const auto& prompt : w.dialogs().prompts())
        QVERIFY(prompt.text != MainWindowJobs::SaveQuestion);

    OpenJobWindow typed;
    QVERIFY(SixJobs::install(typed));
    typed.c().txtcust(CustomerBox::Name)->setText(Edited);
    typed.dialogs().expectMessage(MainWindowJobs::SaveQuestion, MessageAnswer::Cancel);
    QVERIFY(!typed.open(SixJobs::number(2)));
    QVERIFY_ANSWERED(typed.dialogs());
    QCOMPARE(typed.c().txtcust(CustomerBox::Name)->text(), Edited);
}

QTEST_MAIN(OpenSaveQuestionTest)
#include "tst_opensavequestion.moc"
