#pragma once

#include "data/DataFolderDatabases.h"
#include "fixtures/WindowTestFixture.h"
#include "mainwindow/Clock.h"
#include "mainwindow/MainWindowBody.h"

#include <QDate>
#include <memory>

namespace corvalith {

// A main window body on the window-test fixture's data folder and settings file, with the
// conversion window recorded instead of shown.
struct BodyFixture {
    explicit BodyFixture(const InstallOptions& options = WindowTestFixture::convertedInstall())
        : world(options) {
        Clock::setFixedToday(QDate(2024, 3, 5));
    }
    ~BodyFixture() { Clock::setFixedToday(QDate()); }

    MainWindowBody& body() {
        if (!m_body) {
            m_body = std::make_unique<MainWindowBody>(world.dataFolder(), world.settingsPath());
            m_body->conversionWindow = [this] { ++conversionWindowShown; };
            m_body->resize(1280, 760);
        }
        return *m_body;
    }
    bool load() { return body().Load(&body()); }
    MainWindowControls& c() { return body().controls(); }
    MainWindowState& s() { return body().state(); }
    // Runs sql on a data-folder database before the load.
    void execute(const QString& file, const QString& sql) {
        DataFolderDatabases(world.dataFolder()).open(file, Database::Mode::ReadWrite).execute(sql);
    }

    WindowTestFixture world;
    int conversionWindowShown = 0;

private:
    std::unique_ptr<MainWindowBody> m_body;
};

} // namespace corvalith
