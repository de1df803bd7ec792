#pragma once

// The world of the rate editor tests: a fresh data folder laid by the installer (with its
// sample utilities and rebate programs), scripted dialogs, and its databases.
#include "data/DataFolderDatabases.h"
#include "fixtures/WindowTestFixture.h"

#include <QFile>
#include <QStringList>
#include <vector>

namespace corvalith::testing {

struct RateEditorWorld {
    RateEditorWorld() : world(InstallOptions{}), databases(world.dataFolder()) {}

    ScriptedDialogs& dialogs() { return world.dialogs(); }

    void execute(const QString& file, const QString& sql, const QVariantList& parameters = {}) {
        databases.open(file, Database::Mode::ReadWrite).execute(sql, parameters);
    }
    // The rows of a query, each as its fields' texts.
    std::vector<QStringList> rows(const QString& file, const QString& sql,
                                  const QVariantList& parameters = {}) {
        std::vector<QStringList> result;
        for (const Row& row :
             databases.open(file, Database::Mode::ReadOnly).rows(sql, parameters)) {
            QStringList texts;
            for (int i = 0; i < row.fieldCount(); ++i)
                texts << row.text(i);
            result.push_back(texts);
        }
        return result;
    }
    // The last prompt's text, "" when none was shown.
    QString lastPrompt() {
        const auto& prompts = dialogs().prompts();
        return prompts.isEmpty() ? QString() : prompts.last().text;
    }
    void removeFile(const QString& name) { QFile::remove(world.dataFile(name)); }
    void makeReadOnly(const QString& name) {
        QFile::setPermissions(world.dataFile(name), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    }

    WindowTestFixture world;
    DataFolderDatabases databases;
};

} // namespace corvalith::testing
