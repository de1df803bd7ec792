/*
 * Pins the editor's tool table to its exact contents and checks that the editor accepts the
 * numbers in it. One test walks the whole table and picks out the keys with an action of their
 * own, one looks up single keys, and one gathers the numbers sent and runs them on a real editor.
 * Adding or removing a tool changes the counts expected here: 72 tools, 65 that send numbers and 7
 * that act on their own.
 */
#include "platform/testing/ScriptedDialogs.h"
#include "proposals/EditorToolTable.h"
#include "richtext/editor/EditorCommand.h"
#include "richtext/editor/RichTextEditor.h"

#include <QSet>
#include <QTest>

using namespace corvalith;
namespace C = corvalith::EditorCommand;

class TestEditorTools : public QObject {
    Q_OBJECT
private slots:
    void seventyTwoKeysSevenOfTheirOwn();
    void toolsThatShareOrChainNumbers_data();
    void toolsThatShareOrChainNumbers();
    void everyListedNumberIsSentAndKnown();
};

void TestEditorTools::seventyTwoKeysSevenOfTheirOwn() {
    const auto& tools = EditorToolTable::all();
    QCOMPARE(tools.size(), size_t(72));
    QSet<QString> keys;
    QStringList own;
    for (const auto& tool : tools) {
        const QString key = QLatin1String(tool.key);
        QVERIFY2(key.startsWith("mnu") && key == key.toLower(), tool.key);
        keys.insert(key);
        if (EditorToolTable::actsOnItsOwn(key))
            own << key;
    }
    QCOMPARE(keys.size(), 72);
    // Lists compare in order, so these keys must also stand in the table in this sequence.
    QCOMPARE(own, (QStringList{"mnuopen", "mnupagesize", "mnuexit", "mnuformatbullets", "mnubullet",
                               "mnupreview", "mnurefreshscreen"}));
}

void TestEditorTools::toolsThatShareOrChainNumbers_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("commands");
    // The order of the numbers counts as well: 785 has to come before 659.
    QTest::newRow("Left Indent: hanging indent off, then in")
        << "mnuleftindent" << QList<int>{785, 659};
    QTest::newRow("Set Page Margins") << "mnumargins" << QList<int>{644};
    QTest::newRow("Page Options, the same number") << "mnupageoptions" << QList<int>{644};
    QTest::newRow("Left left-aligns") << "mnuleft" << QList<int>{C::AlignLeft};
    QTest::newRow("Center") << "mnucenter" << QList<int>{657};
    QTest::newRow("Toggle Page View") << "mnuview" << QList<int>{744};
    QTest::newRow("Create First Page Header") << "mnuheader" << QList<int>{754};
    QTest::newRow("own action") << "mnuopen" << QList<int>{};
    QTest::newRow("a menu header") << "mnbfile" << QList<int>{};
    QTest::newRow("keys compare exactly") << "MNUNEW" << QList<int>{};
    QTest::newRow("Help has no key") << "mnuhelp" << QList<int>{};
}

void TestEditorTools::toolsThatShareOrChainNumbers() {
    QFETCH(QString, key);
    QFETCH(QList<int>, commands);
    QCOMPARE(EditorToolTable::commandsOf(key), commands);
}

void TestEditorTools::everyListedNumberIsSentAndKnown() {
    QSet<int> sent;
    int sending = 0;
    for (const auto& tool : EditorToolTable::all()) {
        // Adds 1 for a tool with at least one number and 0 otherwise, so the chain 785, 659 counts
        // once.
        sending += !tool.commands.isEmpty();
        for (const int number : tool.commands)
            sent.insert(number);
    }
    QCOMPARE(sending, 65);
    QSet<int> listed(C::Listed.begin(), C::Listed.end());
    // AlignLeft, which mnuleft sends, joins the listed numbers here. The comparison then fails
    // both for a listed number that no tool sends and for a sent number that is not listed.
    listed.insert(C::AlignLeft);
    QCOMPARE(sent, listed);
    // The editor knows each of them; their prompts, unscripted, are answered as cancelled.
    RichTextEditor editor;
    ScriptedDialogs dialogs;
    dialogs.setFailTest(false);
    for (const int number : sent)
        QVERIFY2(editor.runCommand(number), qPrintable(QString::number(number)));
}

QTEST_MAIN(TestEditorTools)
#include "tst_editortools.moc"
