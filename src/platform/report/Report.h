#pragma once

#include "platform/report/ReportPage.h"
#include "platform/report/ReportSection.h"

#include <QList>
#include <QString>

class QPrintPreviewDialog;
class QWidget;

namespace corvalith {

// A report layout without a data source: a page header, a detail formatted once and a page
// footer. Preparing raises the page header's format event before each page header and the
// detail's once, on the first page after its header's; a page is kept as it stands when it is
// complete, so what the detail's event sets in the page header prints on that page. A detail
// taller than a page goes on under the next page header.
class Report {
public:
    // name: the layout's name; caption: its preview window's; documentName: the print job's.
    Report(QString name, QString caption, QString documentName);
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& name() const { return m_name; }
    const QString& caption() const { return m_caption; }
    const QString& documentName() const { return m_documentName; }

    ReportSection& pageHeader() { return m_header; }
    ReportSection& detail() { return m_detail; }
    ReportSection& pageFooter() { return m_footer; }

    // Runs the events and keeps the pages.
    void prepare();
    const QList<ReportPage>& pages() const { return m_pages; }

    // The prepared pages after the printer dialog; false when it is cancelled.
    bool print() const;
    void writePdf(const QString& path) const;
    QPrintPreviewDialog* preview(QWidget* parent = nullptr) const;

private:
    QString m_name;
    QString m_caption;
    QString m_documentName;
    ReportSection m_header;
    ReportSection m_detail;
    ReportSection m_footer;
    QList<ReportPage> m_pages;
};

} // namespace corvalith
