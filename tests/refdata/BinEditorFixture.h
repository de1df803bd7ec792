#pragma once

#include "EditorFixture.h"
#include "platform/ComboBox.h"
#include "refdata/WeatherStationTable.h"
#include "refdata/frmbin.h"

#include <QComboBox>
#include <memory>

namespace corvalith {

// The weather bin editor on a fresh data folder, opened on a station of stand-ins for the main
// window's station lists.
struct BinEditorFixture {
    EditorFixture f;
    ComboBox mainState;
    ComboBox mainCity;
    std::unique_ptr<frmbin> window;

    frmbin& open(const QString& state, const QString& city) {
        mainState.setText(state);
        mainCity.setText(city);
        window = std::make_unique<frmbin>(f.databases, mainState, mainCity);
        window->Form_Load();
        return *window;
    }
    frmbin& w() { return *window; }

    // Picks an entry of list 0 (states) or 1 (cities) as the user does.
    void pick(int list, const QString& text) {
        ComboBox* combo = window->cmbunit(list);
        const int index = combo->items().indexOf(text);
        QVERIFY2(index >= 0, qPrintable(text));
        // What a pick in the popup does, even of the entry chosen already.
        combo->widget()->setCurrentIndex(index);
        emit combo->widget()->activated(index);
    }

    // The rows of a station in bindata.
    std::vector<Row> station(const QString& state, const QString& city) {
        return f.rows(QStringLiteral("wbin.mdb"),
                      QStringLiteral("SELECT * FROM bindata WHERE state = ? AND city = ?"),
                      {state, city});
    }
    // Every field of every row, with its storage type, in rowid order.
    QStringList table() {
        QStringList fields{QStringLiteral("rowid")};
        for (const QString& column : {QStringLiteral("state"), QStringLiteral("city")})
            fields << column;
        fields << WeatherStationTable::valueColumns();
        QStringList selected;
        for (const QString& field : fields)
            selected << QStringLiteral("typeof(\"%1\") || ':' || quote(\"%1\")").arg(field);
        QStringList lines;
        for (const Row& row : f.rows(QStringLiteral("wbin.mdb"),
                                     QStringLiteral("SELECT %1 FROM bindata ORDER BY rowid")
                                         .arg(selected.join(QStringLiteral(", "))))) {
            QStringList cells;
            for (int i = 0; i < row.fieldCount(); ++i)
                cells << row.text(i);
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }
    // The texts of the station's boxes, in the order of valueColumns().
    QStringList boxTexts() {
        QStringList texts;
        const QStringList& columns = WeatherStationTable::valueColumns();
        const int afterBins[] = {33, 30, 35, 36};
        for (int i = 0; i < columns.size(); ++i)
            texts << window->fpdseer(i < 30 ? frmbin::binBox(i + 1) : afterBins[i - 30])->text();
        return texts;
    }
    static QStringList rowTexts(const Row& row) {
        QStringList texts;
        for (const QString& column : WeatherStationTable::valueColumns())
            texts << row.text(column);
        return texts;
    }
};

} // namespace corvalith
