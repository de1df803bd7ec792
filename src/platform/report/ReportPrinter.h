#pragma once

#include "platform/report/ReportPage.h"

#include <QList>
#include <QString>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace corvalith {

// Puts prepared pages on paper: US Letter portrait with margins of 360 twips all round, the page
// header at the top of the printable area, the footer at its foot, the detail between.
class ReportPrinter {
public:
    static constexpr int PaperWidth = 12240; // twips
    static constexpr int PaperHeight = 15840;
    static constexpr int Margin = 360;
    static constexpr int PrintableWidth = PaperWidth - 2 * Margin;
    static constexpr int PrintableHeight = PaperHeight - 2 * Margin;

    // The document name and the page layout of the reports.
    static void setUp(QPrinter& printer, const QString& documentName);
    // Paints on a printer already set up. Error 482 naming the printer or file and the cause
    // when it cannot be written.
    static void paint(QPrinter& printer, const QList<ReportPage>& pages);
    static void paint(QPainter& painter, const ReportPage& page);
    // After the printer dialog; false when it is cancelled.
    static bool print(const QList<ReportPage>& pages, const QString& documentName);
    static void writePdf(const QList<ReportPage>& pages, const QString& documentName,
                         const QString& path);
    // Shows a preview window (not modal, deleted when closed) of that caption and object name.
    static QPrintPreviewDialog* preview(const QList<ReportPage>& pages, const QString& documentName,
                                        const QString& caption, const QString& name,
                                        QWidget* parent);
};

} // namespace corvalith
