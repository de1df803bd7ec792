#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace corvalith {

class DataFolderDatabases;

// The weather stations of the bin database wbin.mdb, as the job procedures look them up. Each
// call opens the file and releases it; state and city are bound values.
class BinStations {
public:
    struct DesignTemperatures {
        double summer = 0; // °F
        double winter = 0; // °F
    };

    explicit BinStations(DataFolderDatabases& databases);

    // The station's first row, if there is one.
    std::optional<DesignTemperatures> find(const QString& state, const QString& city) const;
    // Every state once, in ascending order.
    QStringList states() const;
    // The cities of a state, in ascending order.
    QStringList cities(const QString& state) const;

private:
    DataFolderDatabases& m_databases;
};

} // namespace corvalith
