#pragma once

#include <QDate>
#include <QList>
#include <QPageLayout>
#include <QString>

namespace corvalith {

class Grid;
struct MainWindowControls;

// Printing the grids the "Bin Analysis" tab shows: each at 8 points with its columns fitted,
// under a document name of the job and the caption, headed by the caption, the job and the
// date, with half-inch margins; then each grid shows again at its own font size.
class BinGridPrinting {
public:
    explicit BinGridPrinting(MainWindowControls& controls) : c(controls) {}

    void print(const QList<Grid*>& grids, QPageLayout::Orientation orientation);

    // "Corvalith", then the Job#, customer and consultant that are not empty, then the caption.
    static QString documentName(const QString& job, const QString& customer,
                                const QString& consultant, const QString& caption);

    // The heading's second line: the Job#, customer and consultant that are not empty, and the
    // day printed.
    static QString jobLine(const QString& job, const QString& customer, const QString& consultant,
                           const QDate& printed);

private:
    MainWindowControls& c;
};

} // namespace corvalith
