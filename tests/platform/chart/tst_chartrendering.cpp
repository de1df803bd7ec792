/*
 * Fills charts cell by cell and checks what comes out: for the two-dimensional kinds by reading
 * the Qt Charts scene back, for the three-dimensional ones through their solids, the projection
 * and the pixels of pictures. Several tests start from the same cost data, change one thing and
 * compare the result with the picture or scene from before. Pictures are compared with others of
 * the same run, not with stored files, so the fonts of the machine do not matter. The charts are
 * locals of their tests, so no state passes from one test to the next and their order is free.
 */
#include "platform/chart/CategoryLabels.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartSolids.h"
#include "platform/chart/ValueAxisRange.h"
#include "platform/chart/ViewProjection.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>
#include <QValueAxis>

using namespace corvalith;

// Lets ChartType be a column type of the test tables below. The macro specialises a Qt template,
// so it has to stand in the global namespace, outside the one that follows.
Q_DECLARE_METATYPE(corvalith::ChartType)

namespace {
// With CORVALITH_SCREENSHOTS set, the pictures are saved there to be looked at.
void save(const QImage& image, const QString& name) {
    // An unset variable reads as an empty string, which turns saving off. The folder has to exist
    // already, as QImage::save creates none. A failed QVERIFY returns from this helper alone: the
    // calling test is marked as failed but runs on.
    const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(image.save(QStringLiteral("%1/chart-%2.png").arg(folder, name)));
}

// Three series over five temperatures, the second hidden, as the cost charts fill them.
void fillCosts(Chart& chart, ChartType type) {
    chart.setChartType(type);
    chart.setTitle("Cost per MBTUH");
    chart.setCategoryAxisTitle("Temperature");
    chart.setValueAxisTitle("Cost per MBTUH ($)");
    chart.setLegendShown(true);
    // The counts come before the loop, so the rows and columns it goes through are there when they
    // are selected.
    chart.setRowCount(5);
    chart.setColumnCount(3);
    const char* names[] = {"Existing HP", "Existing Furnace", "System 1 HP"};
    // Rows and columns count from 1, hence names[column - 1]. setColumn and setRow choose the
    // place that the label and data calls after them write to, so they have to come first.
    for (int column = 1; column <= 3; ++column) {
        chart.setColumn(column);
        chart.setColumnLabel(names[column - 1]);
        for (int row = 1; row <= 5; ++row) {
            chart.setRow(row);
            // Row 1 becomes "60.0" and row 5 "64.0". The labels are written again for each column,
            // with the same texts.
            chart.setRowLabel(QString::number(59 + row) + ".0");
            // A value tells where it came from: column 3, row 2 holds 32. The series are thus 11
            // to 15, 21 to 25 and 31 to 35, and a mixed-up row or column shows at once in a failed
            // comparison.
            chart.setData(QString::number(column * 10 + row));
        }
    }
    // Hidden after it was filled, so its values 21 to 25 are in the chart and a test can tell that
    // they are left out of the drawing.
    chart.setSeriesVisible(2, false);
    chart.setSeriesColor(1, QColor(153, 0, 0));
}

// Pixels that differ between two pictures of one size.
int differingPixels(const QImage& a, const QImage& b) {
    // The loops run over the size of a, so b must be at least as large. Each comparison adds 0 or
    // 1.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// Distinct colours in a picture: a blank or one-colour picture has one or two.
int colours(const QImage& image) {
    // Looking at one pixel in three both ways is enough for a lower bound and keeps it quick: 640
    // by 400 gives 214 * 134 = 28676 samples. A colour that lies between the samples is missed, so
    // the count may be too low but not too high.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}
} // namespace

// What the chart control draws: the Qt Charts scene of the two-dimensional kinds, the
// projection of the three-dimensional ones at any angle, and its pictures.
class TestChartRendering : public QObject {
    Q_OBJECT
private slots:
    void sceneHoldsSeriesPointsAndLabels_data();
    void sceneHoldsSeriesPointsAndLabels();
    void pieSlicesPerColumn();
    void crowdedRowsLabelEveryFew();
    void solidsOfTheShownSeries();
    void projectionTurnsAnyAngle();
    void turningChangesThePicture();
    void extremeAnglesDraw_data();
    void extremeAnglesDraw();
    void emptyChartsDraw();
    void paintsIntoAnyRectangle();
    void redrawOffKeepsWhatWasDrawn();
};

void TestChartRendering::sceneHoldsSeriesPointsAndLabels_data() {
    QTest::addColumn<ChartType>("type");
    // The row name is also used in the file name of the saved picture.
    QTest::newRow("bars") << ChartType::Bars2D;
    QTest::newRow("lines") << ChartType::Lines2D;
}

void TestChartRendering::sceneHoldsSeriesPointsAndLabels() {
    QFETCH(ChartType, type);
    Chart chart;
    fillCosts(chart, type);
    save(chart.picture({640, 400}), QTest::currentDataTag());
    QChart* scene = chart.shownChart2D();
    QVERIFY(scene);
    QCOMPARE(scene->title(), QStringLiteral("Cost per MBTUH"));
    QVERIFY(scene->legend()->isVisible());

    // The shown series, in order, with their legend texts, values and colours.
    QList<QString> names;
    // The two kinds hold their series differently: bars are one QBarSeries with a set per series,
    // lines are a QLineSeries per series. Both branches fill the same three lists, so the checks
    // after them serve both.
    QList<QList<double>> values;
    QList<QColor> colours;
    if (type == ChartType::Bars2D) {
        // The whole chart is one bar series. A second one would escape the loop below, which reads
        // the first.
        QCOMPARE(scene->series().size(), 1);
        auto* bars = qobject_cast<QBarSeries*>(scene->series().first());
        QVERIFY(bars);
        for (QBarSet* set : bars->barSets()) {
            names << set->label();
            QList<double> row;
            for (int i = 0; i < set->count(); ++i)
                row << set->at(i);
            values << row;
            colours << set->color();
        }
    } else {
        for (QAbstractSeries* series : scene->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            QVERIFY(line);
            names << line->name();
            QList<double> row;
            for (const QPointF& point : line->points())
                row << point.y();
            QCOMPARE(line->points().first().x(), 0.0); // row 1 at the first category
            values << row;
            colours << line->color();
        }
    }
    // "Existing Furnace" is hidden, so it is absent here, and its values 21 to 25 are absent from
    // the next comparison.
    QCOMPARE(names, (QList<QString>{"Existing HP", "System 1 HP"}));
    QCOMPARE(values, (QList<QList<double>>{{11, 12, 13, 14, 15}, {31, 32, 33, 34, 35}}));
    QCOMPARE(colours.first(), QColor(153, 0, 0));

    // value(0) gives a null pointer when there is no such axis, so a missing axis fails the
    // QVERIFY below instead of reading past the end of the list.
    auto* categories = qobject_cast<QCategoryAxis*>(scene->axes(Qt::Horizontal).value(0));
    auto* axis = qobject_cast<QValueAxis*>(scene->axes(Qt::Vertical).value(0));
    QVERIFY(categories && axis);
    QCOMPARE(categories->titleText(), QStringLiteral("Temperature"));
    QCOMPARE(categories->categoriesLabels(), (QStringList{"60.0", "61.0", "62.0", "63.0", "64.0"}));
    // The third label stands at 2.0, the x of the third row's points, since positions count from 0
    // and rows from 1.
    QCOMPARE(categories->endValue("62.0"), 2.0);
    QCOMPARE(axis->titleText(), QStringLiteral("Cost per MBTUH ($)"));
    QCOMPARE(axis->min(), 0.0);
    // Worked out from the data: the largest shown value is 35 and the axis ends above it, at 40.
    QCOMPARE(axis->max(), 40.0);

    // A given scale reaches the axis as given.
    chart.setValueScale({false, 9, 36, 5, 5});
    // The scene is asked for again, so that the axis read is one from after the change of scale.
    axis = qobject_cast<QValueAxis*>(chart.shownChart2D()->axes(Qt::Vertical).value(0));
    QCOMPARE(axis->min(), 9.0);
    QCOMPARE(axis->max(), 36.0);
    // Five divisions have six ticks, counting both ends, 5.4 apart: (36 - 9) / 5. Five minor
    // divisions need four ticks between two major ones.
    QCOMPARE(axis->tickCount(), 6);
    QCOMPARE(axis->minorTickCount(), 4);
}

void TestChartRendering::pieSlicesPerColumn() {
    Chart chart;
    fillCosts(chart, ChartType::Pie2D);
    // One row is left, so each column has a single value to make a slice of: 11, 21 and 31, the
    // last of which is overwritten below.
    chart.setRowCount(1);
    // Shown again, since a pie slice is tested for each of the three columns.
    chart.setSeriesVisible(2, true);
    chart.setRow(1);
    chart.setColumn(3);
    chart.setData("-4"); // no negative slice
    save(chart.picture({640, 400}), QStringLiteral("pie"));
    QChart* scene = chart.shownChart2D();
    QCOMPARE(scene->series().size(), 1);
    auto* pie = qobject_cast<QPieSeries*>(scene->series().first());
    QVERIFY(pie);
    QStringList labels;
    QList<double> values;
    for (QPieSlice* slice : pie->slices()) {
        labels << slice->label();
        values << slice->value();
    }
    QCOMPARE(labels, (QStringList{"Existing HP", "Existing Furnace", "System 1 HP"}));
    // The -4 becomes a slice of 0 rather than being left out, so slices and columns still match by
    // position.
    QCOMPARE(values, (QList<double>{11, 21, 0}));
    QVERIFY(scene->axes().isEmpty());
}

void TestChartRendering::crowdedRowsLabelEveryFew() {
    // 64 rows: labels at rows 1, 5, 9, ... and distinct although some texts repeat.
    Chart chart;
    chart.setChartType(ChartType::Lines2D);
    chart.setRowCount(64);
    chart.setColumnCount(1);
    for (int row = 1; row <= 64; ++row) {
        chart.setRow(row);
        // Of the labelled rows, 1, 5 and 9 fall among the first ten and read "same"; the fourth is
        // row 13.
        chart.setRowLabel(row <= 10 ? QStringLiteral("same") : QString::number(row));
    }
    auto* categories =
        qobject_cast<QCategoryAxis*>(chart.shownChart2D()->axes(Qt::Horizontal).value(0));
    // A QCategoryAxis takes no label twice, so repeated texts have to differ on the axis.
    // CategoryLabels::plain gives back the text as it was set, which is what the checks compare.
    QStringList plain;
    for (const QString& label : categories->categoriesLabels())
        plain << CategoryLabels::plain(label);
    // A label every 4 rows makes 64 / 4 = 16, and the last one is at row 1 + 15 * 4 = 61.
    QCOMPARE(plain.size(), CategoryLabels::MostShown);
    QCOMPARE(plain.mid(0, 4), (QStringList{"same", "same", "same", "13"}));
    QCOMPARE(plain.last(), QStringLiteral("61"));
    // Index 3 is row 13, which stands at 12.0 on an axis that starts at 0.
    QCOMPARE(categories->endValue(categories->categoriesLabels().at(3)), 12.0);
}

void TestChartRendering::solidsOfTheShownSeries() {
    ChartData data;
    data.setRowCount(4);
    data.setColumnCount(3);
    // Row 2 is 0 in all columns; the other rows hold row * column, such as 8 for row 4, column 2.
    // That leaves three rows with bars, and two shown series make 3 * 2 * 6 = 36 faces.
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 3; ++column)
            data.setValue(row, column, QString::number(row == 2 ? 0 : row * column));
    ChartSettings settings;
    settings.setSeriesVisible(3, false);
    const ValueAxisRange range = ValueAxisRange::of(data, settings);

    settings.type = ChartType::Bars3D;
    const ChartSolids bars(data, settings, range);
    // Boxes of six faces for the shown series; a bar of 0 has none.
    QCOMPARE(bars.faces().size(), std::size_t(3 * 2 * 6));
    for (const ChartSolids::Face& face : bars.faces()) {
        // Finding the colours of series 1 and 2 alone shows that no face belongs to the hidden
        // third series.
        QVERIFY(face.color == settings.seriesColor(1) || face.color == settings.seriesColor(2));
        for (const QVector3D& corner : face.corners) {
            QVERIFY(std::abs(corner.x()) <= bars.halfSize().x());
            // The small allowance is for float rounding at the top and bottom of the box.
            QVERIFY(std::abs(corner.y()) <= bars.halfSize().y() + 1e-6f);
        }
    }
    // The lowest value of the range lies on the floor of the box, whose centre is at 0.
    QCOMPARE(bars.heightOf(range.minimum), -bars.halfSize().y());
    QCOMPARE(bars.heightOf(range.maximum * 10), bars.halfSize().y()); // held inside the box

    settings.type = ChartType::Lines3D;
    const ChartSolids ribbons(data, settings, range);
    // One ribbon piece between each two rows of each shown series.
    QCOMPARE(ribbons.faces().size(), std::size_t(3 * 2));
    // A ribbon is a flat piece without a back face of its own, so it has to be drawn from either
    // side.
    QVERIFY(ribbons.faces().front().twoSided);
}

void TestChartRendering::projectionTurnsAnyAngle() {
    // Whole turns are taken off or added until the angle is from 0 to below 360: 725 - 720 = 5 and
    // -40 + 360 = 320.
    QCOMPARE(ViewProjection::normalized(725), 5.0);
    QCOMPARE(ViewProjection::normalized(-40), 320.0);
    QCOMPARE(ViewProjection::normalized(-720), 0.0);
    // Looking down shows the top and the front; turning right shows the right side.
    const ViewProjection usual(25, 30);
    // The vectors are the outward directions of a box's sides: up, front and right. A negative z
    // in view space means that the side faces the viewer.
    QVERIFY(usual.toView({0, 1, 0}).z() < 0);
    QVERIFY(usual.toView({0, 0, -1}).z() < 0);
    QVERIFY(usual.toView({1, 0, 0}).z() < 0);
    QVERIFY(ViewProjection(-40, 30).toView({0, 1, 0}).z() > 0); // from below: no top
    QCOMPARE(ViewProjection(25, 725).toScreen({0.3f, 0.2f, 0.1f}),
             ViewProjection(25, 5).toScreen({0.3f, 0.2f, 0.1f}));
}

void TestChartRendering::turningChangesThePicture() {
    for (ChartType type : {ChartType::Bars3D, ChartType::Lines3D}) {
        Chart chart;
        fillCosts(chart, type);
        // Four pictures of one chart: as it starts, after a change of elevation, after a further
        // change of rotation and with both undone. Comparing neighbours tests the two angles
        // separately.
        const QImage before = chart.picture({640, 400});
        chart.setElevation(chart.elevation() - 5); // "U"
        const QImage up = chart.picture({640, 400});
        chart.setRotation(chart.rotation() - 5); // "L"
        const QImage left = chart.picture({640, 400});
        // 500 of 256000 pixels is about 0.2 percent, enough to tell a real turn from a stray
        // pixel.
        QVERIFY(differingPixels(before, up) > 500);
        QVERIFY(differingPixels(up, left) > 500);
        chart.setElevation(chart.elevation() + 5);
        chart.setRotation(chart.rotation() + 5);
        // Equal to the last pixel: a picture depends on the present angles and not on the way they
        // were reached.
        QCOMPARE(chart.picture({640, 400}), before);
    }
}

void TestChartRendering::extremeAnglesDraw_data() {
    QTest::addColumn<ChartType>("type");
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("rotation");
    for (ChartType type : {ChartType::Bars3D, ChartType::Lines3D}) {
        const char* kind = type == ChartType::Bars3D ? "bars" : "lines";
        QTest::addRow("%s elevation -40", kind) << type << -40.0 << 30.0;
        QTest::addRow("%s elevation 130", kind) << type << 130.0 << 30.0;
        QTest::addRow("%s rotation 725", kind) << type << 25.0 << 725.0;
        // Here, and edge on, whole sides of the box shrink to lines on the screen, the cases where
        // a projection has least to draw.
        QTest::addRow("%s straight down", kind) << type << 90.0 << 0.0;
        QTest::addRow("%s edge on", kind) << type << 0.0 << 90.0;
    }
}

void TestChartRendering::extremeAnglesDraw() {
    QFETCH(ChartType, type);
    QFETCH(double, elevation);
    QFETCH(double, rotation);
    Chart chart;
    fillCosts(chart, type);
    chart.setElevation(elevation);
    chart.setRotation(rotation);
    const QImage image = chart.picture({640, 400});
    // The row names contain blanks, which become dashes in the file name.
    save(image, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    QCOMPARE(image.size(), QSize(640, 400));
    QVERIFY(colours(image) > 10);
    // A whole turn more draws the same picture.
    chart.setRotation(rotation + 360);
    QCOMPARE(chart.picture({640, 400}), image);
}

void TestChartRendering::emptyChartsDraw() {
    for (ChartType type : {ChartType::Bars2D, ChartType::Bars3D, ChartType::Lines2D,
                           ChartType::Lines3D, ChartType::Pie2D}) {
        // The first pair is spelled out because the type of the list is deduced from it; the bare
        // braces after it are converted. {1, 1} is a chart with one cell that was given no value.
        for (const auto& [rows, columns] : {std::pair{0, 0}, {0, 3}, {3, 0}, {1, 1}}) {
            Chart chart;
            chart.setChartType(type);
            chart.setTitle("Calculated Heat Loss");
            chart.setRowCount(rows);
            chart.setColumnCount(columns);
            const QImage image = chart.picture({320, 200});
            QCOMPARE(image.size(), QSize(320, 200));
            QVERIFY(colours(image) > 2); // the title at least
        }
    }
    Chart chart;
    // A size of nothing gives a null image, not a failure.
    QVERIFY(chart.picture({0, 0}).isNull());
}

void TestChartRendering::paintsIntoAnyRectangle() {
    for (ChartType type : {ChartType::Bars2D, ChartType::Lines3D}) {
        Chart chart;
        fillCosts(chart, type);
        chart.setFootnote("Actual Costs will vary depending on Life Style.");
        // QImage compares the format as well as the pixels, so the page needs the format of the
        // chart's own pictures for the comparison below to hold.
        QImage page(900, 700, QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::magenta);
        const QRect place(120, 80, 640, 400);
        {
            // The inner block ends the painter before the page is read.
            QPainter painter(&page);
            chart.paint(painter, place);
        }
        // The rectangle holds the picture of its size; nothing outside it is touched.
        QCOMPARE(page.copy(place), chart.picture(place.size()));
        int outside = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                outside += !place.contains(x, y) && page.pixel(x, y) != QColor(Qt::magenta).rgb();
        QCOMPARE(outside, 0);

        // On a page of three times the dots per inch the chart is laid out alike, only finer.
        QImage fine(640 * 3, 400 * 3, QImage::Format_ARGB32_Premultiplied);
        // Three times the pixels at three times the density is the same physical size, so texts
        // measured in points grow along with the rest.
        fine.setDotsPerMeterX(page.dotsPerMeterX() * 3);
        fine.setDotsPerMeterY(page.dotsPerMeterY() * 3);
        fine.fill(Qt::white);
        {
            QPainter painter(&fine);
            chart.paint(painter, fine.rect());
        }
        // Scaled back down, the fine picture can be laid over the screen one, pixel by pixel.
        const QImage coarse =
            fine.scaled(640, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage screen = chart.picture({640, 400});
        int far = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 640; ++x)
                far += std::abs(qGray(coarse.pixel(x, y)) - qGray(screen.pixel(x, y))) > 96;
        // Smoothed edges differ a little, so a pixel counts as far off when its grey differs by
        // more than 96 of 255, and up to 2 percent may be: fewer than 5120 of 256000.
        QVERIFY2(far < 640 * 400 / 50, qPrintable(QString::number(far)));
    }
}

void TestChartRendering::redrawOffKeepsWhatWasDrawn() {
    Chart chart;
    fillCosts(chart, ChartType::Lines2D);
    const QImage drawn = chart.picture({480, 300});
    chart.setRedraw(false);
    // This cell held 13. A value of 90 and a new kind would both change the picture plainly if
    // they were drawn now.
    chart.setRow(3);
    chart.setColumn(1);
    chart.setData("90");
    chart.setChartType(ChartType::Bars3D);
    QCOMPARE(chart.picture({480, 300}), drawn);
    // The scene too is still that of the lines, although the chart type is already set to Bars3D.
    QVERIFY(qobject_cast<QLineSeries*>(chart.shownChart2D()->series().first()));
    chart.setRedraw(true);
    // Turning redraw on is enough to bring in the changes made meanwhile; nothing has to be set
    // again.
    QVERIFY(chart.picture({480, 300}) != drawn);
    QVERIFY(!chart.shownChart2D()); // a 3-D kind has no Qt Charts scene
}

// QTEST_MAIN makes the application object that Qt Charts needs. The moc file is included at the
// end because the class with Q_OBJECT is declared in this source file and has to be known first.
QTEST_MAIN(TestChartRendering)
#include "tst_chartrendering.moc"
