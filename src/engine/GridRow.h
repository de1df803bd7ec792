#pragma once

#include <QString>
#include <array>

namespace corvalith::engine {

// One cell of a bin grid row: a number (double or single precision, shown in its plain text),
// a fixed text, the "Deg/Bin" pair, or nothing.
struct GridCell {
    enum class Kind : quint8 { Empty, Number, Single, Text, DegreesPerBin };
    Kind kind = Kind::Empty;
    double value = 0;  // Number, Single (the float's exact value), DegreesPerBin: degrees
    double second = 0; // DegreesPerBin: the bin temperature in the display unit
    QString text;      // Text

    static GridCell number(double v) { return {Kind::Number, v, 0, {}}; }
    static GridCell single(float v) { return {Kind::Single, double(v), 0, {}}; }
    static GridCell fixed(const QString& t) { return {Kind::Text, 0, 0, t}; }
    static GridCell degreesPerBin(double degrees, double temperature) {
        return {Kind::DegreesPerBin, degrees, temperature, {}};
    }

    // The cell's text as the grid shows it.
    QString toText() const;
};

// A row of a cooling (10 cells) or heating (14 cells) bin grid.
struct GridRow {
    std::array<GridCell, 14> cells;
    int count = 0;

    void append(GridCell cell) { cells[count++] = std::move(cell); }
    const GridCell& operator[](int column) const { return cells[column]; }
    QString cellText(int column) const { return cells[column].toText(); }
    // The cells joined by tab characters, as the grid's AddItem takes them.
    QString text() const;
};

} // namespace corvalith::engine
