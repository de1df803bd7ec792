#pragma once

#include "SelectionFixture.h"
#include "engine/StageTables.h"

#include <QMap>
#include <functional>
#include <optional>

namespace corvalith {

using Builder = std::function<std::optional<QString>(engine::RatingValues&, engine::StageTables&)>;

// The stage tables a loader should leave: "NA", a record's rating points, or what a builder
// makes of the rating boxes the loader should leave.
struct StageExpectation {
    enum Kind { NotAvailable, RatingPoints, Built };
    Kind high = NotAvailable;
    Kind low = NotAvailable;
    Builder builder;
    // The rating points: table, model and coil of the record (data1.mdb's arihp, equipdata's
    // heatpumph for the high stage and heatpumpl for the low one).
    const char* file = "equipdata.mdb";
    const char* highTable = "heatpumph";
    QString model;
    QString coil;

    static StageExpectation built(Builder builder, Kind low = Built) {
        StageExpectation e;
        e.high = Built;
        e.low = low;
        e.builder = std::move(builder);
        return e;
    }
    static StageExpectation ratingPoints(const char* file, const char* table, QString model,
                                         QString coil, Kind low = NotAvailable) {
        StageExpectation e;
        e.high = RatingPoints;
        e.low = low;
        e.file = file;
        e.highTable = table;
        e.model = std::move(model);
        e.coil = std::move(coil);
        return e;
    }
};

inline engine::StageRatings stageFrom(const QMap<int, QString>& boxes, std::array<int, 6> b,
                                      bool pressed) {
    engine::StageRatings s;
    engine::BoxValue* values[] = {&s.capacity17, &s.capacity47, &s.kw17,
                                  &s.kw47,       &s.cop17,      &s.cop47};
    for (int i = 0; i < 6; ++i)
        *values[i] = engine::BoxValue(boxes.value(b[i]));
    s.copTogglePressed = pressed;
    return s;
}

// The 14 rating points of one kind ('c' capacity, 'p' power) of a record.
inline QStringList ratingPointsOf(SelectionFixture& f, const char* file, const char* table,
                                  const QString& model, const QString& coil, char kind) {
    Database db = DataFolderDatabases(f.world.dataFolder())
                      .open(QLatin1String(file), Database::Mode::ReadOnly);
    const Row record =
        db.firstRow(QStringLiteral("SELECT * FROM \"%1\" WHERE \"ODModel\" = ? AND \"IDModel\" = ?")
                        .arg(QLatin1String(table)),
                    {model, coil});
    QStringList points;
    for (int t = 2; t <= 67; t += 5)
        points << record.text(QString::number(t) + QLatin1Char(kind) + QStringLiteral("70"));
    return points;
}

// Compares the four tables of a system with the expectation; `boxes` are the rating boxes
// the loader should leave and the toggles their states.
inline void compareTables(SelectionFixture& f, SystemSlot system, const StageExpectation& e,
                          const QMap<int, QString>& boxes, bool highPressed, bool lowPressed) {
    engine::StageTables built;
    for (engine::StageTable* t :
         {&built.highCapacity, &built.highPower, &built.lowCapacity, &built.lowPower})
        t->cells.fill(QStringLiteral("NA"));
    if (e.builder) {
        engine::RatingValues r;
        r.low = stageFrom(boxes, {31, 35, 37, 39, 26, 45}, lowPressed);
        r.high = stageFrom(boxes, {40, 42, 43, 44, 46, 47}, highPressed);
        e.builder(r, built);
    }
    const engine::StageTables& t = f.tables(system);
    const auto expect = [&](StageExpectation::Kind kind, const engine::StageTable& actual,
                            const engine::StageTable& fromBuilder, const char* table, char point,
                            const char* what) {
        QStringList wanted = notAvailable();
        if (kind == StageExpectation::Built)
            wanted = cellsOf(fromBuilder);
        else if (kind == StageExpectation::RatingPoints)
            wanted = ratingPointsOf(f, e.file, table, e.model, e.coil, point);
        QVERIFY2(
            cellsOf(actual) == wanted,
            qPrintable(QStringLiteral("%1: %2 instead of %3")
                           .arg(QLatin1String(what), cellsOf(actual).join(' '), wanted.join(' '))));
    };
    expect(e.high, t.highCapacity, built.highCapacity, e.highTable, 'c', "high capacity");
    expect(e.high, t.highPower, built.highPower, e.highTable, 'p', "high power");
    expect(e.low, t.lowCapacity, built.lowCapacity, "heatpumpl", 'c', "low capacity");
    expect(e.low, t.lowPower, built.lowPower, "heatpumpl", 'p', "low power");
}

} // namespace corvalith
