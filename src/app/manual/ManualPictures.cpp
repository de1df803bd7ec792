/*
 * Lays a sample data folder in a temporary directory, runs the real main window on it and collects
 * the pictures by name in one hash. The window's own tabs and panels are taken first, while no job
 * is entered; then a job is typed in and calculated for the result pictures, and last the window
 * tour adds the other windows. The settings folder and the current data folder are process-wide
 * state, so both are switched before the window is built.
 */
#include "app/manual/ManualPictures.h"

#include "app/manual/MainWindowPictures.h"
#include "app/manual/SampleJob.h"
#include "app/manual/UnattendedDialogs.h"
#include "app/manual/WindowTour.h"
#include "core/Error.h"
#include "data/install/Installer.h"
#include "form/GridButton.h"
#include "form/MainWindowControls.h"
#include "form/ResultButton.h"
#include "mainwindow/frmopt.h"
#include "platform/CommandButton.h"
#include "platform/TabControl.h"
#include "shell/CurrentDataFolder.h"

#include <QDir>
#include <QTemporaryDir>

namespace corvalith {

namespace {

// The configuration folder (where the settings file lives) is the temporary one while the
// pictures are taken.
class ConfigurationFolder {
public:
    // The old value is read in the initialiser list, before the body overwrites the variable.
    explicit ConfigurationFolder(const QString& folder)
        : m_had(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
          m_before(qgetenv("XDG_CONFIG_HOME")) {
        QDir().mkpath(folder);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
    ~ConfigurationFolder() {
        if (m_had)
            qputenv("XDG_CONFIG_HOME", m_before);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

private:
    // Kept beside m_before because qgetenv gives an empty array both for an unset variable and for
    // one set to nothing; the destructor needs the difference to choose between restoring and
    // unsetting.
    bool m_had;
    QByteArray m_before;
};

void takeMainWindow(frmopt& window, QHash<QString, QImage>& pictures) {
    MainWindowControls& c = window.controls();
    MainWindowPictures main(window, c);
    for (int tab = 0; tab < c.SSTab1->count(); ++tab)
        pictures.insert(QStringLiteral("main-tab%1").arg(tab), main.tab(tab));
    // Starts at 1, so page 0 gets no picture of its own under a "main-unit" name.
    for (int page = 1; page < c.SSTab2->count(); ++page)
        pictures.insert(QStringLiteral("main-unit%1").arg(page), main.unitPage(page));
    c.SSTab2->setCurrentTab(0);
    pictures.insert(QStringLiteral("panel-search-outdoor"), main.panel(*c.Frame17, 2));
    pictures.insert(QStringLiteral("panel-search-indoor"), main.panel(*c.Frame24, 2));
    pictures.insert(QStringLiteral("panel-finder"), main.panel(*c.fropen, 1));
    pictures.insert(QStringLiteral("panel-motor"), main.panel(*c.Frame6, 1));
    pictures.insert(QStringLiteral("panel-cfactor"), main.panel(*c.Frame16, 1));
    c.SSTab1->setCurrentTab(0);
}

// The results of a calculated job: its heating grid, its cost chart and its comparison.
void takeResults(frmopt& window, QHash<QString, QImage>& pictures) {
    MainWindowControls& c = window.controls();
    // Comes first: the grid, the chart and the comparison below show what this calculation
    // produced.
    SampleJob::enterAndCalculate(c);
    MainWindowPictures main(window, c);
    // grab() is given no tab, so the wanted one is put in front beforehand; tab(4) and tab(5) name
    // theirs.
    c.SSTab1->setCurrentTab(3);
    c.vbtgrd(GridButton::HeatingGrid)->click();
    pictures.insert(QStringLiteral("job-heating-grid"), main.grab());
    c.vbt1(ResultButton::OperatingCost)->click();
    pictures.insert(QStringLiteral("job-graphs"), main.tab(4));
    pictures.insert(QStringLiteral("job-roi"), main.tab(5));
    c.SSTab1->setCurrentTab(0);
}

} // namespace

QHash<QString, QImage> ManualPictures::take() {
    // Declared first and so destroyed last: the folder outlives the window and the dialogs that
    // work in it.
    QTemporaryDir root;
    if (!root.isValid())
        throw Error(ErrorNumber::FileAccess,
                    QStringLiteral("No temporary folder for the manual's pictures."));
    const ConfigurationFolder configuration(root.filePath(QStringLiteral("config")));
    const QString dataFolder = root.filePath(QStringLiteral("data"));
    InstallOptions options;
    options.convertedWorkingData = true;
    Installer::install(dataFolder, options);
    const QString previousFolder = CurrentDataFolder::path();
    CurrentDataFolder::set(dataFolder);
    // Installed before the window is built, so that a message during Load is answered at once, and
    // declared outside the block below, so that its messages can still be read when the window is
    // gone.
    UnattendedDialogs dialogs;

    QHash<QString, QImage> pictures;
    {
        // The block destroys the window before the previous data folder is set back, and while the
        // unattended dialogs still answer.
        frmopt window;
        if (!window.Load())
            throw Error(ErrorNumber::General,
                        QStringLiteral("The main window did not load for its pictures: %1")
                            .arg(dialogs.messages().join(QStringLiteral("; "))));
        takeMainWindow(window, pictures);
        takeResults(window, pictures);
        // The tour hands over the main window too; it is passed over here because its tabs were
        // taken one by one above.
        WindowTour(window).visitAll([&](QWidget& shown, const QString& name) {
            if (&shown != &window)
                pictures.insert(name, shown.grab().toImage());
        });
    }
    CurrentDataFolder::set(previousFolder);
    // What the windows said while nobody was there, for the build's log.
    for (const QString& message : dialogs.messages())
        qInfo("corvalith-manual: the windows said: %s", qPrintable(message));
    return pictures;
}

} // namespace corvalith
