#include "refdata/frmari1.h"

#include "core/Numbers.h"
#include "form/FormContext.h"
#include "platform/OptionGroup.h"
#include "platform/Twips.h"
#include "refdata/FurnaceBlower.h"
#include "shell/WindowRegistry.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace corvalith {

namespace {

constexpr int WindowWidth = 9600;  // twips
constexpr int WindowHeight = 7200; // twips
constexpr int ListWidth = 4800;    // twips
constexpr int NoteWidth = 3900;    // twips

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
    palette.setColor(QPalette::ButtonText, Qt::black);
    shown->widget()->setPalette(palette);
    shown->widget()->setAutoDefault(false);
    shown->setMinimumHeight(Twips::toPixels(495, Qt::Vertical));
    return shown;
}

} // namespace

frmari1::frmari1(const FormContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_lock(this), m_fill(c, context.databases, m_lock),
      m_commands(c, context, m_lock, [this] { done(QDialog::Accepted); }) {
    setObjectName(QStringLiteral("frmari1"));
    setWindowTitle(QStringLiteral("Corvalith - Database Conversion"));
    setModal(true);
    WindowRegistry::instance().add(QStringLiteral("frmari1"), this);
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
    const std::pair<int, const char*> types[] = {{0, "ARI/MFG Air Conditioners and Heat Pumps"},
                                                 {2, "GeoThermal"},
                                                 {3, "ARI Coils"},
                                                 {1, "GAMA/MFG Furnaces"}};
    for (const auto& [index, caption] : types) {
        auto* option = new OptionButton(QString::fromLatin1(caption), this);
        c.optdata.add(index, option);
        group->add(option);
        options->addWidget(option);
    }
    c.optdata(0)->setValue(true);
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
    c.listdata.add(1, makerList(this)); // the condenser makers, above
    c.listdata.add(0, makerList(this));
    lists->addWidget(c.listdata(1), 1);
    lists->addWidget(c.listdata(0), 1);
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
    for (int index = 0; index < 6; ++index) {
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
        {0, "Convert Databases", QColor(Qt::green)},
        {4, "Delete Databases", QColor(Qt::red)},
        {1, "Delete ALL Databases", QColor(Qt::red)},
        {5, "Close", QColor(Qt::cyan)}};
    for (const auto& [index, caption, colour] : commands) {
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
    c.optdata(0)->setValue(true);
    exec();
}

void frmari1::ShowGAMA() {
    c.optdata(1)->setValue(true);
    exec();
}

bool frmari1::GAMAIsVar(const QString& eae, const QString& ef) {
    return FurnaceBlower::isVariableSpeed(
        FurnaceBlower::share(numbers::converted(eae), numbers::converted(ef)));
}

void frmari1::optdataClick(int index) {
    if (m_lock.isHeld())
        return;
    m_fill.fillType(ConversionType(index));
}

void frmari1::listdataClick(int index) {
    if (m_lock.isHeld() || index != 1 || c.type() != ConversionType::Coils)
        return;
    m_fill.fillCoilMakers();
}

void frmari1::cmdoptClick(int index) {
    m_commands.cmdoptClick(index);
}

void frmari1::keyPressEvent(QKeyEvent* event) {
    // Esc is the Close button, refill included.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        c.cmdopt(5)->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmari1::closeEvent(QCloseEvent* event) {
    // The title bar's close unloads without the refill; never over a running command.
    if (m_lock.isHeld()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace corvalith
