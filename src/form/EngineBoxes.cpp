#include "form/EngineBoxes.h"

#include "form/MainWindowControls.h"
#include "form/SeerBox.h"
#include "form/StageToggle.h"

namespace corvalith {

namespace {

struct StageBoxes {
    int capacity17, capacity47, kw17, kw47, cop17, cop47, toggle;
};
constexpr StageBoxes LowStage{SeerBox::LowCapacity17, SeerBox::LowCapacity47, SeerBox::LowKw17,
                              SeerBox::LowKw47,       SeerBox::LowCop17,      SeerBox::LowCop47,
                              StageToggle::Low};
constexpr StageBoxes HighStage{SeerBox::HighCapacity17, SeerBox::HighCapacity47, SeerBox::HighKw17,
                               SeerBox::HighKw47,       SeerBox::HighCop17,      SeerBox::HighCop47,
                               StageToggle::High};
constexpr int ThermalBalanceBox = SeerBox::ThermalBalance;
constexpr int EconomicBalanceBox = SeerBox::EconomicBalance;

engine::StageRatings stageOf(const MainWindowControls& c, const StageBoxes& b) {
    engine::StageRatings stage;
    stage.capacity17 = EngineBoxes::read(c.fpdseer(b.capacity17));
    stage.capacity47 = EngineBoxes::read(c.fpdseer(b.capacity47));
    stage.kw17 = EngineBoxes::read(c.fpdseer(b.kw17));
    stage.kw47 = EngineBoxes::read(c.fpdseer(b.kw47));
    stage.cop17 = EngineBoxes::read(c.fpdseer(b.cop17));
    stage.cop47 = EngineBoxes::read(c.fpdseer(b.cop47));
    stage.copTogglePressed = c.vbthp(b.toggle)->isPressed();
    return stage;
}

void writeStage(const MainWindowControls& c, const StageBoxes& b,
                const engine::StageRatings& stage) {
    EngineBoxes::write(c.fpdseer(b.capacity17), stage.capacity17);
    EngineBoxes::write(c.fpdseer(b.capacity47), stage.capacity47);
    EngineBoxes::write(c.fpdseer(b.kw17), stage.kw17);
    EngineBoxes::write(c.fpdseer(b.kw47), stage.kw47);
    EngineBoxes::write(c.fpdseer(b.cop17), stage.cop17);
    EngineBoxes::write(c.fpdseer(b.cop47), stage.cop47);
}

} // namespace

engine::BoxValue EngineBoxes::read(const NumberBox* box) {
    engine::BoxValue value;
    value.text = box->text();
    value.value = box->value();
    return value;
}

void EngineBoxes::write(NumberBox* box, const engine::BoxValue& value) {
    if (value.isEmpty()) {
        if (!box->isEmpty())
            box->clear();
    } else if (box->isEmpty() || box->value() != value.value) {
        box->setValue(value.value);
    }
}

engine::RatingValues EngineBoxes::ratings(const MainWindowControls& c) {
    engine::RatingValues ratings;
    ratings.low = stageOf(c, LowStage);
    ratings.high = stageOf(c, HighStage);
    ratings.thermalBalancePoint = read(c.fpdseer(ThermalBalanceBox));
    ratings.economicBalancePoint = read(c.fpdseer(EconomicBalanceBox));
    return ratings;
}

void EngineBoxes::writeRatings(const MainWindowControls& c, const engine::RatingValues& ratings) {
    writeStage(c, LowStage, ratings.low);
    writeStage(c, HighStage, ratings.high);
    write(c.fpdseer(ThermalBalanceBox), ratings.thermalBalancePoint);
    write(c.fpdseer(EconomicBalanceBox), ratings.economicBalancePoint);
}

} // namespace corvalith
