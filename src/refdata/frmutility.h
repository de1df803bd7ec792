#pragma once

#include "refdata/UtilityEditorControls.h"
#include "refdata/UtilityTable.h"

#include <QDialog>
#include <vector>

namespace corvalith {

class DataFolderDatabases;

// The utility editor "Corvalith - Utility Database": the utilities of utility.mdb with their
// prices and BTU values, in boxes and in a grid. Built afresh at each opening, which loads it
// from the database; shown modal. A failure is shown in the error box and the window stays
// usable.
class frmutility : public QDialog {
    Q_OBJECT
public:
    explicit frmutility(DataFolderDatabases& databases, QWidget* parent = nullptr);

    UtilityEditorControls& controls() { return c; }

    // The handlers, as the controls raise them.
    void vsfdataClick(int row);
    // 0 Add/Update, 1 Delete, 2 Close.
    void vbtutilityClick(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void Load();
    void GridLayout();
    void GridFill(const std::vector<UtilityRecord>& records);
    void showRecord(const UtilityRecord& record);
    // The first utility into the boxes and every one into the grid; none leaves the boxes.
    void showAll();
    void AddUpdate();
    void Delete();
    // The row of the name shown.
    std::optional<qint64> storedRow();
    QStringList boxValues() const;

    UtilityTable m_table;
    UtilityEditorControls c;
    bool m_centred = false;
};

} // namespace corvalith
