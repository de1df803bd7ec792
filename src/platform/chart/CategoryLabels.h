#pragma once

#include <QStringList>

namespace corvalith {

class ChartData;

// The row labels along a chart's category axis.
class CategoryLabels {
public:
    // Most labels an axis writes; with more rows only every n-th row is labelled.
    static constexpr int MostShown = 16;

    // One text per row, empty for the rows left unlabelled.
    static QStringList shown(const ChartData& data);
    // The same texts made distinct by trailing zero-width spaces, which draw as nothing: a
    // category axis keeps one of each text only.
    static QStringList distinct(const QStringList& labels);
    // The text of a distinct label as it was given.
    static QString plain(QString label);
};

} // namespace corvalith
