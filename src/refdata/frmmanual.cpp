/*
 * Edits the manually kept equipment records of three types: air conditioners, heat pumps and
 * furnaces. The type list decides which table is opened, which frame is visible and, through
 * fieldsOf(), which columns and boxes belong together; loading and saving share that mapping. A
 * pick runs downwards from type to maker to model, each step refilling the lists below it before
 * showRecord() fills the boxes. Each action builds its own ManualEquipmentTable for the type on
 * screen, so no table or row is kept between actions and a save searches for its row anew.
 */
#include "refdata/frmmanual.h"

#include "core/Error.h"
#include "form/FormContext.h"
#include "platform/Dialogs.h"
#include "refdata/EditorButtons.h"
#include "refdata/ManualLabel.h"
#include "refdata/ManualList.h"
#include "refdata/ManualUnitBox.h"
#include "refdata/PickList.h"
#include "refdata/ShowStoredValue.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <span>

namespace corvalith {

namespace {
const QString Module = QStringLiteral("frmmanual");
const QString SaveCaption = QStringLiteral("Add/Update Record");
const QString Title = QStringLiteral("Add/Update");
const QString AirConditioner = QStringLiteral("Air Conditioner");
const QString HeatPump = QStringLiteral("Heat Pump");
const QString Furnace = QStringLiteral("Furnace");
// What the lists show before their first fill; a save takes neither for a name.
const QString MakerCaption = QStringLiteral("Manufacture");
const QString ModelCaption = QStringLiteral("Outdoor");
constexpr double BtuPerKilowatt = 3413;

// Pairs a column of the equipment table with the number of the box that shows and edits it.
struct Field {
    const char* column;
    int box;
};

// The arrays are static because the span only points at them and is used after the return. The two
// kilowatt boxes are missing from the furnace fields: they serve as an aid for typing, and only
// the BTU figures are loaded and stored. A column added here is at once shown by showRecord() and
// saved by boxTexts().
std::span<const Field> fieldsOf(ManualEquipmentType type) {
    using B = ManualUnitBox;
    static const Field airConditioner[] = {{"SEER", B::Seer}, {"Capacity", B::Capacity}};
    static const Field heatPump[] = {{"SEER", B::Seer},
                                     {"Capacity", B::Capacity},
                                     {"LO_CAP", B::LowCapacity17},
                                     {"HI_CAP", B::LowCapacity47},
                                     {"LO_COP", B::LowCop17},
                                     {"HI_COP", B::LowCop47}};
    static const Field furnace[] = {
        {"AFUE", B::Afue}, {"1stage", B::FirstStage}, {"2stage", B::SecondStage}};
    switch (type) {
    case ManualEquipmentType::AirConditioner:
        return airConditioner;
    case ManualEquipmentType::HeatPump:
        return heatPump;
    case ManualEquipmentType::Furnace:
        break;
    }
    return furnace;
}

// Spaces around the text are ignored but case counts: " Outdoor " is still the caption and no
// model name, while "outdoor" passes as one.
bool unnamed(const QString& text, const QString& caption) {
    const QString name = text.trimmed();
    return name.isEmpty() || name == caption;
}

void refuse(const QString& text) {
    Dialogs::instance().message(text, MessageButtons::Ok, MessageIcon::Warning, Title);
}

bool confirmed(const QString& text) {
    return Dialogs::instance().message(text, MessageButtons::YesNo, MessageIcon::Question, Title) ==
           MessageAnswer::Yes;
}

// A label whose box's messages name it by it.
QLabel* captioned(const char* caption, QWidget* box) {
    auto* label = new QLabel(QString::fromLatin1(caption));
    label->setBuddy(box);
    return label;
}

// The box is registered in the array as well as returned, so that a caller can hand it to
// captioned() and fetch it again by its index.
NumberBox* rangedBox(ControlArray<NumberBox>& boxes, int index, double minimum, double maximum) {
    auto* box = new NumberBox;
    box->setRange(minimum, maximum);
    boxes.add(index, box);
    return box;
}
} // namespace

// The databases are held by reference and must outlive the dialog. Connecting comes after build(),
// so the first texts set there start no lookup; the first record is loaded by Form_Load().
frmmanual::frmmanual(DataFolderDatabases& databases, QWidget* parent)
    : QDialog(parent), m_databases(databases) {
    setObjectName(QStringLiteral("frmmanual"));
    setWindowTitle(QStringLiteral("Corvalith - Manual Equipment Database"));
    build();
    cmbunit.connect(&ComboBox::clicked, [this](int index) { cmbunitClick(index); });
    fpdseer.connect(&InputBox::validate, [this](int index) { fpdseerValidate(index); });
    vbtopt.connect(&CommandButton::clicked, [this](int index) { vbtoptClick(index); });
    WindowRegistry::instance().add(objectName(), this);
}

void frmmanual::ShowModal(const FormContext& context) {
    // The dialog lives on the stack: exec() returns once it has closed, and it is destroyed at the
    // end of this method. It must therefore not be given the delete-on-close attribute, which
    // would delete it a second time.
    frmmanual window(context.databases, context.form ? context.form->window() : nullptr);
    window.Form_Load();
    window.exec();
}

void frmmanual::build() {
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QGridLayout;
    auto* type = new ComboBox(ComboBox::Style::Editable);
    type->addItems({AirConditioner, Furnace, HeatPump});
    // The type needs a valid text before Form_Load(), which reads it to choose the table. It also
    // agrees with Frame2 being hidden below, as the furnace frame belongs to the other type.
    type->setText(AirConditioner);
    cmbunit.add(ManualList::Type, type);
    auto* maker = new ComboBox(ComboBox::Style::Editable);
    maker->setText(MakerCaption);
    cmbunit.add(ManualList::Maker, maker);
    auto* model = new ComboBox(ComboBox::Style::Editable);
    model->setText(ModelCaption);
    cmbunit.add(ManualList::Model, model);
    auto* modelLabel = new QLabel(QStringLiteral("Outdoor Unit"));
    modelLabel->setObjectName(QStringLiteral("Label15_39"));
    Label15.add(ManualLabel::Model, modelLabel);
    lists->addWidget(new QLabel(QStringLiteral("Type")), 0, 0);
    lists->addWidget(type, 0, 1);
    lists->addWidget(new QLabel(QStringLiteral("Manufacture")), 1, 0);
    lists->addWidget(maker, 1, 1);
    lists->addWidget(modelLabel, 2, 0);
    lists->addWidget(model, 2, 1);
    lists->setColumnStretch(1, 1);
    layout->addLayout(lists);

    // The two frames take the same place: one of them is shown.
    auto* frames = new QGridLayout;
    frames->addWidget(buildUnitFrame(), 0, 0);
    frames->addWidget(buildFurnaceFrame(), 0, 0);
    Frame2->setVisible(false);
    layout->addLayout(frames, 1);

    auto* buttons = new QHBoxLayout;
    EditorButtons::addTo(vbtopt, *buttons, SaveCaption);
    layout->addLayout(buttons);
}

QWidget* frmmanual::buildUnitFrame() {
    Frame1 = new Panel;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    auto* both = new QLabel(QStringLiteral("Air Conditioners and Heat Pumps"));
    auto* heatPumps = new QLabel(QStringLiteral("Heat Pumps Only"));
    for (QLabel* heading : {both, heatPumps}) {
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
    }
    grid->addWidget(both, 0, 0, 1, 3);
    // The nested call creates and registers the box while the label is being made; the next
    // statement fetches it by index to place it. Swapping the two statements would ask for a box
    // that isn't there yet.
    grid->addWidget(captioned("A/C SEER", rangedBox(fpdseer, ManualUnitBox::Seer, 3, 40)), 1, 0);
    grid->addWidget(fpdseer(ManualUnitBox::Seer), 1, 1);
    grid->addWidget(
        captioned("A/C Capacity BTU", rangedBox(fpdseer, ManualUnitBox::Capacity, 3, 1200000)), 2,
        0);
    grid->addWidget(fpdseer(ManualUnitBox::Capacity), 2, 1);
    grid->addWidget(heatPumps, 3, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Temp.")), 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("CAP (MHB)")), 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("COP")), 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("17 F.")), 5, 0);
    grid->addWidget(rangedBox(fpdseer, ManualUnitBox::LowCapacity17, 0, 1000), 5, 1);
    grid->addWidget(rangedBox(fpdseer, ManualUnitBox::LowCop17, 0, 200), 5, 2);
    grid->addWidget(new QLabel(QStringLiteral("47 F.")), 6, 0);
    grid->addWidget(rangedBox(fpdseer, ManualUnitBox::LowCapacity47, 0, 1000), 6, 1);
    grid->addWidget(rangedBox(fpdseer, ManualUnitBox::LowCop47, 0, 200), 6, 2);
    grid->setRowStretch(7, 1);
    return Frame1;
}

QWidget* frmmanual::buildFurnaceFrame() {
    Frame2 = new Panel;
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(Frame2);
    grid->addWidget(captioned("Furnace AFUE", rangedBox(fpdseer, ManualUnitBox::Afue, 3, 100)), 0,
                    0);
    grid->addWidget(fpdseer(ManualUnitBox::Afue), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("1st Stage")), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("2nd Stage")), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("BTU")), 2, 0);
    grid->addWidget(rangedBox(fpdseer, ManualUnitBox::FirstStage, 0, 5000000), 2, 1);
    grid->addWidget(rangedBox(fpdseer, ManualUnitBox::SecondStage, 0, 5000000), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("KW")), 3, 0);
    grid->addWidget(rangedBox(fpdseer, ManualUnitBox::FirstStageKw, 0, 1000), 3, 1);
    grid->addWidget(rangedBox(fpdseer, ManualUnitBox::SecondStageKw, 0, 200), 3, 2);
    grid->setRowStretch(4, 1);
    return Frame2;
}

