#pragma once

#include "refdata/UnitEditorControls.h"
#include "refdata/UnitListCascade.h"
#include "refdata/UnitSaving.h"
#include "refdata/UnitTables.h"

#include <QDialog>

namespace corvalith {

class DataFolderDatabases;
struct UnitEntry;

// The manufacturer equipment editor: air conditioners and heat pumps of equipdata.mdb and
// furnaces of furnace.mdb, one unit at a time. Built, it has run its load; show it modal.
// A failing handler shows the error box and leaves the window usable.
class frmunit : public QDialog {
    Q_OBJECT
public:
    explicit frmunit(DataFolderDatabases& databases, QWidget* parent = nullptr);

    UnitEditorControls& controls() { return c; }

    void Form_Load();
    void cmbunitClick(int index);
    // 0 "Add/Update Record", 1 "Delete Record", 2 "Exit"; other indexes do nothing.
    void vbtoptClick(int index);
    void ClearFields();

    // What the lists and boxes show now.
    UnitEntry entry() const;

private:
    UnitEditorControls c;
    UnitTables m_tables;
    UnitListCascade m_cascade;
    UnitSaving m_saving;
};

} // namespace corvalith
