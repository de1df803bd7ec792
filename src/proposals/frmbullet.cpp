/*
 * Builds the bullet dialog in code and turns its choices into one bullet format. Each click on an
 * option goes straight into m_format, while the on or off state and the starting number are read
 * from their controls when "Close" is clicked. Only then does the format reach the editor, so
 * leaving by the close box discards what the clicks had gathered.
 */
#include "proposals/frmbullet.h"

#include "platform/CommandButton.h"
#include "platform/NumberBox.h"
#include "platform/OptionButton.h"
#include "platform/OptionGroup.h"
#include "proposals/BulletBox.h"
#include "proposals/BulletOption.h"
#include "proposals/ProposalGlobals.h"
#include "richtext/editor/RichTextEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace corvalith {

namespace {
// Looked up by option index, so the order here must stay that of BulletOption, from Round to
// TurnOff.
const char* const Captions[] = {"Round Symbol",         "Diamond Symbol",    "Square Symbol",
                                "Hollow Square Symbol", "4 Diamonds Symbol", "Arrow Symbol",
                                "Check Symbol",         "Decimal",           "Uppercase Alpha",
                                "Lowercase Alpha",      "Uppercase Roman",   "Lowercase Roman",
                                "Turn Bullets On",      "Turn Bullets Off"};
} // namespace

frmbullet::frmbullet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmbullet"));
    setWindowTitle(QStringLiteral("Corvalith - Bullets"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Bullet Constants"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    // Two groups keep the choice of a style apart from the choice of on or off, so that one of
    // each can be set together.
    auto* styles = new OptionGroup(this);
    auto* turns = new OptionGroup(this);
    auto* styleBox = new QGroupBox(this);
    auto* grid = new QGridLayout(styleBox);
    for (int i = BulletOption::Round; i <= BulletOption::TurnOff; ++i) {
        auto* option = new OptionButton(QString::fromLatin1(Captions[i]), this);
        optbullet.add(i, option);
        const bool style = i < BulletFormat::StyleOptions;
        (style ? styles : turns)->add(option);
        // Symbols fill the first column and numbering styles the second. The remainder restarts
        // the row count, so the first numbering style stands beside the first symbol.
        if (style)
            grid->addWidget(option, i % BulletFormat::SymbolOptions,
                            i < BulletFormat::SymbolOptions ? 0 : 1);
    }
    layout->addWidget(styleBox);
    auto* turnRow = new QHBoxLayout;
    turnRow->addWidget(optbullet(BulletOption::TurnOn));
    turnRow->addWidget(optbullet(BulletOption::TurnOff));
    layout->addLayout(turnRow);

    auto* startRow = new QHBoxLayout;
    startRow->addWidget(new QLabel(QStringLiteral("Starting #"), this));
    auto* start = new NumberBox(this);
    start->setDecimals(0);
    // The upper limit is the largest value of the 16-bit start the format is given on closing.
    start->setRange(0, std::numeric_limits<std::int16_t>::max());
    // The box shows the start a fresh format has.
    start->setValue(m_format.start);
    fplbullet.add(BulletBox::Start, start);
    startRow->addWidget(start);
    startRow->addStretch();
    layout->addLayout(startRow);

    vbtbullets = new CommandButton(QStringLiteral("Close"), this);
    layout->addWidget(vbtbullets, 0, Qt::AlignRight);

    optbullet.connect(&OptionButton::clicked, [this](int index) { optbulletClick(index); });
    connect(vbtbullets, &CommandButton::clicked, this, &frmbullet::vbtbulletsClick);
}

// The dialog lives on the stack: exec() returns only once it is closed, and its choices go with
// it.
void frmbullet::showModal(QWidget* parent) {
    frmbullet dialog(parent);
    dialog.exec();
}

// Nothing is sent to the editor here; the format only remembers the choice until "Close".
void frmbullet::optbulletClick(int index) {
    m_format.choose(index);
}

void frmbullet::vbtbulletsClick() {
    // On is held as -1 and off as 0, so it is tested against 0 below and not against 1.
    m_format.on = optbullet(BulletOption::TurnOn)->value() ? -1 : 0;
    // The box takes 0 to 32767 only; a value from code out of that range is held to it.
    const double typed = fplbullet(BulletBox::Start)->value();
    // Clamping comes before the cast, since converting a double beyond the 16-bit range is
    // undefined. 40000 becomes 32767, and a fraction is cut off.
    m_format.start = std::int16_t(std::clamp(typed, 0.0, 32767.0));
    // With no bullet target set, the dialog still closes as accepted and the format goes nowhere.
    if (RichTextEditor* editor = ProposalGlobals::instance().bulletTarget())
        editor->setBullets(m_format.on != 0, m_format.kind != 0, m_format.start, m_format.style);
    accept();
}

} // namespace corvalith
