/*
 * Types one recognisable system into the editor's controls and returns the record texts that a
 * save of it should give, so that stored records can be compared with what was entered. The work
 * is a single pass in which a control is set and its text goes into the map under its record field
 * number. The order of the pass matters, because setting some controls changes others. The pick
 * lists travel beside the fields, since they are saved apart from the chosen texts.
 */
#pragma once

#include "core/Numbers.h"
#include "form/MainWindowControls.h"
#include "form/SavedPickLists.h"
#include "form/SystemRecordLayout.h"
#include "form/SystemRecordTable.h"
#include "form/UnitOption.h"

#include <QMap>
#include <QStringList>

namespace corvalith {

// Distinct contents for every control of the system editor, one set per seed (0 to 3), and
// the record texts that they stand for. Fahrenheit shown.
struct EditorSample {
    QMap<int, QString> fields; // the 68 fields a screen save writes
    SavedPickLists lists;

    // The seed indexes fuels and types directly, so a value outside 0 to 3 reads past their four
    // entries.
    static EditorSample fill(MainWindowControls& c, int seed) {
        using L = SystemRecordLayout;
        EditorSample sample;
        auto& f = sample.fields;
        // Box index and field number are separate: box 23 is field 30. The expected text is made
        // from the value passed in, not read back from the box.
        const auto number = [&](int box, int field, double value) {
            c.fpdseer(box)->setValue(value);
            f[field] = numbers::plainText(value);
        };
        const auto combo = [&](int index, int field, const QString& text) {
            c.cmbfuel(index)->setText(text);
            f[field] = text;
        };
        const QString tag = QStringLiteral("S%1-").arg(seed);

        // Sources first: their handling may touch other boxes, which are written after them.
        const bool ari = seed % 2 == 1;
        (ari ? c.optunit(UnitOption::OutdoorAri) : c.optunit(UnitOption::OutdoorManual))
            ->setValue(true);
        (ari ? c.optunit(UnitOption::IndoorGama) : c.optunit(UnitOption::IndoorManual))
            ->setValue(true);
        // Reads back all source options after both choices, so the expected texts include the ones
        // that the choices switched off.
        for (int i = 0; i < L::SourceCount; ++i)
            f[L::SourceFields + i] = c.optunit(L::FirstSource + i)->text();

        static const char* fuels[] = {"Nat. Gas", "LP Gas", "Electric", "Fuel Oil"};
        static const char* types[] = {"Air Conditioner", "Air to Air Heat Pump",
                                      "Ground Loop Geothermal/Closed Loop",
                                      "Ground Water Geothermal/Open Loop"};
        // Three modes for four seeds: seed 3 wraps round to the mode of seed 0.
        static const char* modes[] = {"Operate Heat Pump Down to EBP",
                                      "Operate Heat Pump Down to TBP",
                                      "Set Manual Cutoff For Heat Pump"};
        combo(7, 7, QString::fromLatin1(fuels[seed]));
        combo(8, 8, QString::fromLatin1(types[seed]));
        combo(4, 4, QString::fromLatin1(modes[seed % 3]));

        // Picks the middle entry, so falling back to the first would show: seed 1 with "coil"
        // chooses "S1-coilB".
        const auto list = [&](int index, QStringList& saved, const QString& stem) {
            ComboBox* box = c.cmbfuel(index);
            box->clear();
            saved = {tag + stem + "A", tag + stem + "B", tag + stem + "C"};
            box->addItems(saved);
            combo(index, index, saved[1]);
        };
        list(10, sample.lists.outdoorMakers, "odmfg");
        list(9, sample.lists.outdoorModels, "odmodel");
        list(11, sample.lists.coils, "coil");
        list(15, sample.lists.indoorMakers, "idmfg");
        list(14, sample.lists.indoorModels, "idmodel");
        for (int n : {12, 13, 16})
            combo(n, n, seed % 2 ? QStringLiteral("1/3") : QStringLiteral("1/2"));
        // Seed 2 gives combo 17 the text "217".
        for (int n = 17; n <= 25; ++n)
            combo(n, n, QString::number(100 * seed + n));
        for (const BoxField& b : L::BlowerCombos)
            combo(b.box, b.field, QString::number(200 * seed + b.field));

        c.chkari(0)->setValue(seed % 2);
        f[3] = QString::number(seed % 2);
        // The opposite of chkari(0), so mixing up the two shows. It follows the unit type, whose
        // choice can tick this box.
        c.chkHPKW->setValue((seed + 1) % 2);
        f[69] = QString::number((seed + 1) % 2);
        // Seed 0 stands for no choice, position -1, which is recorded as the text "-1".
        c.cmbManual->setListIndex(seed == 0 ? -1 : seed * 3);
        f[68] = QString::number(seed == 0 ? -1 : seed * 3);
        c.fpbMod->setValue(seed % 2);
        f[79] = QString::number(seed % 2);

        // kW before BTU and SEER before EER, so that the derived values are overwritten here
        // as the user would overwrite them.
        const double base = 1000.0 * (seed + 1);
        number(23, 30, 10 + seed);
        number(0, 57, 5 + seed);
        number(25, 31, 13 + seed + 0.5);
        // The value carries its field number: seed 1 puts 2026.25 into field 26.
        number(8, 26, base + 26.25);
        number(21, 28, base + 28.25);
        number(22, 29, 80 + seed);
        number(1, 64, base * 12);
        // Eighths are exact in binary. Seed 0 runs from 1 to 1.875 and seed 1 starts at 2, so no
        // value repeats.
        for (int i = 0; i < 8; ++i)
            number(L::StageBoxes[i].box, L::StageBoxes[i].field, seed + 1 + i / 8.0);
        for (int i = 0; i < 4; ++i)
            number(L::CopBoxes[i].box, L::CopBoxes[i].field, 2 + seed + i / 4.0);
        for (const BoxField& b : L::ReferenceBoxes)
            number(b.box, b.field, base + b.field);
        number(28, 78, 7.5 + seed);
        number(9, 27, 20.5 + seed);
        number(41, 63, 30 + seed);
        // These are fpccost boxes, which number cannot reach, so the same expression is written
        // twice and must stay equal.
        for (int i = 0; i < 8; ++i) {
            const BoxField& b = L::CostBoxes[i];
            c.fpccost(b.box)->setValue(100 * seed + i + 0.5);
            f[b.field] = numbers::plainText(100 * seed + i + 0.5);
        }
        return sample;
    }
};

} // namespace corvalith
