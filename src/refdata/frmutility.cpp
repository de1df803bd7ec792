/*
 * Shows the utilities with their fuel prices and BTU values and writes edits back to the table. A
 * record's values travel as a list whose positions match the value boxes and the grid columns
 * after the name, so the order must agree in showing, saving and the headers. Loading and deleting
 * put the first utility in the boxes and refill the grid, while a save refills only the grid.
 * GridLayout() has to run before each fill, because filling appends rows.
 */
#include "refdata/frmutility.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "refdata/NamedRowEditing.h"
#include "refdata/NamedRowEditorLayout.h"
#include "refdata/ScreenCentre.h"
#include "refdata/ShowStoredValue.h"
#include "refdata/UtilityBtuBox.h"
#include "refdata/UtilityPriceBox.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace corvalith {

namespace {

const QString Module = QStringLiteral("frmutility");
const QString NameCaption = QStringLiteral("Utility Name");
constexpr int NameWidth = 2500;  // twips
constexpr int ValueWidth = 1500; // twips
// Upper bound of the prices, and the bound in both directions for the BTU boxes.
constexpr double PriceLimit = 9000000000.0;

// Column 0 is the name; value number n of a record stands in column n + 1, so value 0 falls under
// "Summer KWH". GridLayout() reads eleven entries.
const char* const Headers[] = {"Name",    "Summer KWH",    "Winter KWH", "HP KWH",
                               "Watts",   "Nat Gas/Therm", "BTU/Therm",  "LP Gal",
                               "BTU/Gal", "Oil/Gal",       "BTU/Gal"};

} // namespace

frmutility::frmutility(DataFolderDatabases& databases, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      m_table(databases) {
    setObjectName(Module);
    setWindowTitle(QStringLiteral("Corvalith - Utility Database"));
    setModal(true);
    WindowRegistry::instance().add(Module, this);
    // The boxes and the grid must exist before Load() fills them; a failed load still leaves a
    // complete window.
    build();
    guardedStep(Module, QStringLiteral("Form Load"), [this] { Load(); });
}

void frmutility::build() {
    resize(Twips::toPixels(12600), Twips::toPixels(7800, Qt::Vertical));
    auto* page = new QVBoxLayout(this);

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("Utility Name"), this));
    c.txtutility = new TextBox(this);
    name->addWidget(c.txtutility, 1);
    page->addLayout(name);

    auto* values = new QGridLayout;
    auto* costs = new QLabel(QStringLiteral("Cost per Fuel Unit"), this);
    auto* btus = new QLabel(QStringLiteral("BTU per Fuel Unit"), this);
    for (QLabel* heading : {costs, btus}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    // The cost heading spans the three price columns 1 to 3, and the BTU heading spans the box and
    // its caption in columns 5 and 6.
    values->addWidget(costs, 0, 1, 1, 3, Qt::AlignCenter);
    values->addWidget(btus, 0, 5, 1, 2, Qt::AlignCenter);
    const char* const electric[] = {"Summer", "Winter", "Heat Pump"};
    for (int col = 0; col < 3; ++col)
        values->addWidget(new QLabel(QString::fromLatin1(electric[col]), this), 1, col + 1,
                          Qt::AlignCenter);

    struct PriceBox {
        int index;
        int row;
        int col;
        double start;
        const char* note;
    };
    using Price = UtilityPriceBox;
    // The three electricity prices share row 2, one under each of the Summer, Winter and Heat Pump
    // headings. The other fuels have one price each, in column 1 of rows 3 to 5.
    const PriceBox prices[] = {{Price::SummerElectric, 2, 1, 0.08, "Summer (Electricity/KWH)"},
                               {Price::WinterElectric, 2, 2, 0.08, "Winter (Electricity/KWH)"},
                               {Price::HeatPumpElectric, 2, 3, 0.08, "Heat Pump (Electricity/KWH)"},
                               {Price::NaturalGas, 3, 1, 0.8, "Nat. Gas/Therm"},
                               {Price::Propane, 4, 1, 1.75, "LP Gas/Gallon"},
                               {Price::FuelOil, 5, 1, 1.65, "Fuel Oil/Gallon"}};
    for (const PriceBox& p : prices) {
        auto* box = new CurrencyBox(this);
        // Three decimals let a price such as 0.085 per KWH be shown in full.
        box->setDecimals(3);
        box->setRange(0, PriceLimit);
        box->setValue(p.start);
        c.fpccost.add(p.index, box);
        box->setAccessibleName(QString::fromLatin1(p.note)); // what its messages call it
        values->addWidget(box, p.row, p.col);
    }
    const char* const fuels[] = {"Electricity/KWH", "Nat. Gas/Therm", "LP Gas/Gallon",
                                 "Fuel Oil/Gallon"};
    // The offset of 2 skips both heading rows: entry 2, "LP Gas/Gallon", lands in row 4 beside the
    // propane price.
    for (int row = 0; row < 4; ++row)
        values->addWidget(new QLabel(QString::fromLatin1(fuels[row]), this), row + 2, 0);

    struct BtuBox {
        int index;
        double start;
        const char* caption;
        const char* note;
    };
    const BtuBox btuBoxes[] = {
        {UtilityBtuBox::Electric, 3413, "BTU / Watts", "BTU / Watts"},
        {UtilityBtuBox::NaturalGas, 100000, "BTU/Therm", "BTU/Therm"},
        {UtilityBtuBox::Propane, 91500, "BTU/Gallon", "BTU/Gallon (LP Gas)"},
        {UtilityBtuBox::FuelOil, 140000, "BTU/Gallon", "BTU/Gallon (Fuel Oil)"}};
    // Starts at the electricity row, so each BTU box lines up with its fuel: 3413 in row 2, 100000
    // in row 3, 91500 in row 4 and 140000 in row 5. The order of btuBoxes must therefore follow
    // the fuel labels.
    int row = 2;
    for (const BtuBox& b : btuBoxes) {
        auto* box = new NumberBox(this);
        box->setRange(-PriceLimit, PriceLimit);
        box->setValue(b.start);
        c.fpdopt.add(b.index, box);
        box->setAccessibleName(QString::fromLatin1(b.note)); // what its messages call it
        values->addWidget(box, row, 5);
        values->addWidget(new QLabel(QString::fromLatin1(b.caption), this), row, 6);
        ++row;
    }
    // Column 4 is an empty gap between prices and BTU values; column 7, also empty, takes the
    // spare width so the boxes stay together at the left.
    values->setColumnMinimumWidth(4, Twips::toPixels(300));
    values->setColumnStretch(7, 1);
    page->addLayout(values);

    Grid* grid = NamedRowEditorLayout::addGridAndButtons(*page, *this, c.vsfdata, c.vbtutility);

    c.vbtutility.connect(&CommandButton::clicked, [this](int index) { vbtutilityClick(index); });
    connect(grid, &Grid::clicked, this, [this](int row, int) { vsfdataClick(row); });
}

