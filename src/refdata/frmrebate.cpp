/*
 * Shows the rebate programs in boxes and a grid and writes edits back to the table. Loading,
 * saving and deleting all end in reload(), which resets the grid, puts the first record in the
 * boxes, refills the grid and applies the type rules last. The fill lets the message loop turn, so
 * m_lock is held meanwhile and the click handlers for the grid, the type list and the buttons
 * return at once. Records are found by the name in the box, not by a remembered row. Work on the
 * table runs inside guardedStep(), so code below it simply throws.
 */
#include "refdata/frmrebate.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "platform/Dialogs.h"
#include "platform/MessageLoopTurn.h"
#include "platform/Twips.h"
#include "refdata/DropDownOnlyKeys.h"
#include "refdata/NamedRowEditing.h"
#include "refdata/NamedRowEditorLayout.h"
#include "refdata/RebateBox.h"
#include "refdata/RebateUnitTypes.h"
#include "refdata/ScreenCentre.h"
#include "refdata/ShowStoredValue.h"
#include "richtext/editor/RichTextBox.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

namespace corvalith {

namespace {

// One string serves as object name, registry key and source name for errors; showModeless() finds
// the open window by it.
const QString Module = QStringLiteral("frmrebate");
const QString NameCaption = QStringLiteral("Rebate Name");
const QString NoteFile = QStringLiteral("faneff.rtf");

// In the order in which GridFill() lists a record's fields. GridLayout() reads seven entries, so a
// new column needs a change in all three places.
const char* const Headers[] = {"Rebate", "SEER", "EER", "HSPF", "AFUE", "FF%", "Unit Type"};

// A box that does not apply is set to 0 before it is disabled, so boxRecord() saves 0 for it.
// Enabling it later does not bring the old value back: an HSPF of 8 switched off and on again
// reads 0.
void applies(NumberBox* box, bool on) {
    if (!on)
        box->setValue(0);
    box->setEnabled(on);
}

} // namespace

frmrebate::frmrebate(DataFolderDatabases& databases, QWidget* parent)
    : QWidget(parent, Qt::Window), m_table(databases), m_notePath(databases.path(NoteFile)),
      m_lock(this) {
    setObjectName(Module);
    setWindowTitle(QStringLiteral("Corvalith - Set Rebates"));
    setAttribute(Qt::WA_DeleteOnClose);
    WindowRegistry::instance().add(Module, this);
    // The controls must exist before Load() writes to them. If the read fails, the finished window
    // is still there to use.
    build();
    guardedStep(Module, QStringLiteral("Form Load"), [this] { Load(); });
}

frmrebate* frmrebate::showModeless(DataFolderDatabases& databases, QWidget* parent) {
    auto* window = qobject_cast<frmrebate*>(WindowRegistry::instance().window(Module));
    // A closed window is hidden at once but deleted only later by the event loop, so the registry
    // may still return it. The visibility test keeps such a window from being raised, and a new
    // one is built.
    if (!window || !window->isVisible()) {
        window = new frmrebate(databases, parent);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

void frmrebate::build() {
    // The window is still hidden, so Qt holds the resize event back until it is shown. By then the
    // note panel and the grid that resizeEvent() uses have been built.
    resize(Twips::toPixels(10800), Twips::toPixels(7200, Qt::Vertical));
    auto* page = new QVBoxLayout(this);
    page->addLayout(buildBoxes());

    Grid* grid = NamedRowEditorLayout::addGridAndButtons(*page, *this, c.vsfdata, c.vbtutility);

    // The note lies over the right part of the window, outside the layout.
    c.FrameGM = new Panel(QStringLiteral("Fan Efficiency"), this);
    auto* note = new QVBoxLayout(c.FrameGM);
    c.rtbGM = new RichTextBox(c.FrameGM);
    note->addWidget(c.rtbGM, 1);
    auto* closeNote = new QHBoxLayout;
    closeNote->addStretch();
    c.vbtutility.add(RebateEditorControls::NoteClose,
                     NamedRowEditorLayout::button(QStringLiteral("Close"), c.FrameGM));
    closeNote->addWidget(c.vbtutility(RebateEditorControls::NoteClose));
    note->addLayout(closeNote);
    c.FrameGM->setVisible(false);
    // No layout manages the panel, so it gets its first place here and a new one at each resize.
    placeNote();

    c.vbtutility.connect(&CommandButton::clicked, [this](int index) { vbtutilityClick(index); });
    connect(grid, &Grid::clicked, this, [this](int row, int) { vsfdataClick(row); });
    connect(c.cmbtype, &ComboBox::clicked, this, [this] { cmbtypeClick(); });
    connect(new DropDownOnlyKeys(c.cmbtype), &DropDownOnlyKeys::refused, this,
            [this] { cmbtypeKeyDown(); });
}

QLayout* frmrebate::buildBoxes() {
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Rebate Name"), this), 0, 0);
    c.fptname = new TextBox(this);
    boxes->addWidget(c.fptname, 0, 1, 1, 4);
    // Hidden, so it takes no cell in the layout; showRecord() writes the record's autonum into it.
    c.fptnum = new TextBox(this);
    c.fptnum->setVisible(false);

    boxes->addWidget(new QLabel(QStringLiteral("Type"), this), 1, 0);
    c.cmbtype = new ComboBox(ComboBox::Style::Editable, this);
    c.cmbtype->addItems(RebateUnitTypes::items());
    // Gives PopTextBox() a type to look up even when the table holds no record.
    c.cmbtype->setText(RebateUnitTypes::items().front());
    boxes->addWidget(c.cmbtype, 1, 1, 1, 4);

    struct Threshold {
        int index;
        const char* caption;
        double maximum;
        double start;
        int row;
        int col;
    };
    // Each label stands at its row and column with its box one column to the right: EER has its
    // label in column 2 and its box in column 3. The start values last until a record is shown or
    // a type rule sets them to 0.
    const Threshold thresholds[] = {{RebateBox::Seer, "SEER >=", 40, 14, 2, 0},
                                    {RebateBox::Eer, "EER >=", 40, 12, 2, 2},
                                    {RebateBox::Hspf, "HSPF >=", 30, 8, 3, 0},
                                    {RebateBox::Afue, "AFUE >=", 100, 95, 3, 2},
                                    {RebateBox::FanFurnacePercent, "Fan/Furnace%", 100, 2, 4, 0}};
    for (const Threshold& t : thresholds) {
        auto* label = new QLabel(QString::fromLatin1(t.caption), this);
        auto* box = new NumberBox(this);
        box->setRange(0, t.maximum);
        box->setValue(t.start);
        c.fpdopt.add(t.index, box);
        box->setAccessibleName(QString::fromLatin1(t.caption)); // what its messages call it
        boxes->addWidget(label, t.row, t.col);
        boxes->addWidget(box, t.row, t.col + 1);
        // Kept because PopTextBox() changes this caption with the unit type.
        if (t.index == RebateBox::Hspf)
            c.hspfLabel = label;
    }
    c.vbtutility.add(RebateEditorControls::ShowNote,
                     NamedRowEditorLayout::button(QStringLiteral("?"), this));
    c.vbtutility(RebateEditorControls::ShowNote)->setFixedWidth(Twips::toPixels(360));
    boxes->addWidget(c.vbtutility(RebateEditorControls::ShowNote), 4, 2, Qt::AlignLeft);
    boxes->setColumnStretch(1, 1);
    boxes->setColumnStretch(3, 1);
    boxes->setColumnStretch(5, 2);
    return boxes;
}

// The note covers the window from 45% of its width to the right margin. With a margin of 8 pixels,
// a window of 1000 by 500 puts it at x 450, y 8, 542 wide and 484 high.
void frmrebate::placeNote() {
    const int margin = Twips::toPixels(120);
    const int left = width() * 45 / 100;
    c.FrameGM->setGeometry(left, margin, width() - left - margin, height() - 2 * margin);
}

void frmrebate::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing centres the window; later ones leave it where the user moved it.
    if (!m_centred) {
        m_centred = true;
        ScreenCentre::place(*this);
    }
    fitColumns();
}

void frmrebate::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeNote();
    fitColumns();
}

void frmrebate::GridLayout() {
    Grid* grid = c.vsfdata(NamedRowEditorLayout::RowGrid);
    // Cutting the grid down to its header row drops the earlier records. GridFill() appends, so
    // without this a reload would list the programs twice.
    grid->setRows(1);
    grid->setCols(7);
    grid->clear();
    for (int col = 0; col < 7; ++col)
        grid->setText(0, col, QString::fromLatin1(Headers[col]));
}

void frmrebate::GridFill(const std::vector<RebateRecord>& records) {
    Grid* grid = c.vsfdata(NamedRowEditorLayout::RowGrid);
    // Taken before the first turn, since a click delivered during a turn must already find the
    // lock held. The hold ends with the scope, also when a step throws.
    const CommandLock::Hold hold(m_lock);
    MessageLoopTurn turn;
    turn();
    grid->setRedraw(false);
    for (const RebateRecord& r : records) {
        grid->addRows({{r.rebatename, r.seer, r.eer, r.hspf, r.afue, r.perc, r.unitType}});
        turn();
    }
    grid->setRedraw(true);
    fitColumns();
}

void frmrebate::fitColumns() {
    Grid* grid = c.vsfdata(NamedRowEditorLayout::RowGrid);
    // Without columns the last index would be -1.
    if (grid->cols() > 0)
        grid->autoSize(0, grid->cols() - 1);
}

// Shows the values as stored and leaves the type rules alone. Callers run PopTextBox() afterwards;
// run earlier, its zeros would be overwritten by the stored values.
void frmrebate::showRecord(const RebateRecord& record) {
    c.cmbtype->setText(record.unitType);
    showStoredValue(*c.fpdopt(RebateBox::Hspf), record.hspf);
    showStoredValue(*c.fpdopt(RebateBox::Seer), record.seer);
    showStoredValue(*c.fpdopt(RebateBox::Eer), record.eer);
    showStoredValue(*c.fpdopt(RebateBox::Afue), record.afue);
    showStoredValue(*c.fpdopt(RebateBox::FanFurnacePercent), record.perc);
    c.fptname->setText(record.rebatename);
    c.fptnum->setText(record.autonum);
}

void frmrebate::reload() {
    // The type rules hold for what the boxes show, even when the table could not be read.
    const auto rules = qScopeGuard([this] { PopTextBox(); });
    GridLayout();
    const std::vector<RebateRecord> records = m_table.all();
    // With an empty table the boxes keep their text, so the name of the last program deleted stays
    // visible. Otherwise they return to the first record, even after another one was saved.
    if (!records.empty()) {
        showRecord(records.front());
        GridFill(records);
    }
}

void frmrebate::Load() {
    reload();
}

void frmrebate::PopTextBox() {
    const RebateTypeRule* rule = RebateUnitTypes::find(c.cmbtype->text());
    if (!rule)
        return;
    applies(c.fpdopt(RebateBox::Seer), rule->seer);
    applies(c.fpdopt(RebateBox::Eer), rule->eer);
    applies(c.fpdopt(RebateBox::Hspf), rule->hspf);
    applies(c.fpdopt(RebateBox::Afue), rule->afue);
    applies(c.fpdopt(RebateBox::FanFurnacePercent), rule->perc);
    // A rule without a caption leaves the label as the previous type set it.
    if (!rule->hspfCaption.isEmpty())
        c.hspfLabel->setText(rule->hspfCaption);
}

void frmrebate::vsfdataClick(int row) {
    if (m_lock.isHeld())
        return;
    guardedStep(Module, QStringLiteral("vsfdata Click"), [this, row] {
        // The stored values may include ones the type does not use, so the rules follow, but only
        // when showPicked() returns true.
        if (NamedRowEditing::showPicked(*c.vsfdata(NamedRowEditorLayout::RowGrid), row, m_table,
                                        [this](const RebateRecord& record) { showRecord(record); }))
            PopTextBox();
    });
}

void frmrebate::cmbtypeClick() {
    if (m_lock.isHeld())
        return;
    PopTextBox();
}

void frmrebate::cmbtypeKeyDown() {
    // The text is remembered before the message and put back if it has changed by the time the
    // message closes.
    const QString kept = c.cmbtype->text();
    Dialogs::instance().message(QStringLiteral("Please use the dropdown list for your selection"));
    if (c.cmbtype->text() != kept)
        c.cmbtype->setText(kept);
}

void frmrebate::vbtutilityClick(int index) {
    if (m_lock.isHeld())
        return;
    guardedStep(Module, QStringLiteral("vbtutility Click"), [this, index] {
        // A true result means the index was one of the three shared buttons. Closing deletes the
        // window through the event loop, not inside close(), so this handler can still return
        // normally.
        if (NamedRowEditing::click(
                index, [this] { AddUpdate(); }, [this] { Delete(); }, [this] { close(); }))
            return;
        if (index == RebateEditorControls::ShowNote)
            showNote();
        else if (index == RebateEditorControls::NoteClose)
            c.FrameGM->setVisible(false);
    });
}

// Numbers are stored as plain text. The row id and autonum stay unset, because storedRow() finds
// the row by name.
RebateRecord frmrebate::boxRecord() const {
    RebateRecord record;
    record.rebatename = c.fptname->text();
    record.unitType = c.cmbtype->text();
    record.hspf = numbers::plainText(c.fpdopt(RebateBox::Hspf)->value());
    record.seer = numbers::plainText(c.fpdopt(RebateBox::Seer)->value());
    record.eer = numbers::plainText(c.fpdopt(RebateBox::Eer)->value());
    record.afue = numbers::plainText(c.fpdopt(RebateBox::Afue)->value());
    record.perc = numbers::plainText(c.fpdopt(RebateBox::FanFurnacePercent)->value());
    return record;
}

// A name not in the table gives no row. Changing the name in the box and saving therefore takes
// the add path instead of renaming the old program.
std::optional<qint64> frmrebate::storedRow() {
    const auto stored = m_table.find(c.fptname->text());
    return stored ? std::optional<qint64>(stored->rowId) : std::nullopt;
}

void frmrebate::AddUpdate() {
    if (NamedRowEditing::refusesEmptyName(c.fptname->text(), NameCaption))
        return;
    const RebateRecord record = boxRecord();
    // Stays empty for a unit type outside the list, and the table is given it that way.
    std::optional<QString> typeCode;
    if (const RebateTypeRule* rule = RebateUnitTypes::find(record.unitType))
        typeCode = rule->typeCode;
    // False means nothing was written, so there is neither a reload nor a signal.
    if (!NamedRowEditing::addOrUpdate(
            storedRow(), [&] { m_table.add(record, typeCode); },
            [&](qint64 rowId) { m_table.update(rowId, record, typeCode); }))
        return;
    reload();
    emit programsChanged();
}

void frmrebate::Delete() {
    // The window reloads whatever the outcome, but listeners are told only about a real removal.
    NamedRowEditing::remove(m_table, c.fptname->text(), NameCaption, [this](bool removed) {
        reload();
        if (removed)
            emit programsChanged();
    });
}

void frmrebate::showNote() {
    // Shown before loading, so the text for a missing file appears in the panel as well.
    c.FrameGM->setVisible(true);
    try {
        c.rtbGM->loadFile(m_notePath);
    } catch (const Error& error) {
        // Only a missing file is answered here; other errors go up to the guarded step in
        // vbtutilityClick().
        if (error.number() != ErrorNumber::FileNotFound)
            throw;
        c.rtbGM->setPlainText(
            QStringLiteral("The fan-efficiency note faneff.rtf is missing from the data folder."));
    }
}

} // namespace corvalith
