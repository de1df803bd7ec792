#pragma once

#include "selection/OutdoorRow.h"

#include <QString>
#include <optional>

namespace corvalith {

class Row;
class RecordField;
struct MainWindowControls;
struct MainWindowState;

// Writes an outdoor record into the system editor: the row's steps for one member, and the
// pieces its closings share (rating points per bin, the low stage of a manufacturer heat
// pump). Tables are those of the current system code; toggles change state only.
class RecordSteps {
public:
    RecordSteps(MainWindowControls& controls, MainWindowState& state) : c(controls), s(state) {}

    void run(const OutdoorRow& row, OutdoorMember member, const Row& record);

    // The record's rating points 2 to 67 F into the high-stage tables, 17 and 47 F also into
    // the high-stage boxes.
    void highPerBin(const RecordField& record);
    // A heatpumpl row into the low stage, or none: a single-stage unit.
    void lowStage(const std::optional<Row>& heatpumpl);
    void lowTablesNotAvailable();

    // Box text from a record: "" empties the box, a text that is no number is error 380.
    void write(int box, const QString& text);
    void empty(int box);
    void setToggle(int toggle, bool pressed);
    // COP (or kW) box from the capacity and the kW (or COP) of its rating point, when that
    // divisor is above 0.
    void deriveCop(int copBox);
    void deriveKw(int kwBox);

private:
    void step(const RecordStep& step, const RecordField& record, const Row& row);
    void secondStage(const RecordStep& step, const RecordField& record);
    void blowerWatts(const RecordField& record, const Row& row);

    MainWindowControls& c;
    MainWindowState& s;
};

} // namespace corvalith
