/*
 * Connects the unit editor's controls to two helpers: m_cascade loads the lists and answers picks
 * in them, and m_saving stores or removes a unit. Both work on the same m_tables. A save or delete
 * first collects the controls into one UnitEntry through entry(), so m_saving is handed values
 * instead of controls.
 */
#include "refdata/frmunit.h"

#include "core/Error.h"
#include "refdata/UnitEditorLayout.h"
#include "refdata/UnitEntry.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

namespace corvalith {

namespace {
const QString Module = QStringLiteral("frmunit");

} // namespace

// m_cascade is given c and m_tables, and m_saving m_tables, so the header must keep declaring
// those two first: members are constructed in declaration order.
frmunit::frmunit(DataFolderDatabases& databases, QWidget* parent)
    : QDialog(parent), m_tables(databases), m_cascade(c, m_tables), m_saving(m_tables) {
    setObjectName(Module);
    setWindowTitle(QStringLiteral("Corvalith - Manufacture Equipment Database"));
    UnitEditorLayout::build(this, c);
    c.cmbunit.connect(&ComboBox::clicked, [this](int index) { cmbunitClick(index); });
    c.vbtopt.connect(&CommandButton::clicked, [this](int index) { vbtoptClick(index); });
    WindowRegistry::instance().add(Module, this);
    // Comes last, because loading needs the built controls.
    Form_Load();
}

void frmunit::Form_Load() {
    guardedStep(Module, QStringLiteral("Form Load"), [this] { m_cascade.load(); });
}

void frmunit::cmbunitClick(int index) {
    guardedStep(Module, QStringLiteral("cmbunit Click"), [&] { m_cascade.cmbunitClick(index); });
}

void frmunit::ClearFields() {
    m_cascade.ClearFields();
}

void frmunit::vbtoptClick(int index) {
    switch (index) {
    case UnitEditorControls::AddUpdate:
        guardedStep(Module, QStringLiteral("Add/Update Record"), [this] {
            // A furnace is saved without an outdoor unit. The list is cleared before entry() reads
            // it, or a model left from another type would be passed on.
            if (unitTypeOf(c.cmbunit(UnitEditorControls::Type)->text()) == UnitType::Furnace) {
                c.cmbunit(UnitEditorControls::Outdoor)->setEnabled(false);
                c.cmbunit(UnitEditorControls::Outdoor)->setText(QString());
            }
            m_saving.save(entry());
        });
        break;
    case UnitEditorControls::Delete:
        guardedStep(Module, QStringLiteral("Delete Record"), [this] { m_saving.remove(entry()); });
        break;
    case UnitEditorControls::Exit:
        close();
        break;
    default:
        break;
    }
}

UnitEntry frmunit::entry() const {
    UnitEntry shown;
    shown.maker = c.cmbunit(UnitEditorControls::Maker)->text();
    shown.outdoor = c.cmbunit(UnitEditorControls::Outdoor)->text();
    shown.indoor = c.cmbunit(UnitEditorControls::Indoor)->text();
    shown.typeText = c.cmbunit(UnitEditorControls::Type)->text();
    shown.fuelText = c.cmbunit(UnitEditorControls::Fuel)->text();
    shown.motorText = c.cmbunit(UnitEditorControls::Motor)->text();
    for (int index : c.fpdseer.indexes()) {
        const NumberBox* box = c.fpdseer(index);
        // An empty box leaves its slot at the default, which keeps it distinct from a typed 0. An
        // index beyond the array makes at() throw.
        if (!box->isEmpty())
            shown.boxes.at(size_t(index)) = {box->text(), box->value()};
    }
    return shown;
}

} // namespace corvalith
