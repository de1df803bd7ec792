// Every field of the system record, by the editor control that holds it (written out here from
// the record's definition, not taken from the program's map): each of the four systems keeps
// its own value of every field through a save, a switch away and a switch back.
#include "BodyFixture.h"

#include "core/Numbers.h"

#include <QtTest>
#include <vector>

using namespace corvalith;

namespace {

enum class Kind { Number, Currency, Combo, Check, HpRate, Option, Manual, Modulating };

struct FieldControl {
    int field;
    Kind kind;
    int index; // in its control array; unused for single controls
};

// The fields a screen save writes, and where the editor shows them.
const FieldControl Fields[] = {
    {3, Kind::Check, 0},      {4, Kind::Combo, 4},       {7, Kind::Combo, 7},
    {8, Kind::Combo, 8},      {9, Kind::Combo, 9},       {10, Kind::Combo, 10},
    {11, Kind::Combo, 11},    {12, Kind::Combo, 12},     {13, Kind::Combo, 13},
    {14, Kind::Combo, 14},    {15, Kind::Combo, 15},     {16, Kind::Combo, 16},
    {17, Kind::Combo, 17},    {18, Kind::Combo, 18},     {19, Kind::Combo, 19},
    {20, Kind::Combo, 20},    {21, Kind::Combo, 21},     {22, Kind::Combo, 22},
    {23, Kind::Combo, 23},    {24, Kind::Combo, 24},     {25, Kind::Combo, 25},
    {26, Kind::Number, 8},    {27, Kind::Number, 9},     {28, Kind::Number, 21},
    {29, Kind::Number, 22},   {30, Kind::Number, 23},    {31, Kind::Number, 25},
    {32, Kind::Number, 31},   {33, Kind::Number, 35},    {34, Kind::Number, 37},
    {35, Kind::Number, 39},   {36, Kind::Number, 40},    {37, Kind::Number, 42},
    {38, Kind::Number, 43},   {39, Kind::Number, 44},    {42, Kind::Option, 8},
    {43, Kind::Option, 9},    {44, Kind::Option, 10},    {45, Kind::Option, 11},
    {46, Kind::Option, 12},   {47, Kind::Option, 13},    {48, Kind::Currency, 15},
    {49, Kind::Currency, 17}, {50, Kind::Currency, 21},  {51, Kind::Currency, 22},
    {52, Kind::Currency, 23}, {53, Kind::Currency, 24},  {54, Kind::Currency, 25},
    {55, Kind::Currency, 26}, {57, Kind::Number, 0},     {59, Kind::Number, 26},
    {60, Kind::Number, 45},   {61, Kind::Number, 46},    {62, Kind::Number, 47},
    {63, Kind::Number, 41},   {64, Kind::Number, 1},     {68, Kind::Manual, 0},
    {69, Kind::HpRate, 0},    {70, Kind::Number, 4},     {71, Kind::Number, 5},
    {72, Kind::Number, 2},    {73, Kind::Number, 6},     {74, Kind::Combo, 2},
    {75, Kind::Combo, 3},     {76, Kind::Combo, 0},      {77, Kind::Combo, 1},
    {78, Kind::Number, 28},   {79, Kind::Modulating, 0},
};

// The outdoor and indoor data sources chosen for a system: one option of each group.
bool optionChosen(int option, int system) {
    const int outdoor[] = {8, 9, 12};
    const int indoor[] = {10, 11, 13};
    return option == outdoor[system % 3] || option == indoor[(system + 1) % 3];
}

// Writes system's value of every field into its control; gives the record text each stands for.
QMap<int, QString> write(MainWindowControls& c, int system) {
    QMap<int, QString> expected;
    // Options first: choosing one clears the others of its group.
    for (const FieldControl& f : Fields)
        if (f.kind == Kind::Option && optionChosen(f.index, system))
            c.optunit(f.index)->setValue(true);
    // The unit type and the fuel first: their handling sets boxes and lists. Then an electric
    // furnace's kW and a manual unit's SEER, which give other boxes their values: those boxes
    // are written after them, as a user would overwrite them.
    const auto rank = [](const FieldControl& f) {
        if (f.kind == Kind::Combo && (f.index == 8 || f.index == 7))
            return f.index == 8 ? 0 : 1;
        return f.kind == Kind::Number && (f.index == 0 || f.index == 23 || f.index == 25) ? 2 : 3;
    };
    std::vector<FieldControl> order;
    for (int pass = 0; pass <= 3; ++pass)
        for (const FieldControl& f : Fields)
            if (rank(f) == pass)
                order.push_back(f);
    for (const FieldControl& f : order) {
        const double number = 1000.0 * (system + 1) + f.field + 0.25;
        switch (f.kind) {
        case Kind::Number:
            c.fpdseer(f.index)->setValue(number);
            expected[f.field] = numbers::plainText(number);
            break;
        case Kind::Currency:
            c.fpccost(f.index)->setValue(number);
            expected[f.field] = numbers::plainText(number);
            break;
        case Kind::Combo: {
            ComboBox* combo = c.cmbfuel(f.index);
            const QString text = combo->style() == ComboBox::Style::PickOnly
                                     ? combo->itemText(system % combo->count())
                                     : QStringLiteral("S%1F%2").arg(system).arg(f.field);
            combo->setText(text);
            expected[f.field] = text;
            break;
        }
        case Kind::Check:
            c.chkari(f.index)->setValue(system % 2);
            expected[f.field] = QString::number(system % 2);
            break;
        case Kind::HpRate:
            c.chkHPKW->setValue((system + 1) % 2);
            expected[f.field] = QString::number((system + 1) % 2);
            break;
        case Kind::Option:
            expected[f.field] =
                optionChosen(f.index, system) ? QStringLiteral("True") : QStringLiteral("False");
            break;
        case Kind::Manual:
            c.cmbManual->setListIndex(system + 1);
            expected[f.field] = QString::number(system + 1);
            break;
        case Kind::Modulating:
            c.fpbMod->setValue(system % 2);
            expected[f.field] = QString::number(system % 2);
            break;
        }
    }
    return expected;
}

QString shown(const MainWindowControls& c, const FieldControl& f) {
    switch (f.kind) {
    case Kind::Number:
        return c.fpdseer(f.index)->text();
    case Kind::Currency:
        return c.fpccost(f.index)->text();
    case Kind::Combo:
        return c.cmbfuel(f.index)->text();
    case Kind::Check:
        return c.chkari(f.index)->text();
    case Kind::HpRate:
        return c.chkHPKW->text();
    case Kind::Option:
        return c.optunit(f.index)->text();
    case Kind::Manual:
        return QString::number(c.cmbManual->listIndex());
    case Kind::Modulating:
        return c.fpbMod->text();
    }
    return QString();
}

} // namespace

class RecordMapTest : public QObject {
    Q_OBJECT
private slots:
    void everyFieldOfEverySystemComesBack() {
        BodyFixture f;
        QVERIFY(f.load());
        auto& c = f.c();
        std::array<QMap<int, QString>, 4> expected;
        for (int system = 0; system <= 3; ++system) {
            c.optsys(system)->setValue(true);
            expected[system] = write(c, system);
        }
        // Leaving System III saves it; each system is then shown again from its record.
        for (int system : {0, 1, 2, 3}) {
            c.optsys(system)->setValue(true);
            for (const FieldControl& control : Fields) {
                const QString want = expected[system].value(control.field);
                const QByteArray where =
                    QStringLiteral("system %1, field %2").arg(system).arg(control.field).toUtf8();
                QVERIFY2(f.s().records.field(control.field, system) == want, where.constData());
                QVERIFY2(shown(c, control) == want, where.constData());
            }
        }
    }
};

QTEST_MAIN(RecordMapTest)
#include "tst_record_map.moc"
