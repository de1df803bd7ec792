#pragma once

#include "refdata/CommandLock.h"
#include "refdata/RebateEditorControls.h"
#include "refdata/RebateTable.h"

#include <QWidget>
#include <vector>

namespace corvalith {

class DataFolderDatabases;

// The rebate editor "Corvalith - Set Rebates": the rebate programs of rebate.mdb with their
// unit types and least ratings, in boxes and in a grid, and the fan-efficiency note. Modeless;
// it loads when it is built and goes when it closes. A failure is shown in the error box and
// the window stays usable. While its grid fills it only repaints; the user's input and its handlers
// do nothing.
class frmrebate : public QWidget {
    Q_OBJECT
public:
    explicit frmrebate(DataFolderDatabases& databases, QWidget* parent = nullptr);

    // Brings the open window forward, or builds and shows a new one.
    static frmrebate* showModeless(DataFolderDatabases& databases, QWidget* parent);

    RebateEditorControls& controls() { return c; }
    bool isFilling() const { return m_lock.isHeld(); }

    // The type rules of the unit type shown: the boxes that do not apply show 0 and are
    // disabled, the others are enabled with their values, and the HSPF label is set. A unit
    // type outside the list changes nothing.
    void PopTextBox();

    // The handlers, as the controls raise them.
    void vsfdataClick(int row);
    void cmbtypeClick();
    void cmbtypeKeyDown();
    // 0 Add/Update, 1 Delete, 2 Close, 3 show the note, 4 hide it.
    void vbtutilityClick(int index);

signals:
    // A program was added, updated or deleted.
    void programsChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    QLayout* buildBoxes();
    void placeNote();
    void Load();
    void GridLayout();
    void GridFill(const std::vector<RebateRecord>& records);
    void fitColumns();
    void showRecord(const RebateRecord& record);
    // Grid layout, the first program into the boxes, the grid fill and the type rules.
    void reload();
    RebateRecord boxRecord() const;
    void AddUpdate();
    void Delete();
    // The row of the name shown.
    std::optional<qint64> storedRow();
    void showNote();

    RebateTable m_table;
    QString m_notePath;
    RebateEditorControls c;
    CommandLock m_lock;
    bool m_centred = false;
};

} // namespace corvalith