void frmutility::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centres at the first showing only, so a later one keeps the place the user chose.
    if (!m_centred) {
        m_centred = true;
        ScreenCentre::place(*this);
    }
}

void frmutility::keyPressEvent(QKeyEvent* event) {
    // The window has no Cancel: Escape does not close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog would answer this key with reject(). Accepting the event and returning keeps it
        // from getting there; Escape with a modifier still goes to the base class.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmutility::GridLayout() {
    Grid* grid = c.vsfdata(NamedRowEditorLayout::RowGrid);
    // Leaves just the header row, so the rows of an earlier fill are gone before new ones are
    // appended.
    grid->setRows(1);
    grid->setCols(11);
    grid->clear();
    grid->setColWidth(0, NameWidth);
    for (int col = 1; col < 11; ++col)
        grid->setColWidth(col, ValueWidth);
    for (int col = 0; col < 11; ++col)
        grid->setText(0, col, QString::fromLatin1(Headers[col]));
}

void frmutility::GridFill(const std::vector<UtilityRecord>& records) {
    QList<QStringList> rows;
    rows.reserve(qsizetype(records.size()));
    // The name goes in front of the values, which gives the column order of Headers.
    for (const UtilityRecord& record : records)
        rows.append(QStringList{record.utility} + record.values);
    Grid* grid = c.vsfdata(NamedRowEditorLayout::RowGrid);
    grid->setRedraw(false);
    // All rows go in with one call and no message loop turn between them, so this window needs no
    // lock against clicks during the fill.
    grid->addRows(rows);
    grid->setRedraw(true);
}

void frmutility::showRecord(const UtilityRecord& record) {
    c.txtutility->setText(record.utility);
    for (int field = 0; field < UtilityTable::ValueCount; ++field)
        showStoredValue(*c.valueBox(field), record.values.value(field));
}

void frmutility::showAll() {
    const std::vector<UtilityRecord> records = m_table.all();
    // Without records the boxes keep what they show, and the grid keeps the bare header
    // GridLayout() gave it.
    if (records.empty())
        return;
    showRecord(records.front());
    GridFill(records);
}

void frmutility::Load() {
    GridLayout();
    showAll();
}

void frmutility::vsfdataClick(int row) {
    guardedStep(Module, QStringLiteral("vsfdata Click"), [this, row] {
        NamedRowEditing::showPicked(*c.vsfdata(NamedRowEditorLayout::RowGrid), row, m_table,
                                    [this](const UtilityRecord& record) { showRecord(record); });
    });
}

void frmutility::vbtutilityClick(int index) {
    guardedStep(Module, QStringLiteral("vbtutility Click"), [this, index] {
        NamedRowEditing::click(
            index, [this] { AddUpdate(); }, [this] { Delete(); }, [this] { close(); });
    });
}

// Reads the boxes in the field order that showRecord() writes them, so each value returns to the
// position it came from.
QStringList frmutility::boxValues() const {
    QStringList values;
    for (int field = 0; field < UtilityTable::ValueCount; ++field)
        values << numbers::plainText(c.valueBox(field)->value());
    return values;
}

// The name in the box decides which row is meant. A changed name finds no row, and the save then
// adds a utility instead of renaming one.
std::optional<qint64> frmutility::storedRow() {
    const auto stored = m_table.find(c.txtutility->text());
    return stored ? std::optional<qint64>(stored->rowId) : std::nullopt;
}

void frmutility::AddUpdate() {
    const QString name = c.txtutility->text();
    if (NamedRowEditing::refusesEmptyName(name, NameCaption))
        return;
    if (!NamedRowEditing::addOrUpdate(
            storedRow(), [&] { m_table.add(name, boxValues()); },
            [&](qint64 rowId) { m_table.update(rowId, boxValues()); }))
        return;
    // The boxes are left alone, so the utility just saved stays on view.
    GridLayout();
    GridFill(m_table.all());
}

void frmutility::Delete() {
    // The outcome is ignored: the list is read again either way, and the boxes move to the first
    // utility if there is one.
    NamedRowEditing::remove(m_table, c.txtutility->text(), NameCaption, [this](bool) {
        GridLayout();
        showAll();
    });
}

} // namespace corvalith
