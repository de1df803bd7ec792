/*
 * Flattens a calculation's inputs into an ordered list of name and text pairs, so that two sets of
 * inputs can be compared and their differences read. The Entries overloads turn each kind of value
 * into one text, or several for stage ratings, and of calls them in a fixed order. differences
 * runs of on both sets and compares the lists place by place, so it sees only what of adds.
 */
#include "form/SystemInputsEntries.h"

#include "core/Numbers.h"

#include <QStringList>

namespace corvalith {

namespace {

// Collects the pairs in the order of the add calls; the type of the value picks the overload, and
// composite values end up in the text overload.
class Entries {
public:
    void add(const char* name, const QString& text) {
        m_list.append({QString::fromLatin1(name), text});
    }
    void add(const char* name, double value) { add(name, numbers::plainText(value)); }
    // The text and the value both: a box may keep more digits than its text shows.
    void add(const char* name, const engine::BoxValue& box) {
        add(name, box.text + QLatin1Char('|') + numbers::plainText(box.value));
    }
    // Gives seven entries per stage, named by the prefix: "ratings.low" yields
    // "ratings.low.capacity17" through "ratings.low.copToggle".
    void add(const QString& prefix, const engine::StageRatings& r) {
        const std::pair<const char*, const engine::BoxValue*> boxes[] = {
            {".capacity17", &r.capacity17},
            {".capacity47", &r.capacity47},
            {".kw17", &r.kw17},
            {".kw47", &r.kw47},
            {".cop17", &r.cop17},
            {".cop47", &r.cop47}};
        // The pointer from qPrintable lives only until the end of the statement, which is enough
        // because add copies the name into a QString.
        for (const auto& [name, box] : boxes)
            add(qPrintable(prefix + QLatin1String(name)), *box);
        add(qPrintable(prefix + QStringLiteral(".copToggle")), r.copTogglePressed ? 1.0 : 0.0);
    }
    // The whole table is one entry, so a single changed cell reports the full row of cells before
    // and after.
    void add(const char* name, const engine::StageTable& table) {
        add(name, QStringList(table.cells.begin(), table.cells.end()).join(QLatin1Char(' ')));
    }
    // An empty figure still keeps its separators, so the four places stay distinguishable: with
    // only cooling set to 400 the text is "||400|".
    void add(const char* name, const engine::BlowerWatts& w) {
        add(name,
            QStringList{w.furnace, w.heatPump, w.cooling, w.continuous}.join(QLatin1Char('|')));
    }
    // Moves the list out, so call it last and once.
    QList<SystemInputsEntries::Entry> take() { return std::move(m_list); }

private:
    QList<SystemInputsEntries::Entry> m_list;
};

} // namespace

// Each entry is added unconditionally, even when its value is empty or zero, because differences
// relies on both lists having the same length and order. A new input must be added here to be
// compared at all, and without a condition around it.
QList<SystemInputsEntries::Entry> SystemInputsEntries::of(const engine::SystemInputs& in) {
    Entries e;
    e.add("system", double(in.system));
    e.add("unit", double(in.unit));
    e.add("unitType", in.unitType);
    e.add("seer", in.seer);
    e.add("eer", in.eer);
    e.add("coolingBtuh", in.coolingBtuh);
    e.add("outdoorSource", double(in.outdoorSource));
    e.add("heatPumpMode", in.heatPumpMode);
    e.add("manualCutoffPosition", double(in.manualCutoffPosition));
    e.add(QStringLiteral("ratings.low"), in.ratings.low);
    e.add(QStringLiteral("ratings.high"), in.ratings.high);
    e.add("thermalBalancePoint", in.ratings.thermalBalancePoint);
    e.add("economicBalancePoint", in.ratings.economicBalancePoint);
    e.add("stageTables.highCapacity", in.stageTables.highCapacity);
    e.add("stageTables.highPower", in.stageTables.highPower);
    e.add("stageTables.lowCapacity", in.stageTables.lowCapacity);
    e.add("stageTables.lowPower", in.stageTables.lowPower);
    e.add("fuel", in.fuel);
    e.add("firstStageOutput", in.firstStageOutput);
    e.add("secondStageOutput", in.secondStageOutput);
    e.add("afue", in.afue);
    e.add("modulating", in.modulating);
    e.add("indoorSource", double(in.indoorSource));
    e.add("correctedHeatLoss", in.correctedHeatLoss);
    e.add("designHeatLoss", in.designHeatLoss);
    e.add("correctedHeatGain", in.correctedHeatGain);
    e.add("heatingDesignBox", in.heatingDesignBox);
    e.add("coolingDesignBox", in.coolingDesignBox);
    e.add("startCooling", double(in.startCooling));
    e.add("startHeating", double(in.startHeating));
    e.add("binCostFactor", in.binCostFactor);
    e.add("rates.price", in.rates.price);
    e.add("rates.btuPerUnit", in.rates.btuPerUnit);
    e.add("rates.electricRate", in.rates.electricRate);
    e.add("summerRate", in.summerRate);
    e.add("highEfficiency", in.highEfficiency);
    e.add("conventional", in.conventional);
    // One digit per flag in array order, so the place of a changed digit tells which flag changed.
    QString flags;
    for (bool flag : in.fanFlags)
        flags += flag ? QLatin1Char('1') : QLatin1Char('0');
    e.add("fanFlags", flags);
    QStringList hours;
    for (qint32 h : in.stationHours)
        hours << QString::number(h);
    e.add("stationHours", hours.join(QLatin1Char(' ')));
    return e.take();
}

// Returns one line per differing entry, such as: fuel: "A" -> "B". Equal inputs give an empty
// list.
QStringList SystemInputsEntries::differences(const engine::SystemInputs& before,
                                             const engine::SystemInputs& after) {
    const QList<Entry> a = of(before);
    const QList<Entry> b = of(after);
    QStringList differ;
    // Indexing b by the size of a holds because both lists come from of. The three-argument arg
    // call substitutes in one pass, so a percent sign followed by a digit inside a value is not
    // taken for a placeholder.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].second != b[i].second)
            differ
                << QStringLiteral("%1: \"%2\" -> \"%3\"").arg(a[i].first, a[i].second, b[i].second);
    return differ;
}

} // namespace corvalith
