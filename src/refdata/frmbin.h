#pragma once

#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/NumberBox.h"
#include "platform/Panel.h"
#include "refdata/EditedRow.h"
#include "refdata/WeatherStationTable.h"

#include <QLabel>
#include <QWidget>

namespace corvalith {

class DataFolderDatabases;
struct FormContext;

// The weather bin editor: one station of bindata (state and city, its 30 bin hours, design
// temperatures and grains) shown, added, updated or deleted. Modeless. It reads the main
// window's station once, while it loads; a station added in a new state joins both state
// lists at once.
class frmbin : public QWidget {
    Q_OBJECT
public:
    // mainState and mainCity are the main window's station lists (StationCombo).
    frmbin(DataFolderDatabases& databases, ComboBox& mainState, const ComboBox& mainCity,
           QWidget* parent = nullptr);

    // mnubin: brings the open window forward with what it shows, else builds one over the
    // main window, loads it and shows it.
    static frmbin* Show(const FormContext& context);

    // The lists, then the main window's station.
    void Form_Load();
    // A state (BinStationList) was picked, or a city.
    void cmbunitClick(int index);
    // EditorButtons: add or update, delete, close.
    void vbtoptClick(int index);

    // The box of weather bin 1 to 30, and the caption of its band ("-35 to -30").
    static int binBox(int bin);
    static QString bandCaption(int bin);

    ControlArray<ComboBox> cmbunit;
    ControlArray<NumberBox> fpdseer;
    ControlArray<CommandButton> vbtopt;
    QLabel* lblTitle = nullptr;
    Panel* Frame1 = nullptr; // "Winter"
    Panel* Frame2 = nullptr; // "Summer"
    Panel* Frame3 = nullptr; // the bins

private:
    void build();
    void statePicked();
    void showStation();
    // Heating Hours and Cooling Hours of the 30 bin texts, "-35" first.
    void showTotals(const QStringList& binTexts);
    // The totals of the bins just saved from the boxes.
    void showSavedTotals();
    void save();
    void remove();
    bool refusesSave() const;
    ColumnTexts boxTexts() const;

    WeatherStationTable m_stations;
    ComboBox& m_mainState;
    const ComboBox& m_mainCity;
};

} // namespace corvalith
