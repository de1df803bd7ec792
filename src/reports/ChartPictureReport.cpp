/*
 * Lays out a report of a page header, the design conditions and one large picture, and fills the
 * picture when the detail section is formatted. The chart is painted into an image at that moment,
 * not at construction, and the image goes through the clipboard on its way to the picture.
 */
#include "reports/ChartPictureReport.h"

#include "form/MainWindowControls.h"
#include "platform/chart/Chart.h"
#include "platform/report/ReportPicture.h"
#include "reports/ReportFrameLayout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace corvalith {

namespace {
const QString Image = QStringLiteral("Image1");
// The picture is drawn at twice the screen's 96 dots per inch, so the chart is laid out as on
// a screen and prints sharp.
constexpr int PictureDpi = 192;
} // namespace

ChartPictureReport::ChartPictureReport(const ReportInputs& inputs, const QString& name,
                                       const QString& title, const QString& caption,
                                       const QString& documentName, int detailHeight,
                                       int chartIndex)
    : PrintedReport(inputs, name, caption, documentName), m_chartIndex(chartIndex) {
    using L = ReportFrameLayout;
    L::addPageHeader(header(), L::Header::Standard, title, 2790);
    detail().setHeight(detailHeight);
    L::addDesignConditions(detail());
    detail().add<ReportPicture>(Image, QRect(180, 1170, 11070, 8730));
    header().setFormat([this] { fillFrame(); });
    detail().setFormat([this] { detailFormat(); });
}

void ChartPictureReport::detailFormat() {
    ReportPicture& picture = detail().picture(Image);
    // The box is in twips, 1440 to the inch: 11070 by 8730 becomes 1476 by 1164 pixels.
    const QSize size = picture.box().size() * PictureDpi / 1440;
    QImage image(size, QImage::Format_RGB32);
    // An inch is 0.0254 m, so 192 dots per inch are 7559 dots per metre. Stored in the image, this
    // gives it the physical size of the box.
    const int dotsPerMeter = qRound(PictureDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A new QImage holds uninitialised pixels, so it is filled before the chart is painted over
    // it.
    image.fill(Qt::white);
    QPainter painter(&image);
    c.MSChart1(m_chartIndex)->paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Painting ends before the image is handed on, so the clipboard gets the finished picture.
    painter.end();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(image);
    // A platform without a clipboard still prints the chart.
    const QImage copied = clipboard->image();
    picture.setPicture(copied.isNull() ? image : copied);
}

} // namespace corvalith
