/*
 * Thins out the row labels for an axis, makes equal texts distinct with invisible trailing
 * characters, and strips those again for display or lookup.
 */
#include "platform/chart/CategoryLabels.h"

#include "platform/chart/ChartData.h"

#include <QHash>
#include <QSet>

namespace corvalith {

namespace {
constexpr QChar ZeroWidthSpace(0x200B);
} // namespace

QStringList CategoryLabels::shown(const ChartData& data) {
    const int rows = data.rowCount();
    // Rounds up to stay within the limit: 16 rows are all labelled, while 17 give a step of 2 and
    // 9 labels.
    const int every = std::max(1, (rows + MostShown - 1) / MostShown);
    QStringList labels;
    labels.reserve(rows);
    for (int row = 1; row <= rows; ++row)
        labels.append((row - 1) % every == 0 ? data.rowLabel(row) : QString());
    return labels;
}

QStringList CategoryLabels::distinct(const QStringList& labels) {
    QSet<QString> taken;
    QHash<QString, int> repeats; // spaces the next copy of a text starts from
    QStringList result;
    result.reserve(labels.size());
    for (const QString& given : labels) {
        int& spaces = repeats[given];
        QString label = given + QString(spaces, ZeroWidthSpace);
        // Three copies of a text get 0, 1 and 2 spaces. The loop is for a text given with such
        // spaces of its own, which may already hold the next form.
        while (taken.contains(label)) {
            label.append(ZeroWidthSpace);
            ++spaces;
        }
        ++spaces;
        taken.insert(label);
        result.append(label);
    }
    return result;
}

QString CategoryLabels::plain(QString label) {
    while (label.endsWith(ZeroWidthSpace))
        label.chop(1);
    return label;
}

} // namespace corvalith
