#pragma once

#include <QHash>
#include <QImage>
#include <QString>

class QTextDocument;

namespace corvalith {

// Renders the manual's Markdown to a PDF of Letter pages in Liberation Sans: a title page, a
// table of contents with the page of each chapter and section, the chapters (each on a new page)
// with their pictures fitted to the text width, and the page number at the foot of every page
// after the title page.
class ManualPdfWriter {
public:
    static QString fontFamily() { return QStringLiteral("Liberation Sans"); }

    explicit ManualPdfWriter(QString title) : m_title(std::move(title)) {}

    // A picture that "![caption](name.png)" in the text shows.
    void addPicture(const QString& name, const QImage& picture);
    // Throws corvalith::Error when the file cannot be written or a picture is missing.
    void write(const QString& markdown, const QString& pdfPath) const;

private:
    void fitPictures(QTextDocument& document, qreal width) const;

    QString m_title;
    QHash<QString, QImage> m_pictures;
};

} // namespace corvalith