// Goes through consecutive numbers, so each number from Seer to LowCop47 needs a box in the array.
// A new box numbered outside these bounds would keep the former record's figure.
void frmmanual::ClearFields() {
    for (int index = ManualUnitBox::Seer; index <= ManualUnitBox::LowCop47; ++index)
        fpdseer(index)->clear();
}

void frmmanual::Form_Load() {
    // True makes the model list take its text from the record found, whereas a type picked by the
    // user passes false and leaves the text as the fill set it.
    guardedStep(Module, QStringLiteral("Form Load"), [this] { typePicked(true); });
}

void frmmanual::cmbunitClick(int index) {
    guardedStep(Module, QStringLiteral("cmbunit Click"), [this, index] {
        if (index == ManualList::Type)
            typePicked(false);
        else if (index == ManualList::Maker)
            makerPicked();
        else if (index == ManualList::Model)
            modelPicked();
    });
}

// Turns electric heat typed in kilowatts into the BTU figure of the same stage: 10 kW gives 10 *
// 3413 = 34130. It works one way only, so typing BTU leaves the kilowatts as they are.
void frmmanual::fpdseerValidate(int index) {
    if (index != ManualUnitBox::FirstStageKw && index != ManualUnitBox::SecondStageKw)
        return;
    const NumberBox* kilowatts = fpdseer(index);
    // An empty kilowatt box must not touch a BTU figure that was typed or loaded directly. A typed
    // 0 is not empty and does set the BTU to 0.
    if (kilowatts->isEmpty())
        return;
    // The largest inputs stay within the BTU boxes' limits: 1000 kW gives 3413000 and 200 kW gives
    // 682600, both below 5000000.
    fpdseer(index == ManualUnitBox::FirstStageKw ? ManualUnitBox::FirstStage
                                                 : ManualUnitBox::SecondStage)
        ->setValue(kilowatts->value() * BtuPerKilowatt);
}

