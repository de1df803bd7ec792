#include "selection/RecordSteps.h"

#include "core/Numbers.h"
#include "data/Row.h"
#include "engine/StageTables.h"
#include "form/AriCheck.h"
#include "form/BlowerData.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SeerBox.h"
#include "form/StageToggle.h"
#include "platform/ControlErrors.h"
#include "selection/HeatPumpBoxes.h"
#include "selection/RecordField.h"

namespace corvalith {

namespace {

constexpr double KwFactor = 3.413;
const QString NotAvailable = QStringLiteral("NA");

// The rating point whose box is `box` in the named role.
const RatingPointBoxes& pointOf(int box, int RatingPointBoxes::*role) {
    static const RatingPointBoxes points[] = {LowStageBoxes.at17, LowStageBoxes.at47,
                                              HighStageBoxes.at17, HighStageBoxes.at47};
    for (const RatingPointBoxes& point : points)
        if (point.*role == box)
            return point;
    throw controlErrors::arrayElementMissing(box);
}

// Rows 8 to 21 stand for 2 to 67 F in steps of 5.
QString ratingField(int row, char kind) {
    return QString::number(5 * row - 38) + QLatin1Char(kind) + QStringLiteral("70");
}

void fillPerBin(const RecordField& record, engine::StageTable& capacity,
                engine::StageTable& power) {
    for (int row = engine::StageTable::FirstRow; row <= engine::StageTable::LastRow; ++row) {
        capacity[row] = record.formatted(ratingField(row, 'c'));
        power[row] = record.formatted(ratingField(row, 'p'));
    }
}

} // namespace

void RecordSteps::run(const OutdoorRow& row, OutdoorMember member, const Row& record) {
    const RecordField fields(record, row.table);
    for (const RecordStep& each : row.steps)
        if (each.members & member)
            step(each, fields, record);
}

void RecordSteps::step(const RecordStep& st, const RecordField& record, const Row& row) {
    switch (st.kind) {
    case StepKind::Field:
        write(st.box, record.read(QString::fromLatin1(st.field), st.form, st.factor));
        break;
    case StepKind::Empty:
        empty(st.box);
        break;
    case StepKind::Press:
    case StepKind::Release:
        setToggle(st.box, st.kind == StepKind::Press);
        break;
    case StepKind::Cop:
        deriveCop(st.box);
        break;
    case StepKind::Kw:
        deriveKw(st.box);
        break;
    case StepKind::LowTablesNA:
        lowTablesNotAvailable();
        break;
    case StepKind::BlowerWatts:
        blowerWatts(record, row);
        break;
    case StepKind::HighPerBin:
        highPerBin(record);
        break;
    case StepKind::SecondStage:
        secondStage(st, record);
        break;
    }
}

void RecordSteps::write(int box, const QString& text) {
    NumberBox* target = c.fpdseer(box);
    if (text.trimmed().isEmpty()) {
        target->clear();
        return;
    }
    if (!numbers::isNumeric(text))
        throw controlErrors::invalidPropertyValue(
            QStringLiteral("\"%1\" is not a number for fpdseer(%2)").arg(text).arg(box));
    target->setText(text);
}

void RecordSteps::empty(int box) {
    c.fpdseer(box)->clear();
}

void RecordSteps::setToggle(int toggle, bool pressed) {
    c.vbthp(toggle)->setPressed(pressed);
}

void RecordSteps::deriveCop(int copBox) {
    const RatingPointBoxes& point = pointOf(copBox, &RatingPointBoxes::cop);
    const double kw = c.fpdseer(point.kw)->value();
    if (kw > 0)
        write(copBox, numbers::plainText(c.fpdseer(point.capacity)->value() / (kw * KwFactor)));
}

void RecordSteps::deriveKw(int kwBox) {
    const RatingPointBoxes& point = pointOf(kwBox, &RatingPointBoxes::kw);
    const double cop = c.fpdseer(point.cop)->value();
    if (cop > 0)
        write(kwBox, numbers::plainText(c.fpdseer(point.capacity)->value() / (cop * KwFactor)));
}

void RecordSteps::lowTablesNotAvailable() {
    engine::StageTables& tables = s.stageTables(s.currentSystem);
    tables.lowCapacity.cells.fill(NotAvailable);
    tables.lowPower.cells.fill(NotAvailable);
}

void RecordSteps::highPerBin(const RecordField& record) {
    engine::StageTables& tables = s.stageTables(s.currentSystem);
    fillPerBin(record, tables.highCapacity, tables.highPower);
    write(SeerBox::HighCapacity17, record.formatted(QStringLiteral("17c70")));
    write(SeerBox::HighCapacity47, record.formatted(QStringLiteral("47c70")));
    write(SeerBox::HighKw17, record.formatted(QStringLiteral("17p70")));
    write(SeerBox::HighKw47, record.formatted(QStringLiteral("47p70")));
}

void RecordSteps::lowStage(const std::optional<Row>& heatpumpl) {
    if (!heatpumpl) {
        lowTablesNotAvailable();
        for (int box :
             {SeerBox::LowCapacity17, SeerBox::LowCapacity47, SeerBox::LowKw17, SeerBox::LowKw47})
            empty(box);
        setToggle(StageToggle::Low, true);
        return;
    }
    const RecordField record(*heatpumpl, "heatpumpl");
    engine::StageTables& tables = s.stageTables(s.currentSystem);
    fillPerBin(record, tables.lowCapacity, tables.lowPower);
    write(SeerBox::LowCapacity17, record.formatted(QStringLiteral("17c70")));
    write(SeerBox::LowCapacity47, record.formatted(QStringLiteral("47c70")));
    write(SeerBox::LowKw17, record.formatted(QStringLiteral("17p70")));
    write(SeerBox::LowKw47, record.formatted(QStringLiteral("47p70")));
    setToggle(StageToggle::Low, true);
    deriveCop(SeerBox::LowCop17);
    deriveCop(SeerBox::LowCop47);
}

// A geothermal unit's low stage: a value below 0.01 means it has none.
void RecordSteps::secondStage(const RecordStep& st, const RecordField& record) {
    const QString copField = QString::fromLatin1(st.field);
    const QString capacityField = QString::fromLatin1(st.secondField);
    const double copValue = record.number(copField);
    const double capacityValue = record.number(capacityField);
    if (copValue < 0.01 || capacityValue < 0.01) {
        for (int box :
             {SeerBox::LowCapacity17, SeerBox::LowCapacity47, SeerBox::LowKw17, SeerBox::LowKw47,
              SeerBox::LowCop17, SeerBox::LowCop47, SeerBox::LowGeoCapacity, SeerBox::LowGeoCop})
            empty(box);
        return;
    }
    const QString cop = record.read(copField, st.form);
    const QString capacity = record.read(capacityField, st.form);
    write(SeerBox::LowCop17, cop);
    write(SeerBox::LowCop47, cop);
    write(SeerBox::LowCapacity17, capacity);
    write(SeerBox::LowCapacity47, capacity);
    write(SeerBox::LowGeoCapacity, record.read(capacityField, FieldForm::Stored));
    write(SeerBox::LowGeoCop, record.read(copField, FieldForm::Stored));
}

void RecordSteps::blowerWatts(const RecordField& record, const Row& row) {
    if (c.chkari(AriCheck::ContinuousFanWatts)->value() != 0) {
        // The blower columns the watts come from must be there.
        record.formatted(QStringLiteral("fan"));
        record.formatted(QStringLiteral("indoorfanwatts"));
    }
    BlowerData(c).ARIFandata(row);
}

} // namespace corvalith
