/*
 * Creates the command bar and stores it in c.ActiveBar1, adds four menus and two tools on the bar
 * itself, then fills the menus from a table. Menus and tools are identified by internal names,
 * separate from the captions shown. Nothing is connected to the tools here.
 */
#include "form/layout/MainCommandBar.h"

#include "form/MainWindowControls.h"

namespace corvalith {

void MainCommandBar::build(MainWindowControls& c) {
    c.ActiveBar1 = new CommandBar;
    auto* bar = c.ActiveBar1;
    // Menus come first, since the table below refers to them by these names.
    bar->addMenu(QStringLiteral("subfile"), QStringLiteral("File"));
    bar->addMenu(QStringLiteral("subsetup"), QStringLiteral("Setup"));
    bar->addMenu(QStringLiteral("bdutility"), QStringLiteral("Utilities"));
    bar->addMenu(QStringLiteral("bdhelp"), QStringLiteral("Help"));
    bar->addBarTool(QStringLiteral("Calculator"), QStringLiteral("Calculator"));
    // The File menu has an Exit tool with the same name, so the name alone does not tell the two
    // apart.
    bar->addBarTool(QStringLiteral("mnuexit"), QStringLiteral("Exit"));

    struct Tool {
        const char* menu;
        const char* name;
        const char* caption;
    };
    // menu must match a name passed to addMenu above. Tools are added in table order.
    const Tool tools[] = {{"subfile", "mnuopen", "Open Project Data"},
                          {"subfile", "mnusave", "Save/Update Current Project Data"},
                          {"subfile", "mnucompact", "Compact Databases"},
                          {"subfile", "mnurepair", "Repair Databases"},
                          {"subfile", "mnuexit", "Exit"},
                          {"subsetup", "mnumanual", "Manual Equipment Database"},
                          {"subsetup", "mnuaddequip", "Manufacturer Equipment Database"},
                          {"subsetup", "mnucosetup", "Company Setup"},
                          {"subsetup", "mnubin", "Temperature Bins"},
                          {"subsetup", "mnucfactor", "Set Cfactor"},
                          {"bdutility", "mnugama", "ARI/GAMA/Mfg Conversion"},
                          {"bdutility", "mnumotor", "Motor and Fan Settings"},
                          {"bdutility", "mnuutility", "Utility Database"},
                          {"bdhelp", "mnucontent", "User Manual..."},
                          {"bdhelp", "mnuwebupdate", "Check for Updates..."},
                          {"bdhelp", "mnuabout", "About..."}};
    for (const auto& tool : tools)
        bar->addMenuTool(QString::fromLatin1(tool.menu), QString::fromLatin1(tool.name),
                         QString::fromLatin1(tool.caption));
}

} // namespace corvalith
