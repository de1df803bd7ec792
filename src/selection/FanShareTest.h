#pragma once

#include <QString>

namespace corvalith {

// A rebate program's limit on a furnace's blower: the share of its annual energy that the
// auxiliary electricity takes. No widgets, no database.
class FanShareTest {
public:
    // Whether the furnace (eae kWh a year, ef million BTU a year, texts read by their leading
    // number) qualifies under the limit perc, in percent; an empty perc becomes "0", no limit.
    // Either figure 0: no share, and it does not qualify. Otherwise the share is kept, in
    // percent, in FanSharePercent.
    bool GAMAIsVar2(const QString& eae, const QString& ef, QString& perc);

    // The last share worked out, in percent, as plain text.
    QString FanSharePercent;
};

} // namespace corvalith
