#pragma once

#include "core/Clock.h"
#include "data/DataFolderDatabases.h"
#include "fixtures/RecordingRooms.h"
#include "fixtures/WindowTestFixture.h"
#include "mainwindow/MainWindowBody.h"

#include <QDate>
#include <functional>
#include <memory>

namespace corvalith {

// A main window body on the window-test fixture's data folder and settings file, on recording
// rooms: the conversion window is counted instead of shown, and the job procedures are the
// program's own unless recordJobs.
struct BodyFixture {
    explicit BodyFixture(const InstallOptions& options = WindowTestFixture::convertedInstall(),
                         bool recordJobs = false)
        : world(options), m_recordJobs(recordJobs) {
        Clock::setFixedToday(QDate(2024, 3, 5));
    }
    ~BodyFixture() { Clock::setFixedToday(QDate()); }

    MainWindowBody& body() {
        if (!m_body) {
            RoomFactories rooms = recordingRooms(calls, m_recordJobs);
            if (adjustRooms)
                adjustRooms(rooms, calls);
            m_body =
                std::make_unique<MainWindowBody>(world.dataFolder(), world.settingsPath(), rooms);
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

    int conversionWindowShown() const { return int(calls.count(QStringLiteral("frmari1"))); }

    WindowTestFixture world;
    RoomCalls calls;
    // Set before the body is first used: changes the rooms it is built on (recording into
    // the calls given).
    std::function<void(RoomFactories&, RoomCalls&)> adjustRooms;

private:
    bool m_recordJobs;
    std::unique_ptr<MainWindowBody> m_body;
};

} // namespace corvalith
