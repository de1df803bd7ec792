#pragma once

#include "core/Clock.h"
#include "fixtures/RecordingRooms.h"
#include "fixtures/WindowTestFixture.h"
#include "mainwindow/CalculateCommand.h"
#include "mainwindow/CalculationDriver.h"
#include "mainwindow/MainWindowBody.h"

#include <QDate>

namespace corvalith {

// A loaded main window body on the window-test fixture's data folder, with its calculation
// driver and "Calculate" command.
struct CalculateFixture {
    CalculateFixture() : world(WindowTestFixture::convertedInstall()) {
        Clock::setFixedToday(QDate(2024, 3, 5));
        body.resize(1280, 760);
    }
    ~CalculateFixture() { Clock::setFixedToday(QDate()); }

    bool load() { return body.Load(&body); }
    MainWindowControls& c() { return body.controls(); }
    MainWindowState& s() { return body.state(); }
    CalculateCommand& command() { return body.calculateCommand(); }
    CalculationDriver& driver() { return body.calculationDriver(); }

    WindowTestFixture world;
    RoomCalls calls;
    MainWindowBody body{world.dataFolder(), world.settingsPath(), recordingRooms(calls)};
};

} // namespace corvalith
