/*
 * Edits one weather station at a time: two lists name its state and city, and the number boxes
 * hold its figures. A pick leads to showStation(), which reads the row through m_stations and puts
 * its texts into the boxes; a save runs the other way, through refusesSave(), a search for the row
 * and then an add or an update. Both directions find a column's box through valueBox(), so a
 * figure goes back to the column it came from. Show() calls Form_Load() between building and
 * showing the window, because the constructor only builds and connects the controls and reads no
 * station.
 */
#include "refdata/frmbin.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/StationCombo.h"
#include "platform/Dialogs.h"
#include "refdata/BinHourTotals.h"
#include "refdata/BinStationList.h"
#include "refdata/EditorButtons.h"
#include "refdata/PickList.h"
#include "refdata/ShowStoredValue.h"
#include "refdata/StationBox.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace corvalith {

namespace {
// Show() looks for the open window under this text, while the constructor registers it under its
// object name. The two must stay equal, or the lookup would miss an open window and build a second
// one.
const QString Module = QStringLiteral("frmbin");
const QString SaveCaption = QStringLiteral("Add / Update Record");
const QString SaveTitle = QStringLiteral("Add/Update records");
constexpr int Bins = 30;
constexpr double HoursOfAYear = 8760;

using enum BinStationList::Index;

// The box of WeatherStationTable::valueColumns()'s column at the position.
int valueBox(int position) {
    // The order must follow the columns that come after the 30 bins in valueColumns(). Position 0
    // gives the box of bin 1, 29 that of bin 30, 30 gives Winter and 33 gives Grains50; a position
    // of 34 would read past the array, so a new column needs an entry here.
    static const int afterBins[] = {StationBox::Winter, StationBox::Summer, StationBox::Grains55,
                                    StationBox::Grains50};
    return position < Bins ? frmbin::binBox(position + 1) : afterBins[position - Bins];
}

void refuse(const QString& text) {
    Dialogs::instance().message(text, MessageButtons::Ok, MessageIcon::Warning, SaveTitle);
}

// Every answer but Yes counts as a no, so a caller goes ahead on an explicit Yes alone.
bool confirmed(const QString& text, const QString& title) {
    return Dialogs::instance().message(text, MessageButtons::YesNo, MessageIcon::Question, title) ==
           MessageAnswer::Yes;
}
} // namespace

// Both main window lists are kept as references and must outlive this window; save() may still
// write to the state list long after loading. The handlers are connected after build(), so nothing
// the controls raise while they are being set up can reach them.
frmbin::frmbin(DataFolderDatabases& databases, ComboBox& mainState, const ComboBox& mainCity,
               QWidget* parent)
    : QWidget(parent, Qt::Window), m_stations(databases), m_mainState(mainState),
      m_mainCity(mainCity) {
    setObjectName(QStringLiteral("frmbin"));
    setWindowTitle(QStringLiteral("Corvalith - Weather Bin Data"));
    build();
    cmbunit.connect(&ComboBox::clicked, [this](int index) { cmbunitClick(index); });
    vbtopt.connect(&CommandButton::clicked, [this](int index) { vbtoptClick(index); });
    WindowRegistry::instance().add(objectName(), this);
}

