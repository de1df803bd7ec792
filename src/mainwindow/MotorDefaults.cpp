/*
 * Copies what the panel's boxes show into the first row of table fan or conv in motor.mdb, and
 * hides the panel on close. Both saves gather their values before they open the file, then leave
 * the edit to editFirstRow.
 */
#include "mainwindow/MotorDefaults.h"

#include "core/Numbers.h"
#include "data/DataFolderDatabases.h"
#include "form/FanCheck.h"
#include "form/MainWindowControls.h"
#include "form/SeerBox.h"

namespace corvalith {

namespace {
const QString MotorFile = QStringLiteral("motor.mdb");

// The motor tables fan and conv hold one row; a missing one is 3021 and nothing is stored.
void editFirstRow(Database& db, const QString& table, const FieldValues& values) {
    // The row is found by its lowest rowid, so the tables need no key field of their own, and the
    // edit below touches that one row even if the table holds more.
    const qlonglong id =
        db.firstRow(QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY rowid LIMIT 1").arg(table))
            .value(0)
            .toLongLong();
    db.editRows(table, values, QStringLiteral("rowid = ?"), {id});
}
} // namespace

MotorDefaults::MotorDefaults(MainWindowControls& controls, DataFolderDatabases& databases)
    : c(controls), m_databases(databases) {}

void MotorDefaults::SaveFanFlags() {
    FieldValues values;
    // MotorFileFields pairs each field name with its check box; any value other than 0 is stored
    // as 1.
    for (const auto& [field, box] : FanCheck::MotorFileFields)
        values.emplace_back(QString::fromLatin1(field), c.chkfan(box)->value() != 0 ? 1 : 0);
    auto db = m_databases.open(MotorFile, Database::Mode::ReadWrite);
    editFirstRow(db, QStringLiteral("fan"), values);
}

void MotorDefaults::SaveConventionalMotor() {
    const FieldValues values = {
        {QStringLiteral("volts"), numbers::plainText(c.fpdseer(SeerBox::MotorVolts)->value())},
        {QStringLiteral("eff"), numbers::plainText(c.fpdseer(SeerBox::MotorEfficiency)->value())},
        {QStringLiteral("Pf"), numbers::plainText(c.fpdseer(SeerBox::MotorPowerFactor)->value())}};
    auto db = m_databases.open(MotorFile, Database::Mode::ReadWrite);
    editFirstRow(db, QStringLiteral("conv"), values);
}

void MotorDefaults::Close() {
    c.Frame6->setVisible(false);
}

} // namespace corvalith
