/*
 * Builds the pages of a report and hands them to the printer class. Printing, PDF and preview all
 * use the pages kept by the last preparation and run no events themselves, so prepare has to come
 * first.
 */
#include "platform/report/Report.h"

#include "platform/report/ReportPrinter.h"

namespace corvalith {

namespace {
// A detail that never ends (a control at a huge top) must not fill the disk.
constexpr int MostPages = 500;
} // namespace

Report::Report(QString name, QString caption, QString documentName)
    : m_name(std::move(name)), m_caption(std::move(caption)),
      m_documentName(std::move(documentName)) {}

void Report::prepare() {
    m_pages.clear();
    int detailHeight = 0;
    int top = 0;
    do {
        m_header.format();
        // The list was cleared above, so it is empty on the first page only. The detail's height
        // is measured after its event, which may have changed its controls.
        if (m_pages.isEmpty()) {
            m_detail.format();
            detailHeight = m_detail.grownHeight();
        }
        ReportPage page;
        page.headerHeight = m_header.height();
        page.footerHeight = m_footer.height();
        // Worked out per page, as the header's event may change its height. At least 1, so that
        // top moves on even when header and footer fill the page. With a header of 1000 and a
        // footer of 500 the room is 13620, and a detail of 20000 takes two pages.
        const int room =
            std::max(1, ReportPrinter::PrintableHeight - page.headerHeight - page.footerHeight);
        page.detailTop = top;
        page.header = m_header.snapshot();
        page.detail = m_detail.snapshot(top, top + room);
        page.footer = m_footer.snapshot();
        m_pages.append(std::move(page));
        top += room;
    } while (top < detailHeight && m_pages.size() < MostPages);
}

bool Report::print() const {
    return ReportPrinter::print(m_pages, m_documentName);
}

void Report::writePdf(const QString& path) const {
    ReportPrinter::writePdf(m_pages, m_documentName, path);
}

QPrintPreviewDialog* Report::preview(QWidget* parent) const {
    return ReportPrinter::preview(m_pages, m_documentName, m_caption, m_name, parent);
}

} // namespace corvalith
