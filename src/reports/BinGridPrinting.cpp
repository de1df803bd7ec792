/*
 * Prints a list of grids one after another, each in a small font for the printout and then back at
 * its own size. The document name and the heading lines are built from the customer boxes and the
 * caption label, read afresh for each grid. An error is shown in the error box and ends the run,
 * so the grids after the failing one are not printed.
 */
#include "reports/BinGridPrinting.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "form/CustomerBox.h"
#include "form/MainWindowControls.h"
#include "platform/GridPrinter.h"
#include "shell/ShowErrorBox.h"

namespace corvalith {

namespace {
constexpr double PrintFontSize = 8;
// A twip is 1/1440 inch, so 720 of them are half an inch.
constexpr int MarginTwips = 720;

// Redraw is held off so that the new font and the refitted columns appear in one step. A grid
// without columns skips the fit, whose last index would be -1.
void setFontSize(Grid& grid, double points) {
    grid.setRedraw(false);
    grid.setFontSize(points);
    if (grid.cols() > 0)
        grid.autoSize(0, grid.cols() - 1);
    grid.setRedraw(true);
}

// The grid's own font size back, however the printing ended.
class FontSizeRestore {
public:
    // Reads the font size when constructed, so it has to be built before setFontSize shrinks the
    // grid.
    explicit FontSizeRestore(Grid& grid) : m_grid(grid), m_points(grid.fontSize()) {}
    ~FontSizeRestore() { setFontSize(m_grid, m_points); }
    FontSizeRestore(const FontSizeRestore&) = delete;
    FontSizeRestore& operator=(const FontSizeRestore&) = delete;

private:
    Grid& m_grid;
    double m_points;
};
} // namespace

void BinGridPrinting::print(const QList<Grid*>& grids, QPageLayout::Orientation orientation) {
    for (Grid* grid : grids) {
        try {
            // Declared inside the try block, so its destructor has run before the catch block
            // does: the grid is back at its own size when the error box opens.
            FontSizeRestore restore(*grid);
            setFontSize(*grid, PrintFontSize);
            const QString name = documentName(
                c.txtcust(CustomerBox::JobNumber)->text(), c.txtcust(CustomerBox::Name)->text(),
                c.txtcust(CustomerBox::SalesConsultant)->text(), c.Label33->text());
            const QStringList heading{c.Label33->text(),
                                      jobLine(c.txtcust(CustomerBox::JobNumber)->text(),
                                              c.txtcust(CustomerBox::Name)->text(),
                                              c.txtcust(CustomerBox::SalesConsultant)->text(),
                                              Clock::today())};
            GridPrinter::print(*grid, {name, orientation, MarginTwips, true, heading});
        } catch (const Error& error) {
            ShowErrorNumber(error);
            return;
        }
    }
}

QString BinGridPrinting::documentName(const QString& job, const QString& customer,
                                      const QString& consultant, const QString& caption) {
    QString name = QStringLiteral("Corvalith");
    // An empty part takes its separator with it: job 12 with no customer and no consultant adds
    // just " - Job: 12" before the caption.
    if (!job.isEmpty())
        name += QStringLiteral(" - Job: ") + job;
    if (!customer.isEmpty())
        name += QStringLiteral(" - Customer: ") + customer;
    if (!consultant.isEmpty())
        name += QStringLiteral(" - Consultant: ") + consultant;
    return name + QStringLiteral(" - ") + caption;
}

QString BinGridPrinting::jobLine(const QString& job, const QString& customer,
                                 const QString& consultant, const QDate& printed) {
    QStringList parts;
    if (!job.isEmpty())
        parts << QStringLiteral("Job: ") + job;
    if (!customer.isEmpty())
        parts << QStringLiteral("Customer: ") + customer;
    if (!consultant.isEmpty())
        parts << QStringLiteral("Consultant: ") + consultant;
    // The date is added without a test, so the line has text even when the three boxes are empty.
    parts << QStringLiteral("Printed ") + printed.toString(QStringLiteral("MM/dd/yyyy"));
    return parts.join(QStringLiteral("   "));
}

} // namespace corvalith
