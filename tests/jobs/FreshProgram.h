#pragma once

#include "fixtures/RecordingRooms.h"
#include "form/CustomerBox.h"
#include "mainwindow/MainWindowBody.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace corvalith {

// The finder's Open as the user does it: "Open Project Data", the job's row, "Open". Empty when
// the window then shows that job with the finder closed, else what went otherwise.
inline QString finderOpenFault(MainWindowControls& c, const QString& jobNumber) {
    c.ActiveBar1->clickTool(QStringLiteral("mnuopen"));
    QStringList listed;
    for (int row = 1; row < c.vsffind->rows(); ++row) {
        listed << c.vsffind->text(row, 0);
        if (c.vsffind->text(row, 0) != jobNumber)
            continue;
        c.vsffind->setRowSelected(row, true);
        c.vbtclose(0)->click();
        if (!c.fropen->isHidden())
            return QStringLiteral("the finder stayed open");
        if (c.txtcust(CustomerBox::JobNumber)->text() != jobNumber)
            return QStringLiteral("the window shows Job# \"%1\"")
                .arg(c.txtcust(CustomerBox::JobNumber)->text());
        return QString();
    }
    return QStringLiteral("the finder does not list it (it lists \"%1\")")
        .arg(listed.join(QLatin1Char('|')));
}

inline bool openFromFinder(MainWindowControls& c, const QString& jobNumber) {
    return finderOpenFault(c, jobNumber).isEmpty();
}

// The program started again, in the same process, on copies of another window's data folder
// and settings file, as a user who closed it and started it again finds them.
class FreshProgram {
public:
    FreshProgram(const QString& dataFolder, const QString& settingsPath) {
        const QString folder = m_root.filePath(QStringLiteral("data"));
        const QString settings = m_root.filePath(QStringLiteral("Mirelan.ini"));
        m_copied = m_root.isValid() && copyFolder(dataFolder, folder) &&
                   (!QFile::exists(settingsPath) || QFile::copy(settingsPath, settings));
        if (!m_copied)
            return;
        m_body = std::make_unique<MainWindowBody>(folder, settings, recordingRooms(m_calls));
        m_body->resize(1280, 760);
        m_loaded = m_body->Load(m_body.get());
    }

    bool started() const { return m_copied && m_loaded; }
    MainWindowBody& body() { return *m_body; }
    MainWindowControls& c() { return m_body->controls(); }
    MainWindowState& s() { return m_body->state(); }
    QString dataFolder() const { return m_root.filePath(QStringLiteral("data")); }
    QString settingsPath() const { return m_root.filePath(QStringLiteral("Mirelan.ini")); }
    // Empty when the job was opened, else why not.
    QString open(const QString& jobNumber) {
        return started() ? finderOpenFault(c(), jobNumber) : QStringLiteral("not started");
    }

private:
    static bool copyFolder(const QString& from, const QString& to) {
        QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = to + file.mid(from.size());
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
                return false;
        }
        return true;
    }

    QTemporaryDir m_root;
    RoomCalls m_calls;
    bool m_copied = false;
    bool m_loaded = false;
    std::unique_ptr<MainWindowBody> m_body;
};

} // namespace corvalith
