#pragma once

// A data folder laid by the installer whose manufacturer tables hold a small set of units, the
// equipment editor built on it, and scripted dialogs.
#include "data/DataFolderDatabases.h"
#include "data/Database.h"
#include "data/Transaction.h"
#include "data/install/Installer.h"
#include "platform/testing/ScriptedDialogs.h"
#include "refdata/UnitBoxMap.h"
#include "refdata/frmunit.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace corvalith::test {

// A rating point's stored text: capacity or power of point k, distinct for every unit.
inline QString rating(int unit, bool power, int k) {
    return power ? QString::number(unit + k / 100.0 + 0.5, 'g', 15)
                 : QString::number(unit * 10 + k + 0.25, 'g', 15);
}

inline FieldValues ratings(int unit) {
    FieldValues values;
    for (int k = 0; k < 14; ++k) {
        const int t = UnitBoxMap::ratingTemperature(k);
        values.emplace_back(QStringLiteral("%1c70").arg(t), rating(unit, false, k));
        values.emplace_back(QStringLiteral("%1p70").arg(t), rating(unit, true, k));
    }
    return values;
}

inline FieldValues unitRow(const char* mfg, const char* od, const char* id, double seer,
                           QVariant fan, const char* watts, const char* cfm) {
    return {{"mfg", QString::fromUtf8(mfg)},
            {"ODModel", QString::fromUtf8(od)},
            {"IDModel", QString::fromUtf8(id)},
            {"SEER", seer},
            {"fan", fan},
            {"indoorfanwatts", QString::fromUtf8(watts)},
            {"estcfm", QString::fromUtf8(cfm)}};
}

inline FieldValues withRatings(FieldValues row, int unit) {
    for (auto& value : ratings(unit))
        row.push_back(std::move(value));
    return row;
}

// Furnace figures: the multi-speed three, or htgcfm and the fourteen variable-speed watts with
// the sizes from `lastSize` on left empty.
inline FieldValues furnaceRow(const char* mfg, const char* model, const char* type,
                              const char* afue, double low, QVariant high, bool variable,
                              double base, int lastSize = 7) {
    FieldValues row{{"mfg", QString::fromUtf8(mfg)},
                    {"model", QString::fromUtf8(model)},
                    {"type", QString::fromUtf8(type)},
                    {"afue", QString::fromUtf8(afue)},
                    {"1stage", low},
                    {"2stage", high},
                    {"modulate", 0},
                    {"fan", variable ? "v" : "m"}};
    if (!variable) {
        row.push_back({"htgcfm", base});
        row.push_back({"clgcfm", base + 40});
        row.push_back({"clgcont", base - 170});
        return row;
    }
    row.push_back({"htgcfm", base});
    const char* sizes[] = {"15", "20", "25", "30", "35", "40", "50"};
    for (int i = 0; i < lastSize; ++i) {
        row.push_back({QString::fromLatin1(sizes[i]) + "cfm", base + 100 * i + 1});
        row.push_back({QString::fromLatin1(sizes[i]) + "cont", base + 100 * i + 2});
    }
    return row;
}

// The named fields of the rows a query's WHERE picks, each as SQL quotes it (so 14.0 is a
// number stored as REAL, '14' a text, NULL no value), rows on lines in rowid order.
inline QString quoted(Database& db, const QString& table, const QStringList& fields,
                      const QString& where = "1", const QVariantList& parameters = {}) {
    QStringList columns;
    for (const QString& field : fields)
        columns << QStringLiteral("quote(\"%1\")").arg(field);
    QStringList lines;
    for (const Row& row : db.rows(QStringLiteral("SELECT %1 FROM \"%2\" WHERE %3 ORDER BY rowid")
                                      .arg(columns.join(" || '|' || "), table, where),
                                  parameters))
        lines << row.text(0);
    return lines.join('\n');
}

inline int rowCount(Database& db, const QString& table) {
    return int(db.firstRow(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table))
                   .value(0)
                   .toLongLong());
}

