#include "selection/FurnaceRecordLoad.h"

#include "core/Numbers.h"
#include "form/BlowerData.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/OptButton.h"
#include "form/ProgramWrite.h"
#include "form/SeerBox.h"
#include "form/ShownSystem.h"
#include "form/SystemRecordField.h"
#include "selection/FailureReport.h"
#include "selection/FurnaceFigures.h"
#include "selection/FurnaceOutput.h"
#include "selection/RecordField.h"
#include "selection/RecordSteps.h"

namespace corvalith {

namespace {

constexpr int MotorTypeField = SystemRecordField::motType;

QString orZero(const QString& text) {
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

FurnaceRecordLoad::FurnaceRecordLoad(const FormContext& context, FailureReport& failures)
    : m_context(context), m_failures(failures), c(context.controls), s(context.state) {}

void FurnaceRecordLoad::run(Statements statements, const std::function<void()>& statement) {
    if (statements == Statements::GoOnAfterFailure)
        m_failures.step(statement);
    else
        statement();
}

void FurnaceRecordLoad::gama(const Row& record) {
    const RecordField f(record, "furn");
    RecordSteps boxes(c, s);
    c.fpbMod->setValue(numbers::toInteger(f.numberOrZero(QStringLiteral("modulate"))));
    boxes.write(SeerBox::Afue, f.read(QStringLiteral("afue"), FieldForm::Stored));
    FurnaceOutput::showBtu(c, f.numberOrZero(QStringLiteral("1stage")) * 1000);
    if (f.formatted(QStringLiteral("2stage")).isEmpty())
        boxes.empty(SeerBox::SecondStage);
    else
        boxes.write(SeerBox::SecondStage,
                    numbers::plainText(f.numberOrZero(QStringLiteral("2stage")) * 1000));
    boxes.write(SeerBox::GamaRef, f.read(QStringLiteral("reference"), FieldForm::Stored));
    boxes.write(SeerBox::Tier, FurnaceFigures::afueTier(f.numberOrZero(QStringLiteral("afue"))));

    const QString eae = orZero(f.formatted(QStringLiteral("eae")));
    const QString ef = orZero(f.formatted(QStringLiteral("ef")));
    const ProgramWrite byProgram(s, ProgramWrite::Reason::FanTypeChoice);
    m_context.main().vbtoptClick(FurnaceFigures::GAMAIsVar(eae, ef) ? OptButton::HighEfficiencyMotor
                                                                    : OptButton::ConventionalMotor);
}

void FurnaceRecordLoad::mfgFrame(const Row& record) {
    // Only the exact lower-case letter is a conventional motor.
    const bool conventional =
        RecordField(record, "furn").formatted(QStringLiteral("fan")) == QLatin1String("m");
    c.Frame10->setVisible(!conventional);
    c.Frame11->setVisible(conventional);
    s.records.setField(MotorTypeField, ShownSystem::of(c).column(),
                       conventional ? QStringLiteral("m") : QStringLiteral("v"));
}

void FurnaceRecordLoad::mfgOutputs(const Row& record, bool emptySecondStage) {
    const RecordField f(record, "furn");
    RecordSteps boxes(c, s);
    if (f.formatted(QStringLiteral("type")) == QLatin1String("Electric")) {
        boxes.write(SeerBox::FirstStageKw, f.formatted(QStringLiteral("1stage")));
        if (emptySecondStage) {
            boxes.write(SeerBox::SecondStage, QStringLiteral("0"));
            boxes.empty(SeerBox::SecondStage);
        }
        return;
    }
    boxes.write(SeerBox::FirstStage, f.formatted(QStringLiteral("1stage")));
    boxes.write(SeerBox::SecondStage, f.formatted(QStringLiteral("2stage")));
}

void FurnaceRecordLoad::mfg(const Row& record, Statements statements) {
    run(statements, [&] {
        RecordSteps(c, s).write(
            SeerBox::Afue,
            RecordField(record, "furn").read(QStringLiteral("afue"), FieldForm::Stored));
    });
    run(statements, [&] { mfgFrame(record); });
    run(statements, [&] { BlowerData(c).Fandata(record); });
    run(statements, [&] { mfgOutputs(record, false); });
}

void FurnaceRecordLoad::mfgForFuel(const Row& record) {
    const RecordField f(record, "furn");
    m_failures.step([&] {
        c.fpbMod->setValue(numbers::toInteger(f.numberOrZero(QStringLiteral("modulate"))));
    });
    m_failures.step([&] {
        RecordSteps(c, s).write(SeerBox::Afue, f.read(QStringLiteral("afue"), FieldForm::Stored));
    });
    m_failures.step([&] { mfgFrame(record); });
    m_failures.step([&] { mfgOutputs(record, true); });
    m_failures.step([&] { BlowerData(c).Fandata(record); });
}

void FurnaceRecordLoad::manual(const Row& record, Statements statements) {
    const RecordField f(record, "furn");
    RecordSteps boxes(c, s);
    run(statements,
        [&] { boxes.write(SeerBox::Afue, f.read(QStringLiteral("afue"), FieldForm::Stored)); });
    run(statements, [&] { FurnaceOutput::showBtu(c, f.numberOrZero(QStringLiteral("1stage"))); });
    run(statements, [&] {
        boxes.write(SeerBox::SecondStage,
                    numbers::plainText(f.numberOrZero(QStringLiteral("2stage"))));
    });
}

} // namespace corvalith
