#pragma once

#include <QObject>
#include <QStringList>

namespace corvalith {

struct MainWindowControls;
struct MainWindowState;

// Results stay on screen only while the inputs they came from do: once a "Calculate" has run,
// a change of a job-wide input that the calculation reads (the station, the loads and their
// correction factors, the design and start temperatures, the prices, the BTU contents, the fan
// flags) empties every shown result until the next one. What a job Open writes, and a switch of
// the temperature unit, which keeps every value in °F, do not count.
class ResultsFollowInputs : public QObject {
public:
    ResultsFollowInputs(MainWindowControls& controls, MainWindowState& state);

    void calculationStarts();
    // The results on screen now belong to the inputs as they stand.
    void calculationDone();

private:
    void inputChanged();
    // The inputs as the calculation reads them, temperatures in °F.
    QStringList inputs() const;

    MainWindowControls& c;
    MainWindowState& s;
    bool m_shown = false;
    QStringList m_calculated;
};

} // namespace corvalith
