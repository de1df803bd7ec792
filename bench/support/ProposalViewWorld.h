#pragma once

#include "../tests/fixtures/WindowTestFixture.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/SummaryKeys.h"
#include "mainwindow/MainWindowBody.h"
#include "platform/ComboBox.h"
#include "platform/TextBox.h"
#include "proposals/MainWindowProposalWindows.h"
#include "proposals/ProposalMergeFields.h"
#include "proposals/frmvwsurvey.h"
#include "shell/WindowRegistry.h"

#include <QDir>

namespace corvalith::bench {

// The real main window with a job summary and customer boxes written, and the Proposal View
// screen opened from the chooser on a template of the data folder's templates.
struct ProposalViewWorld {
    ProposalViewWorld() {
        world.dialogs().setFailTest(false);
        body.Load(&body);
        writeJob(0);
    }
    QString templatePath(const QString& name) const {
        return QDir(world.dataFolder()).filePath(QStringLiteral("templates/") + name);
    }
    // A job summary and customer whose every value differs from the last round's.
    void writeJob(int round) {
        QList<SettingsFile::Entry> summary;
        int i = 0;
        for (const QString& key : ProposalMergeFields::keys(ProposalMergeFields::all()))
            summary.append({SummaryKeys::section(), key, QString::number(++i * 37.25 + round)});
        world.settings().writeBatch(summary);
        for (int box : body.controls().txtcust.indexes())
            body.controls().txtcust(box)->setText(
                QStringLiteral("Customer %1.%2").arg(box).arg(round));
    }
    MainWindowProposalWindows& windows() {
        return static_cast<MainWindowProposalWindows&>(body.context().proposalWindows());
    }
    // The template chooser open, showing the template.
    void choose(const QString& templateName) {
        windows().frmprt1();
        auto* chooser = WindowRegistry::instance().window(QStringLiteral("frmprt1"));
        chooser->findChild<ComboBox*>(QStringLiteral("cmbpath"))->setText(templateName);
    }
    frmvwsurvey* openView(const QString& templateName) {
        choose(templateName);
        windows().frmvwsurvey();
        return qobject_cast<frmvwsurvey*>(WindowRegistry::instance().window("frmvwsurvey"));
    }

    WindowTestFixture world;
    RoomCalls calls;
    MainWindowBody body{world.dataFolder(), world.settingsPath(), recordingRooms(calls)};
};

} // namespace corvalith::bench
