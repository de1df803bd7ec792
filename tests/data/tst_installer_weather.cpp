// The weather bins of a freshly laid data folder: the sample CSV cell by cell, and hours that sit
// in the band of their temperature (the degree-hours of the published stations).
#include "data/Database.h"
#include "data/install/Installer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace corvalith;

namespace {

QList<QStringList> csvLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QStringList> lines;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line :
         text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts))
        lines.append(line.split(QLatin1Char(',')));
    return lines;
}

struct DegreeHours {
    double heating = 0; // base 65 °F, in degree-days (degree-hours / 24)
    double cooling = 0; // above 70 °F, in degree-hours
};

// Every band's hours taken at the band's midpoint, lower bound + 2.5 °F.
DegreeHours degreeHoursOf(const Row& station) {
    DegreeHours d;
    for (int lower = -35; lower <= 110; lower += 5) {
        const double hours = station.number(QString::number(lower));
        const double midpoint = lower + 2.5;
        d.heating += hours * std::max(0.0, 65 - midpoint) / 24;
        d.cooling += hours * std::max(0.0, midpoint - 70);
    }
    return d;
}

} // namespace

class TestInstallerWeather : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_folder;

    Database bins() {
        return Database::open(QDir(m_folder).filePath(QStringLiteral("wbin.mdb")),
                              Database::Mode::ReadOnly);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_root.isValid());
        m_folder = m_root.filePath(QStringLiteral("data"));
        QVERIFY(Installer::install(m_folder));
    }

    // Row by row in the file's order, every cell as the CSV writes it; the two grains columns,
    // which the stations do not carry, stay empty.
    void laidRowsAreTheCsvRows() {
        const QList<QStringList> csv = csvLines(QStringLiteral(CORVALITH_WEATHER_CSV));
        QCOMPARE(csv.size(), 238);
        const QStringList header = csv.front();
        QCOMPARE(header.size(), 34);
        const std::vector<Row> laid = bins().rows(QStringLiteral("SELECT * FROM bindata ORDER BY "
                                                                 "rowid"));
        QCOMPARE(int(laid.size()), csv.size() - 1);
        for (int r = 1; r < csv.size(); ++r) {
            const QStringList& cells = csv[r];
            QCOMPARE(cells.size(), header.size());
            const Row& row = laid[size_t(r - 1)];
            for (int col = 0; col < header.size(); ++col)
                QVERIFY2(row.text(header[col]) == cells[col],
                         qPrintable(QStringLiteral("line %1 column %2: laid \"%3\", CSV \"%4\"")
                                        .arg(r + 1)
                                        .arg(header[col], row.text(header[col]), cells[col])));
            QVERIFY(row.isNull(QStringLiteral("grains55")));
            QVERIFY(row.isNull(QStringLiteral("grains50")));
        }
    }

    void degreeHours_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("city");
        QTest::addColumn<double>("heating");
        QTest::addColumn<double>("cooling");
        QTest::newRow("Columbus, OH") << "OH"
                                      << "Columbus" << 5723.0 << 12942.0;
        QTest::newRow("Boston, MA") << "MA"
                                    << "Boston" << 5998.0 << 9155.0;
        QTest::newRow("Minneapolis, MN") << "MN"
                                         << "Minneapolis" << 8069.0 << 10765.0;
    }
    // Hours put a band too warm (or too cold) move both figures by hundreds.
    void degreeHours() {
        QFETCH(QString, state);
        QFETCH(QString, city);
        QFETCH(double, heating);
        QFETCH(double, cooling);
        const std::optional<Row> station = bins().firstRowIfAny(
            QStringLiteral("SELECT * FROM bindata WHERE state = ? AND city = ?"), {state, city});
        QVERIFY(station);
        const DegreeHours d = degreeHoursOf(*station);
        QVERIFY2(std::fabs(d.heating - heating) <= 0.5, qPrintable(QString::number(d.heating)));
        QVERIFY2(std::fabs(d.cooling - cooling) <= 0.5, qPrintable(QString::number(d.cooling)));
    }
};

QTEST_GUILESS_MAIN(TestInstallerWeather)
#include "tst_installer_weather.moc"