frmbin* frmbin::Show(const FormContext& context) {
    auto* open = qobject_cast<frmbin*>(WindowRegistry::instance().window(Module));
    // A window closed a moment ago may wait for its deletion; it is not open any more.
    if (open && open->isVisible()) {
        // Only the minimized bit is cleared, so a window that was maximized before it was
        // minimized comes back maximized.
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    // These are the main window's own list numbers (StationCombo); the plain State and City
    // elsewhere in this code are BinStationList's and number the lists of this window.
    auto* window = new frmbin(context.databases, *context.controls.cmbbindata(StationCombo::State),
                              *context.controls.cmbbindata(StationCombo::City),
                              context.form ? context.form->window() : nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Form_Load();
    window->show();
    return window;
}

// The boxes of the bins lie in three separate runs of numbers, so one offset can't serve them all:
// bins 1 to 14 start at ColdBinsFrom, 15 to 26 at MildBinsFrom and 27 to 30 at HotBinsFrom. Bin 15
// gives MildBinsFrom + 0 and bin 30 gives HotBinsFrom + 3. The bin is not checked against 1 to 30.
int frmbin::binBox(int bin) {
    if (bin <= 14)
        return StationBox::ColdBinsFrom + bin - 1;
    if (bin <= 26)
        return StationBox::MildBinsFrom + bin - 15;
    return StationBox::HotBinsFrom + bin - 27;
}

QString frmbin::bandCaption(int bin) {
    // Bands are 5 degrees wide and bin 1 starts at -35: bin 8 gives 5 * 8 - 40 = 0, so "0 to 5",
    // and bin 30 gives "110 to 115".
    const int lower = 5 * bin - 40;
    return QStringLiteral("%1 to %2").arg(lower).arg(lower + 5);
}

void frmbin::build() {
    auto* layout = new QVBoxLayout(this);
    lblTitle = new QLabel(QStringLiteral("Weather Bin Data"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblTitle);

    auto* station = new QGridLayout;
    const std::pair<int, const char*> lists[] = {{State, "State"}, {City, "City"}};
    int col = 0;
    for (const auto& [index, caption] : lists) {
        auto* list = new ComboBox(ComboBox::Style::Editable);
        list->setSorted(true);
        cmbunit.add(index, list);
        station->addWidget(new QLabel(QString::fromLatin1(caption)), 0, col);
        station->addWidget(list, 0, col + 1);
        station->setColumnStretch(col + 1, 1);
        col += 2;
    }
    layout->addLayout(station);

    Frame3 = new Panel;
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* bins = new QGridLayout(Frame3);
    for (int half = 0; half < 2; ++half) {
        bins->addWidget(new QLabel(QStringLiteral("Temp.")), 0, 3 * half);
        bins->addWidget(new QLabel(QStringLiteral("Avg. Hours")), 0, 3 * half + 1);
    }
    bins->setColumnMinimumWidth(2, 16);
    // Fifteen bins go to each half, below the headings in row 0. Bin 16 is the first of the right
    // half: row 16 - 15 = 1, columns 3 and 4, with column 2 left as the gap.
    for (int bin = 1; bin <= Bins; ++bin) {
        const int half = bin <= 15 ? 0 : 1;
        const int row = bin - 15 * half;
        auto* box = new NumberBox;
        box->setRange(0, HoursOfAYear);
        fpdseer.add(binBox(bin), box);
        bins->addWidget(new QLabel(bandCaption(bin)), row, 3 * half);
        bins->addWidget(box, row, 3 * half + 1);
    }

    const auto box = [this](QGridLayout* grid, int row, int index, const QString& caption) {
        auto* shown = new NumberBox;
        fpdseer.add(index, shown);
        grid->addWidget(new QLabel(caption), row, 0);
        grid->addWidget(shown, row, 1);
    };
    Frame1 = new Panel(QStringLiteral("Winter"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setStyleSheet(QStringLiteral("QGroupBox::title { color: red; }"));
    auto* winter = new QGridLayout(Frame1);
    box(winter, 0, StationBox::HeatingHours, QStringLiteral("Heating Hours"));
    box(winter, 1, StationBox::Winter, QStringLiteral("97 1/2% Design db"));
    Frame2 = new Panel(QStringLiteral("Summer"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setStyleSheet(QStringLiteral("QGroupBox::title { color: blue; }"));
    auto* summer = new QGridLayout(Frame2);
    box(summer, 0, StationBox::CoolingHours, QStringLiteral("Cooling Hours"));
    box(summer, 1, StationBox::Summer, QStringLiteral("2 1/2% Design db"));
    box(summer, 2, StationBox::Grains55, QStringLiteral("Grains diff 55% RH"));
    box(summer, 3, StationBox::Grains50, QStringLiteral("Grains diff 50% RH"));
    fpdseer(StationBox::HeatingHours)->setDecimals(0);
    fpdseer(StationBox::CoolingHours)->setDecimals(0);
    // Starting at 0 instead of empty lets refusesSave() accept the bands the user leaves alone
    // when typing a station before one has been shown.
    for (int index : fpdseer.indexes())
        fpdseer(index)->setValue(0);

    auto* side = new QVBoxLayout;
    side->addWidget(Frame1);
    side->addWidget(Frame2);
    side->addStretch(1);
    EditorButtons::addTo(vbtopt, *side, SaveCaption);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Frame3, 3);
    middle->addLayout(side, 2);
    layout->addLayout(middle, 1);
}

void frmbin::Form_Load() {
    guardedStep(Module, QStringLiteral("Form Load"), [this] {
        PickList::fill(*cmbunit(State), m_stations.states());
        PickList::fill(*cmbunit(City), m_stations.cities(cmbunit(State)->text()));
        // The order matters: statePicked() refills the city list from the state's text, so the
        // main window's city is set only after it, and showStation() then reads the pair.
        cmbunit(State)->setText(m_mainState.text());
        statePicked();
        cmbunit(City)->setText(m_mainCity.text());
        showStation();
    });
}

void frmbin::cmbunitClick(int index) {
    guardedStep(Module, QStringLiteral("cmbunit Click"), [this, index] {
        if (index == State)
            statePicked();
        else if (index == City)
            showStation();
    });
}

void frmbin::vbtoptClick(int index) {
    EditorButtons{Module, SaveCaption, [this] { save(); }, [this] { remove(); },
                  [this] { close(); }}
        .click(index);
}

void frmbin::statePicked() {
    PickList::fill(*cmbunit(City), m_stations.cities(cmbunit(State)->text()));
    showStation();
}

// When no station matches the two texts, the boxes keep what they hold. Figures can therefore stay
// on screen while a new city name is typed, and be saved under it.
void frmbin::showStation() {
    const std::optional<Row> row =
        m_stations.station(cmbunit(State)->text(), cmbunit(City)->text());
    if (!row)
        return;
    QStringList binTexts;
    for (const QString& column : WeatherStationTable::binColumns())
        binTexts.append(row->text(column));
    // The totals come from the row's own texts, because the boxes still hold the former figures at
    // this point. They are worked out from the bins at each showing and have no place in
    // valueBox(), so boxTexts() never stores them.
    showTotals(binTexts);
    const QStringList& columns = WeatherStationTable::valueColumns();
    for (int position = 0; position < columns.size(); ++position)
        showStoredValue(*fpdseer(valueBox(position)), row->text(columns[position]));
}

void frmbin::showTotals(const QStringList& binTexts) {
    const BinHourTotals totals = BinHourTotals::of(binTexts);
    fpdseer(StationBox::HeatingHours)->setValue(totals.heating);
    fpdseer(StationBox::CoolingHours)->setValue(totals.cooling);
}

void frmbin::showSavedTotals() {
    QStringList binTexts;
    for (int bin = 1; bin <= Bins; ++bin)
        binTexts.append(fpdseer(binBox(bin))->text());
    showTotals(binTexts);
}

// Returns true when the save must stop, after telling or asking the user. The names are checked
// first, then the bands from the coldest up, and the first one that is missing ends the check, so
// one message appears at a time.
bool frmbin::refusesSave() const {
    if (cmbunit(State)->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("Please type or pick the state of the station before saving."));
        return true;
    }
    if (cmbunit(City)->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("Please type or pick the city of the station before saving."));
        return true;
    }
    double hours = 0;
    for (int bin = 1; bin <= Bins; ++bin) {
        const NumberBox* box = fpdseer(binBox(bin));
        // The main window reads every bin as a whole number: one left empty would make every
        // later calculation at the station fail.
        if (box->isEmpty()) {
            refuse(QStringLiteral("Please type the hours of the band %1 before saving (0 when "
                                  "the station has none in it).")
                       .arg(bandCaption(bin)));
            return true;
        }
        hours += box->value();
    }
    // The tolerance absorbs rounding when fractional hours are added. Thirty bins of 292 make 8760
    // and pass without a question; 8759.5 asks. A Yes turns into false here, which lets save() go
    // on.
    if (std::fabs(hours - HoursOfAYear) > 1e-6)
        return !confirmed(QStringLiteral("The 30 bins add up to %1 hours, not the 8760 hours of a "
                                         "year. Save this station anyway?")
                              .arg(numbers::plainText(hours)),
                          SaveTitle);
    return false;
}

ColumnTexts frmbin::boxTexts() const {
    ColumnTexts texts;
    const QStringList& columns = WeatherStationTable::valueColumns();
    for (int position = 0; position < columns.size(); ++position)
        texts.emplace_back(columns[position], fpdseer(valueBox(position))->text());
    return texts;
}

void frmbin::save() {
    if (refusesSave())
        return;
    const QString state = cmbunit(State)->text();
    const QString city = cmbunit(City)->text();
    // The row is looked up again from the texts on screen, since they may have been typed over
    // after the last station was shown. No row means a new station, which is added without a
    // question; an existing one needs a Yes before it is overwritten.
    const std::optional<qint64> rowId = m_stations.find(state, city);
    if (!rowId) {
        m_stations.add(state, city, boxTexts());
        showSavedTotals();
        // A new state is offered at once, here and in the main window, whose list the program
        // otherwise fills only at its start; neither list's choice moves.
        if (!cmbunit(State)->items().contains(state))
            cmbunit(State)->addItem(state);
        // This is a copy of the main window's list, so the addition shows there only once
        // setItems() hands the sorted copy back.
        QStringList mainStates = m_mainState.items();
        if (!mainStates.contains(state)) {
            mainStates.append(state);
            // In the order the main window lists them, the database's order of texts.
            std::sort(mainStates.begin(), mainStates.end());
            m_mainState.setItems(mainStates);
        }
        return;
    }
    if (!confirmed(QStringLiteral("Do you wish to update existing city?"), SaveTitle))
        return;
    m_stations.update(*rowId, boxTexts());
    // The totals are those of the station as stored now, not as it was shown.
    showSavedTotals();
}

// The row is looked up before the question, and a Yes with no row found changes nothing.
void frmbin::remove() {
    const std::optional<qint64> rowId =
        m_stations.find(cmbunit(State)->text(), cmbunit(City)->text());
    // The question comes whether or not the station is there.
    if (confirmed(QStringLiteral("Do you wish to delete the current city?"),
                  QStringLiteral("Delete City")) &&
        rowId)
        m_stations.remove(*rowId);
}

} // namespace corvalith
