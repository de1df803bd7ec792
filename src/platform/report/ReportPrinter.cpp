/*
 * Paints prepared pages on a printer, into a PDF file or into a preview window. All three ways set
 * up the document name and page layout first and then share one painting routine, which works in
 * twips and scales them to the device. Failures there are thrown as errors; the preview catches
 * them and shows a message instead.
 */
#include "platform/report/ReportPrinter.h"

#include "core/Error.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace corvalith {

namespace {
// Where the output goes, for a message.
QString target(const QPrinter& printer) {
    // A file name wins, as output to a file does not reach the named printer.
    if (!printer.outputFileName().isEmpty())
        return printer.outputFileName();
    return printer.printerName().isEmpty() ? QStringLiteral("the printer") : printer.printerName();
}

void paintSection(QPainter& painter, const QRect& clip, int top,
                  const std::vector<ReportDrawing>& drawings) {
    painter.save();
    // The clip is in page coordinates, so it must be set before the origin moves to the section's
    // top.
    painter.setClipRect(clip);
    painter.translate(0, top);
    // Calling an empty function would throw; sections leave those out of their snapshots.
    for (const ReportDrawing& draw : drawings)
        draw(painter);
    painter.restore();
}
} // namespace

void ReportPrinter::setUp(QPrinter& printer, const QString& documentName) {
    printer.setDocName(documentName);
    // A point is 20 twips, so 360 twips make 18 points.
    const double margin = Margin / 20.0; // points
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(margin, margin, margin, margin),
                                      QPageLayout::Point));
}

void ReportPrinter::paint(QPainter& painter, const ReportPage& page) {
    const int detailBottom = PrintableHeight - page.footerHeight;
    paintSection(painter, QRect(0, 0, PrintableWidth, page.headerHeight), 0, page.header);
    // Shifts the detail so that this page's slice starts right under the header. With a header of
    // 1000 and a slice from 13620, a control at 14000 lands at 1380. The clip keeps the detail out
    // of header and footer.
    paintSection(painter,
                 QRect(0, page.headerHeight, PrintableWidth, detailBottom - page.headerHeight),
                 page.headerHeight - page.detailTop, page.detail);
    paintSection(painter, QRect(0, detailBottom, PrintableWidth, page.footerHeight), detailBottom,
                 page.footer);
}

void ReportPrinter::paint(QPrinter& printer, const QList<ReportPage>& pages) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // The PDF writer says nothing of why it failed: ask the file first.
        QFile file(printer.outputFileName());
        // Opening for writing creates the file or empties an existing one; it is closed again at
        // the end of this block, before the printer opens it.
        if (!file.open(QIODevice::WriteOnly))
            throw Error(ErrorNumber::PrinterError,
                        QStringLiteral("Cannot write %1: %2")
                            .arg(printer.outputFileName(), file.errorString()));
    }
    // Puts the origin at the paper's corner. Without it the page layout's margins would be added
    // to the translation below.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(
            ErrorNumber::PrinterError,
            QStringLiteral("Cannot print to %1: the printer did not start").arg(target(printer)));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The painter starts on the first page, so only later pages ask for a new one.
        if (i > 0 && !printer.newPage())
            throw Error(ErrorNumber::PrinterError,
                        QStringLiteral("Cannot print to %1: no new page").arg(target(printer)));
        painter.save();
        // An inch is 1440 twips: at 600 dots per inch the factor is 600 / 1440, and the margin of
        // 360 becomes 150 dots. The translation follows the scaling because it is in twips.
        painter.scale(printer.logicalDpiX() / 1440.0, printer.logicalDpiY() / 1440.0);
        painter.translate(Margin, Margin);
        paint(painter, pages[i]);
        painter.restore();
    }
    // Ended by hand because the painter's destructor could not report a failure.
    if (!painter.end())
        throw Error(ErrorNumber::PrinterError,
                    QStringLiteral("Cannot print to %1: output not finished").arg(target(printer)));
}

bool ReportPrinter::print(const QList<ReportPage>& pages, const QString& documentName) {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so that it starts from the report's layout.
    setUp(printer, documentName);
    if (!Dialogs::instance().choosePrinter(printer))
        return false;
    paint(printer, pages);
    return true;
}

void ReportPrinter::writePdf(const QList<ReportPage>& pages, const QString& documentName,
                             const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    // Set explicitly, so that a path without a PDF ending gives a PDF too.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUp(printer, documentName);
    paint(printer, pages);
}

QPrintPreviewDialog* ReportPrinter::preview(const QList<ReportPage>& pages,
                                            const QString& documentName, const QString& caption,
                                            const QString& name, QWidget* parent) {
    auto* dialog = new QPrintPreviewDialog(parent);
    // The returned pointer is valid only until the window closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    setUp(*dialog->printer(), documentName);
    // The preview's own print button lands here inside Qt's code: a failure is told, never thrown.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [pages, caption](QPrinter* printer) {
                         try {
                             paint(*printer, pages);
                         } catch (const Error& error) {
                             Dialogs::instance().message(error.description(), MessageButtons::Ok,
                                                         MessageIcon::Critical, caption);
                         }
                     });
    dialog->show();
    return dialog;
}

} // namespace corvalith