void frmmanual::vbtoptClick(int index) {
    EditorButtons{Module, SaveCaption, [this] { save(); }, [this] { remove(); },
                  [this] { close(); }}
        .click(index);
}

// Any text other than the two names counts as a furnace, so the lists, label and frames have a
// type to work with even while the editable list holds something else. Use savedType() before
// changing data.
ManualEquipmentType frmmanual::listedType() const {
    const QString type = cmbunit(ManualList::Type)->text();
    if (type == AirConditioner)
        return ManualEquipmentType::AirConditioner;
    if (type == HeatPump)
        return ManualEquipmentType::HeatPump;
    return ManualEquipmentType::Furnace;
}

// Stricter than listedType(): the text must be exactly one of the three names. "Boiler" shows the
// furnace lists but gives no type here, which keeps save() and remove() from changing the furnace
// table under a wrong name.
std::optional<ManualEquipmentType> frmmanual::savedType() const {
    const QString type = cmbunit(ManualList::Type)->text();
    if (type != AirConditioner && type != HeatPump && type != Furnace)
        return std::nullopt;
    return listedType();
}

void frmmanual::showModelLabel() {
    Label15(ManualLabel::Model)
        ->setText(listedType() == ManualEquipmentType::Furnace ? QStringLiteral("Indoor Unit")
                                                               : QStringLiteral("Outdoor Unit"));
}

