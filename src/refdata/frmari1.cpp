/*
 * Builds the modal conversion dialog and passes its clicks on: option and list clicks to m_fill,
 * which loads the lists, and button clicks to m_commands. The constructor makes the controls,
 * connects them and does a first fill; ShowARI() or ShowGAMA() then picks an option and runs the
 * dialog until it closes. The dialog, m_fill and m_commands share the controls and one lock. While
 * the lock is held, option clicks, list clicks and the title bar's close are ignored.
 */
#include "refdata/frmari1.h"

#include "core/Numbers.h"
#include "form/FormContext.h"
#include "platform/OptionGroup.h"
#include "platform/Twips.h"
#include "refdata/ConversionButton.h"
#include "refdata/ConversionList.h"
#include "refdata/FurnaceBlower.h"
#include "shell/WindowRegistry.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>

namespace corvalith {

namespace {

// A twip is 1/1440 inch, so at 96 dots per inch the window is 640 by 480 pixels. List and note
// widths add up to 4800 + 3900 = 8700 twips, which leaves 900 for margins and spacing; widen one
// and the other or the window must follow.
constexpr int WindowWidth = 9600;  // twips
constexpr int WindowHeight = 7200; // twips
constexpr int ListWidth = 4800;    // twips
constexpr int NoteWidth = 3900;    // twips

// Both lists are made here and so behave alike: one column stretched over the fixed width, with
// several rows selectable at once.
Grid* makerList(QWidget* parent) {
    auto* list = new Grid(parent);
    list->setCols(1);
    list->setRowHidden(0, true); // names only, no caption
    list->setSelection(Grid::Selection::ManyRows);
    list->view()->horizontalHeader()->setStretchLastSection(true);
    list->setFixedWidth(Twips::toPixels(ListWidth));
    return list;
}

CommandButton* button(const QString& caption, const QColor& colour, QWidget* parent) {
    auto* shown = new CommandButton(caption, parent);
    QPalette palette = shown->widget()->palette();
    palette.setColor(QPalette::Button, colour);
    // The caption colour is set along with the background, so it stays readable whatever the
    // desktop theme uses for button text.
    palette.setColor(QPalette::ButtonText, Qt::black);
    shown->widget()->setPalette(palette);
    // Push buttons in a QDialog are auto-default, which lets Enter click one of them. Turned off,
    // Enter starts none of the commands, deletions included.
    shown->widget()->setAutoDefault(false);
    shown->setMinimumHeight(Twips::toPixels(495, Qt::Vertical));
    return shown;
}

} // namespace

// m_fill and m_commands receive the controls before build() has created them, so neither may touch
// a control in its own constructor. The callback lets m_commands end the dialog with Accepted.
frmari1::frmari1(const FormContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_lock(this), m_fill(c, context.databases, m_lock),
      m_commands(c, context, m_lock, [this] { done(QDialog::Accepted); }) {
    setObjectName(QStringLiteral("frmari1"));
    setWindowTitle(QStringLiteral("Corvalith - Database Conversion"));
    setModal(true);
    WindowRegistry::instance().add(QStringLiteral("frmari1"), this);
    // build() must come first, as the other two steps need its controls. Connecting only
    // afterwards means that choosing the first option inside build() cannot reach optdataClick().
    build();
    connectHandlers();
    // Form_Load: the type-0 lists, whichever option is chosen.
    m_fill.fillType(ConversionType::AirConditionersAndHeatPumps);
}

frmari1::~frmari1() = default;

void frmari1::build() {
    setFixedSize(Twips::toPixels(WindowWidth), Twips::toPixels(WindowHeight, Qt::Vertical));
    auto* page = new QVBoxLayout(this);

    auto* options = new QHBoxLayout;
    auto* group = new OptionGroup(this);
    const std::pair<ConversionType, const char*> types[] = {
        {ConversionType::AirConditionersAndHeatPumps, "ARI/MFG Air Conditioners and Heat Pumps"},
        {ConversionType::GeoThermal, "GeoThermal"},
        {ConversionType::Coils, "ARI Coils"},
        {ConversionType::Furnaces, "GAMA/MFG Furnaces"}};
    for (const auto& [type, caption] : types) {
        auto* option = new OptionButton(QString::fromLatin1(caption), this);
        // The array index is the number of the ConversionType, which optdataClick() casts back;
        // the order on screen comes from the table above alone.
        c.optdata.add(int(type), option);
        group->add(option);
        options->addWidget(option);
    }
    c.option(ConversionType::AirConditionersAndHeatPumps)->setValue(true);
    options->addStretch();
    page->addLayout(options);

    c.Label1 = new QLabel(QStringLiteral("Please select equipment to convert."), this);
    QFont large = c.Label1->font();
    large.setPointSize(14);
    large.setBold(true);
    c.Label1->setFont(large);
    c.Label1->setAlignment(Qt::AlignCenter);
    page->addWidget(c.Label1);

    auto* middle = new QHBoxLayout;
    auto* lists = new QVBoxLayout;
    c.listdata.add(ConversionList::Condensers, makerList(this)); // above
    c.listdata.add(ConversionList::Makers, makerList(this));
    // Equal stretch factors share the height evenly between the two lists.
    lists->addWidget(c.listdata(ConversionList::Condensers), 1);
    lists->addWidget(c.listdata(ConversionList::Makers), 1);
    middle->addLayout(lists);

    auto* notes = new QVBoxLayout;
    const char* texts[] = {
        "This form is used to import data from the main ARI database into the working "
        "database. Keeping this working database smaller speeds the operation of the program.",
        "To import data:",
        "1. Click on the type of data you     wish to import.",
        "2. For each manufacturer you      need, click the name, then         click 'Convert "
        "Databases'",
        "To remove a manufacturer, click their name and then click 'Delete Databases'",
        "To remove all manufacturers, click the 'Delete ALL Databases' button."};
    // The position in texts is also the index in Label2. Only the introduction, index 0, gets
    // extra space below it, to set it apart from the steps.
    for (int index = 0; index < int(std::size(texts)); ++index) {
        auto* note = new QLabel(QString::fromLatin1(texts[index]), this);
        note->setTextFormat(Qt::PlainText);
        note->setWordWrap(true);
        note->setFixedWidth(Twips::toPixels(NoteWidth));
        c.Label2.add(index, note);
        notes->addWidget(note);
        if (index == 0)
            notes->addSpacing(Twips::toPixels(240, Qt::Vertical));
    }
    notes->addStretch();
    middle->addLayout(notes);
    page->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    const std::tuple<int, const char*, QColor> commands[] = {
        {ConversionButton::Convert, "Convert Databases", QColor(Qt::green)},
        {ConversionButton::Delete, "Delete Databases", QColor(Qt::red)},
        {ConversionButton::DeleteAll, "Delete ALL Databases", QColor(Qt::red)},
        {ConversionButton::Close, "Close", QColor(Qt::cyan)}};
    for (const auto& [index, caption, colour] : commands) {
        // The ConversionButton value becomes the array index, and cmdoptClick() receives it on a
        // click; the table's order sets only the places from left to right.
        c.cmdopt.add(index, button(QString::fromLatin1(caption), colour, this));
        buttons->addWidget(c.cmdopt(index));
    }
    page->addLayout(buttons);
}

void frmari1::connectHandlers() {
    c.optdata.connect(&OptionButton::clicked, [this](int index) { optdataClick(index); });
    c.listdata.connect(&Grid::clicked, [this](int index) { listdataClick(index); });
    c.cmdopt.connect(&CommandButton::clicked, [this](int index) { cmdoptClick(index); });
}

void frmari1::ShowARI() {
    c.option(ConversionType::AirConditionersAndHeatPumps)->setValue(true);
    // exec() returns only when the dialog has closed, so the option has to be chosen before it.
    exec();
}

void frmari1::ShowGAMA() {
    c.option(ConversionType::Furnaces)->setValue(true);
    exec();
}

bool frmari1::GAMAIsVar(const QString& eae, const QString& ef) {
    // Works from the two texts alone, with no use of the dialog's lists or options: both become
    // numbers, share() combines them and isVariableSpeed() judges the result.
    return FurnaceBlower::isVariableSpeed(
        FurnaceBlower::share(numbers::converted(eae), numbers::converted(ef)));
}

void frmari1::optdataClick(int index) {
    // A click that arrives while the lock is held is dropped, not queued, so the lists stay as
    // they are.
    if (m_lock.isHeld())
        return;
    m_fill.fillType(ConversionType(index));
}

void frmari1::listdataClick(int index) {
    // Only a click in the upper list with the coils option chosen goes further, since the coil
    // makers are then filled anew. A click in the lower list merely selects.
    if (m_lock.isHeld() || index != ConversionList::Condensers || c.type() != ConversionType::Coils)
        return;
    m_fill.fillCoilMakers();
}

void frmari1::cmdoptClick(int index) {
    // The lock is not tested here; m_commands was given it in the constructor and receives every
    // click.
    m_commands.cmdoptClick(index);
}

void frmari1::keyPressEvent(QKeyEvent* event) {
    // Esc is the Close button, refill included.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog's own answer to Esc is reject(), which would close the dialog without running
        // the Close command.
        c.cmdopt(ConversionButton::Close)->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmari1::closeEvent(QCloseEvent* event) {
    // The title bar's close unloads without the refill; never over a running command.
    if (m_lock.isHeld()) {
        // An ignored close event keeps the window open, and the user can close it again once the
        // lock is free.
        event->ignore();
        return;
    }
    // The base class ends the dialog through reject(), so exec() returns Rejected here, not the
    // Accepted of the callback; ShowARI() and ShowGAMA() use neither.
    QDialog::closeEvent(event);
}

} // namespace corvalith