class UnitEditorFixture {
public:
    // With `small`, the manufacturer tables hold the units below instead of the samples.
    explicit UnitEditorFixture(bool small = true)
        : folder(root.filePath(QStringLiteral("data"))), databases(folder) {
        if (!Installer::install(folder))
            QTest::qFail("the data folder was not laid", __FILE__, __LINE__);
        if (small)
            fillSmall();
    }

    Database equipment() { return databases.open("equipdata.mdb", Database::Mode::ReadWrite); }
    Database furnaces() { return databases.open("furnace.mdb", Database::Mode::ReadWrite); }
    QString file(const QString& name) const { return folder + QLatin1Char('/') + name; }

    // Maker "Alder Air": split air conditioners AC-24 with two coils, package AC-30P (fan
    // empty), heat pumps HP-24 (single stage) and HP-36 (two stages), and furnaces of the three
    // fuels; "Birch Air" one air conditioner; "Birch Heat" a furnace model Alder Air has too.
    void fillSmall() {
        Database e = equipment();
        Transaction te(e);
        for (const char* table : {"aircond", "heatpumph", "heatpumpl"})
            e.deleteRows(QString::fromLatin1(table));
        e.addRow("aircond", unitRow("Alder Air", "AC-24", "CO-24", 14, "m", "410", "800"));
        e.addRow("aircond", unitRow("Alder Air", "AC-24", "CO-24V", 15.5, "v", "300", "120"));
        e.addRow("aircond", unitRow("Alder Air", "AC-30P", "", 13, "", "450", "1000"));
        e.addRow("aircond", unitRow("Birch Air", "BC-36", "BI-36", 16, "v", "290", "110"));
        e.addRow("heatpumph",
                 withRatings(unitRow("Alder Air", "HP-24", "HI-24", 15, "m", "380", "790"), 1));
        e.addRow("heatpumph",
                 withRatings(unitRow("Alder Air", "HP-36", "HI-36", 18, "v", "305", "125"), 2));
        e.addRow("heatpumpl",
                 withRatings(unitRow("Alder Air", "HP-36", "HI-36", 18, "v", "305", "125"), 3));
        e.execute("UPDATE heatpumph SET EER = '12.5', hspf = '9.1'");
        te.commit();

        Database f = furnaces();
        Transaction tf(f);
        f.deleteRows("furn");
        f.addRow("furn", furnaceRow("Alder Air", "GF-80", "Gas", "80", 48000, {}, false, 480));
        f.addRow("furn",
                 furnaceRow("Alder Air", "GF-96V", "Gas", "96", 50000, 76800, true, 260, 5));
        f.addRow("furn", furnaceRow("Alder Air", "OF-85", "Oil", "85", 85000, {}, false, 520));
        f.addRow("furn", furnaceRow("Alder Air", "EF-15", "Electric", "100", 10, 15, true, 280));
        f.addRow("furn", furnaceRow("Birch Heat", "GF-80", "Gas", "95", 60000, {}, false, 500));
        tf.commit();
    }

    // Rows of aircond, heatpumph, heatpumpl and furn.
    QList<int> counts() {
        Database e = equipment();
        Database f = furnaces();
        return {rowCount(e, "aircond"), rowCount(e, "heatpumph"), rowCount(e, "heatpumpl"),
                rowCount(f, "furn")};
    }

    // Every row of the four tables, every field as SQL quotes it.
    QString snapshot() {
        QStringList tables;
        Database e = equipment();
        Database f = furnaces();
        for (const char* table : {"aircond", "heatpumph", "heatpumpl"})
            tables << quoted(e, table, e.fieldNames(table));
        tables << quoted(f, "furn", f.fieldNames("furn"));
        return tables.join("\n--\n");
    }

    frmunit& window() {
        if (!m_window)
            m_window = std::make_unique<frmunit>(databases);
        return *m_window;
    }

    QTemporaryDir root;
    QString folder;
    DataFolderDatabases databases;
    ScriptedDialogs dialogs;

private:
    std::unique_ptr<frmunit> m_window;
};

} // namespace corvalith::test
