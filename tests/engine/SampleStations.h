#pragma once

// The weather stations of the sample data (data/sample/rows/wbin/bindata.csv): the design
// heating and cooling temperatures and the hours of bins 1 to 30.

#include <QFile>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace corvalith::engine::stations {

struct Station {
    QString name; // "GA Atlanta"
    int summer = 0;
    int winter = 0;
    std::array<qint32, 30> hours{};
};

inline std::vector<Station> sampleStations(const QString& csvPath) {
    std::vector<Station> stations;
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return stations;
    file.readLine(); // state, city, summer, winter, then the bins from -35 °F
    while (!file.atEnd()) {
        const QStringList cells = QString::fromUtf8(file.readLine()).trimmed().split(u',');
        if (cells.size() < 34)
            continue;
        Station s;
        s.name = cells[0] + u' ' + cells[1];
        s.summer = cells[2].toInt();
        s.winter = cells[3].toInt();
        for (int bin = 0; bin < 30; ++bin)
            s.hours[bin] = cells[4 + bin].toInt();
        stations.push_back(s);
    }
    return stations;
}

inline const Station* stationNamed(const std::vector<Station>& stations, const QString& name) {
    for (const Station& s : stations)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace corvalith::engine::stations
