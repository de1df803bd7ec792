#pragma once

#include <QObject>
#include <QStringList>

namespace corvalith {

struct FormContext;

// Results stay on screen only while the inputs they came from do. Once a "Calculate" has run,
// whether it finished or stopped, a change of any input that the calculation reads (the
// station, the loads and their correction factors, the design and start temperatures, the
// prices, the BTU contents, the fan flags, and every system's own equipment, ratings, fuel,
// blower and fan type) empties every shown result until the next one; a change of what only
// the comparisons read (installation costs, Compare ticks, rates, the cost parts included, the
// systems compared) empties the comparisons' figures. What a job Open or a slot switch writes
// does not count; nor does a value typed back as it was.
class ResultsFollowInputs : public QObject {
public:
    explicit ResultsFollowInputs(const FormContext& context);
    // Follows every input control of the window. Connected after the window's own handlers,
    // it sees each change with what those made of it.
    void watch(QWidget& window);

    void calculationStarts();
    // The results on screen now belong to the inputs as they stand.
    void calculationDone();
    // The comparisons' figures on screen now belong to their inputs as they stand.
    void comparisonsDone();
    // The program has written inputs that the watcher passes over while it writes them: a
    // paste of a unit into a record, a switch of the temperature unit (the station's design
    // temperatures written again, over typed ones too). The inputs are compared once it is
    // done, all in °F, and costs its equipment handlers emptied meanwhile take every result.
    void inputsRewritten();

private:
    void inputChanged();
    void costEmptied(int box);
    void clearAll();
    bool shownCostEmpty() const;
    bool restoring() const;
    // The inputs as the calculation reads them, temperatures in °F, the shown system's as
    // its record would store them.
    QStringList inputs() const;
    QStringList comparisonInputs() const;

    const FormContext& m_context;
    bool m_shown = false;
    bool m_comparisonsShown = false;
    bool m_costsEmptiedUnseen = false;
    QStringList m_calculated;
    QStringList m_compared;
};

} // namespace corvalith
