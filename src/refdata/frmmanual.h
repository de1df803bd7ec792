#pragma once

#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/NumberBox.h"
#include "platform/Panel.h"
#include "refdata/EditedRow.h"
#include "refdata/ManualEquipmentTable.h"

#include <QDialog>
#include <QLabel>
#include <optional>

namespace corvalith {

class DataFolderDatabases;
struct FormContext;

// The manual equipment editor: air conditioners, heat pumps and furnaces of manualdata.mdb
// whose ratings the user types in, shown, added, updated or deleted. Modal.
class frmmanual : public QDialog {
    Q_OBJECT
public:
    explicit frmmanual(DataFolderDatabases& databases, QWidget* parent = nullptr);

    // mnumanual: builds the window over the main window, loads it and shows it modal;
    // returns when it has closed.
    static void ShowModal(const FormContext& context);

    // Opens on the first air conditioner.
    void Form_Load();
    // Empties the boxes SEER to the 47 °F COP (ManualUnitBox); the A/C capacity and the KW boxes
    // keep their text.
    void ClearFields();
    // A type (ManualList) was picked, a maker or a model.
    void cmbunitClick(int index);
    // The stages' KW boxes convert their kilowatts into the stage's BTU box.
    void fpdseerValidate(int index);
    // EditorButtons: add or update, delete, close.
    void vbtoptClick(int index);

    ControlArray<ComboBox> cmbunit;
    ControlArray<NumberBox> fpdseer;
    ControlArray<CommandButton> vbtopt;
    ControlArray<QLabel> Label15; // ManualLabel
    Panel* Frame1 = nullptr;      // air conditioners and heat pumps
    Panel* Frame2 = nullptr;      // furnaces

private:
    void build();
    QWidget* buildUnitFrame();
    QWidget* buildFurnaceFrame();
    // The type whose table the lists show: any text but the two of Frame1 shows furnaces.
    ManualEquipmentType listedType() const;
    // The type a save or a delete works on; none for a text that is not one of the three.
    std::optional<ManualEquipmentType> savedType() const;
    void showModelLabel();
    void typePicked(bool modelFromRecord);
    void makerPicked();
    void modelPicked();
    void showRecord(const std::optional<Row>& row, ManualEquipmentType type, bool modelFromRecord);
    bool refusesSave() const;
    ColumnTexts boxTexts(ManualEquipmentType type) const;
    void save();
    void remove();

    DataFolderDatabases& m_databases;
};

} // namespace corvalith
