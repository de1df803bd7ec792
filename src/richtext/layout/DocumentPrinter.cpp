/*
 * Prints by fitting the paper to the document, paginating it and painting each page in turn,
 * scaled from layout units to printer dots.
 */
#include "richtext/layout/DocumentPrinter.h"

#include "richtext/document/RichDocument.h"
#include "richtext/document/TextUnits.h"
#include "richtext/layout/PagePainter.h"
#include "richtext/layout/Paginator.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace corvalith {

void DocumentPrinter::fitPrinter(QPrinter& printer, const RichDocument& document) {
    const PageSetup& page = document.page();
    const bool landscape = page.width > page.height;
    // The size is given upright, short side first, because the orientation turns it: 15840 by
    // 12240 twips becomes 8.5 by 11 inches, landscape.
    const QSizeF inches(qMin(page.width, page.height) / 1440.0,
                        qMax(page.width, page.height) / 1440.0);
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(inches, QPageSize::Inch),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
}

bool DocumentPrinter::print(const RichDocument& document, QPrinter& printer) {
    fitPrinter(printer, document);
    const Paginator pages(document);
    const PagePainter painter(document, pages);
    QPainter device;
    if (!device.begin(&printer))
        return false;
    // One layout unit is 1/96 inch whatever the printer's resolution.
    const qreal scale = printer.resolution() / (1440.0 / TextUnits::TwipsPerUnit);
    for (int i = 0; i < int(pages.pages().size()); ++i) {
        // Beginning the painter has already opened the first sheet.
        if (i > 0 && !printer.newPage())
            break;
        // Restoring after each page keeps the scale from multiplying.
        device.save();
        device.scale(scale, scale);
        painter.paint(device, i);
        device.restore();
    }
    return device.end();
}

} // namespace corvalith
