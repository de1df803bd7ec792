#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/TextBox.h"

#include <QDialog>
#include <QStringList>

namespace corvalith {

class DataFolderDatabases;

// Company setup "Corvalith - Company Setup": the nine boxes of the company block, loaded from
// the first row of `info` in setup.mdb. "Save" stores them, "Close" only hides the window so
// the reports go on printing its boxes; the title bar's close unloads it: the owner deletes it
// when unloaded() says so after showModal(), else it goes by itself.
class frmset : public QDialog {
    Q_OBJECT
public:
    frmset(DataFolderDatabases& databases, QWidget* parent);

    // The nine box texts, txtcust by CompanyBox.
    QStringList companyBlock() const;
    // Shows the window modal, centred on the screen; returns when it is hidden or unloaded.
    void showModal();
    // Closed by its title bar while shown: to be deleted.
    bool unloaded() const { return m_unloaded; }

    ControlArray<TextBox> txtcust;
    ControlArray<CommandButton> vbtsetup;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void vbtsetupClick(int index);
    void Save();

    DataFolderDatabases& m_databases;
    bool m_modal = false;
    bool m_unloaded = false;
};

} // namespace corvalith