// Clearing comes first because showRecord() leaves the boxes alone when there is no row; without
// it the figures of the former type would remain. The fills must keep their order: the models are
// those of the maker text left by the first fill, and the record is searched with both texts.
void frmmanual::typePicked(bool modelFromRecord) {
    ClearFields();
    showModelLabel();
    const ManualEquipmentType type = listedType();
    const bool furnace = type == ManualEquipmentType::Furnace;
    Frame1->setVisible(!furnace);
    Frame2->setVisible(furnace);
    ManualEquipmentTable table(m_databases, type);
    PickList::fill(*cmbunit(ManualList::Maker), table.makers());
    PickList::fill(*cmbunit(ManualList::Model), table.models(cmbunit(ManualList::Maker)->text()));
    showRecord(table.record(cmbunit(ManualList::Maker)->text(), cmbunit(ManualList::Model)->text()),
               type, modelFromRecord);
}

void frmmanual::makerPicked() {
    ClearFields();
    showModelLabel();
    const ManualEquipmentType type = listedType();
    ManualEquipmentTable table(m_databases, type);
    // Only the model list is refilled, since the makers depend on the type alone. The record then
    // sets the model's text, so the name on screen and the figures come from the same row.
    PickList::fill(*cmbunit(ManualList::Model), table.models(cmbunit(ManualList::Maker)->text()));
    showRecord(table.record(cmbunit(ManualList::Maker)->text(), cmbunit(ManualList::Model)->text()),
               type, true);
}

void frmmanual::modelPicked() {
    ClearFields();
    showModelLabel();
    const ManualEquipmentType type = listedType();
    ManualEquipmentTable table(m_databases, type);
    // An air conditioner is found by its model alone, whatever the maker on screen.
    showRecord(
        type == ManualEquipmentType::AirConditioner
            ? table.recordOfModel(cmbunit(ManualList::Model)->text())
            : table.record(cmbunit(ManualList::Maker)->text(), cmbunit(ManualList::Model)->text()),
        type, false);
}

// The type must be the one whose table the row came from, because it selects the columns that are
// read. An empty row is the normal result for a maker and model not stored yet, and it changes
// neither the boxes nor the model text.
void frmmanual::showRecord(const std::optional<Row>& row, ManualEquipmentType type,
                           bool modelFromRecord) {
    if (!row)
        return;
    if (modelFromRecord)
        cmbunit(ManualList::Model)->setText(row->text(QStringLiteral("ODModel")));
    for (const Field& field : fieldsOf(type))
        showStoredValue(*fpdseer(field.box), row->text(QString::fromLatin1(field.column)));
}

// True means that save() must stop and that the user has been told why. Only the two names are
// checked; the figures go to the table as the boxes hold them, empty ones included.
bool frmmanual::refusesSave() const {
    if (unnamed(cmbunit(ManualList::Maker)->text(), MakerCaption)) {
        refuse(QStringLiteral("Please type or pick the manufacturer of the unit before saving."));
        return true;
    }
    if (unnamed(cmbunit(ManualList::Model)->text(), ModelCaption)) {
        refuse(QStringLiteral("Please type or pick the model of the unit before saving."));
        return true;
    }
    return false;
}

// Takes the columns of the given type only, so the boxes of the hidden frame never get into a
// saved record.
ColumnTexts frmmanual::boxTexts(ManualEquipmentType type) const {
    ColumnTexts texts;
    for (const Field& field : fieldsOf(type))
        texts.emplace_back(QString::fromLatin1(field.column), fpdseer(field.box)->text());
    return texts;
}

void frmmanual::save() {
    const std::optional<ManualEquipmentType> type = savedType();
    // The type is tested before the names, so an unknown type ends the save without a question
    // about maker or model.
    if (!type || refusesSave())
        return;
    const QString maker = cmbunit(ManualList::Maker)->text();
    const QString model = cmbunit(ManualList::Model)->text();
    ManualEquipmentTable table(m_databases, *type);
    // The search uses the texts on screen, not the record last shown: changing the model's name
    // before saving adds a second record and leaves the first as it was.
    const std::optional<qint64> rowId = table.find(maker, model);
    if (!rowId) {
        table.add(maker, model, boxTexts(*type));
        return;
    }
    // Only the overwriting of an existing record is asked about. The maker is passed along with
    // the figures, while the model is left out of the update.
    if (confirmed(QStringLiteral("Do you wish to update current record?")))
        table.update(*rowId, maker, boxTexts(*type));
}

void frmmanual::remove() {
    const std::optional<ManualEquipmentType> type = savedType();
    if (!type)
        return;
    ManualEquipmentTable table(m_databases, *type);
    const std::optional<qint64> rowId =
        table.find(cmbunit(ManualList::Maker)->text(), cmbunit(ManualList::Model)->text());
    // The row is tested first, so the question appears only when there is a record to delete.
    if (rowId && confirmed(QStringLiteral("Do you wish to delete current record?")))
        table.remove(*rowId);
}

} // namespace corvalith
