#pragma once

#include "data/DataFolderDatabases.h"
#include "fixtures/WindowTestFixture.h"
#include "shell/ErrorBoxText.h"

#include <QFile>
#include <QTest>

namespace corvalith {

// The world of an editor test: a freshly laid data folder with its databases, and scripted
// dialogs that fail the test on any prompt that was not expected.
struct EditorFixture {
    WindowTestFixture world{InstallOptions{}};
    DataFolderDatabases databases{world.dataFolder()};

    ScriptedDialogs& dialogs() { return world.dialogs(); }
    std::vector<Row> rows(const QString& file, const QString& sql,
                          const QVariantList& parameters = {}) {
        return databases.open(file, Database::Mode::ReadOnly).rows(sql, parameters);
    }
    void execute(const QString& file, const QString& sql, const QVariantList& parameters = {}) {
        databases.open(file, Database::Mode::ReadWrite).execute(sql, parameters);
    }
    void setReadOnly(const QString& file) {
        QVERIFY(QFile::setPermissions(world.dataFile(file),
                                      QFileDevice::ReadOwner | QFileDevice::ReadUser));
    }
    void removeFile(const QString& file) { QVERIFY(QFile::remove(world.dataFile(file))); }
    // The "Error!" box a failing handler shows is expected next, with this number, window and
    // step; its description is whatever the failure says.
    void expectErrorBox(int number, const QString& module, const QString& place) {
        m_errorBoxes.append({number, module, place});
        dialogs().expectMessage(QString());
    }
    // The expected error boxes came, in order, with their numbers, windows and steps.
    void verifyErrorBoxes() {
        QList<ScriptedDialogs::Prompt> boxes;
        for (const auto& prompt : dialogs().prompts())
            if (prompt.title == QLatin1String("Error!"))
                boxes.append(prompt);
        QCOMPARE(boxes.size(), m_errorBoxes.size());
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            const QStringList lines = boxes[i].text.split(QStringLiteral("\r\n"));
            const auto& [number, module, place] = m_errorBoxes[i];
            QCOMPARE(lines.value(0), QStringLiteral("Error: %1").arg(number));
            QCOMPARE(lines.value(3), QStringLiteral("Module: ") + module);
            QCOMPARE(lines.value(4), QStringLiteral("Procedure: ") + place);
        }
    }

private:
    struct ErrorBox {
        int number;
        QString module;
        QString place;
    };
    QList<ErrorBox> m_errorBoxes;
};

} // namespace corvalith
