/*
 * Builds one window holding the whole set of platform controls and checks that they work and fit
 * together. The constructor lays the controls out and wires the events; the test then sets values
 * from code, shows the window, and checks sizes, positions and text widths before saving a
 * screenshot. Choosing a system starts a chain that writes the number box, the cost and the
 * progress bar. The floating panel is outside the layouts, so the test places it once the window
 * has its final size.
 */
#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandBar.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/CurrencyBox.h"
#include "platform/DateBox.h"
#include "platform/Grid.h"
#include "platform/NumberBox.h"
#include "platform/OptionButton.h"
#include "platform/OptionGroup.h"
#include "platform/Panel.h"
#include "platform/ProgressBar.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "platform/YesNoBox.h"

#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

using namespace corvalith;

namespace {

// A small window with one of each control, wired the way the program's windows are.
class ExampleWindow : public QWidget {
public:
    ExampleWindow() {
        setWindowTitle("Platform controls");
        auto* layout = new QVBoxLayout(this);
        // Controls made without a parent get one when their layout or tab is attached to the
        // window, and are deleted with it.
        bar = new CommandBar;
        bar->addMenu("subfile", "File");
        bar->addMenuTool("subfile", "mnuopen", "Open Project Data");
        bar->addMenu("bdhelp", "Help");
        bar->addBarTool("Calculator", "Calculator", "Start the calculator");
        bar->addBarTool("mnuexit", "Exit");
        layout->addWidget(bar);

        tabs = new TabControl;
        layout->addWidget(tabs);
        auto* unit = new QWidget;
        auto* grid = new QGridLayout(unit);
        tabs->addTab(unit, "Unit Information");
        tabs->addTab(new QLabel("Bin grids"), "Bin Analysis");

        auto* systems = new Panel("Current System");
        auto* systemsLayout = new QVBoxLayout(systems);
        const QStringList names{"Existing", "System I", "System II", "System III"};
        for (int i = 0; i < names.size(); ++i) {
            auto* option = new OptionButton(names[i]);
            systemsLayout->addWidget(option);
            group.add(option);
            optsys.add(i, option);
        }
        // The systems panel spans two rows of the first column, beside the boxes in row 0 and the
        // choices in row 1. The buttons and the bin grid below span both columns.
        grid->addWidget(systems, 0, 0, 2, 1);

        auto* boxes = new QFormLayout;
        seer = new NumberBox;
        seer->setDecimals(2);
        cost = new CurrencyBox;
        job = new TextBox;
        date = new DateBox;
        modulating = new YesNoBox("Modulating Gas Furnace");
        boxes->addRow("SEER", seer);
        boxes->addRow("Estimated Annual Heating Cost", cost);
        boxes->addRow("Job#", job);
        boxes->addRow("Date", date);
        boxes->addRow(QString(), modulating);
        grid->addLayout(boxes, 0, 1);

        auto* choices = new QFormLayout;
        fuel = new ComboBox(ComboBox::Style::PickOnly);
        fuel->addItems({"None", "Electric", "Nat. Gas", "LP Gas", "Fuel Oil"});
        maker = new ComboBox(ComboBox::Style::Editable);
        maker->addItems({"Sample Air Co.", "Sample Heat Co."});
        useHpRate = new CheckBox("Use HP rate");
        choices->addRow("Fuel", fuel);
        choices->addRow("Mfg.", maker);
        choices->addRow(QString(), useHpRate);
        grid->addLayout(choices, 1, 1);

        auto* buttons = new QHBoxLayout;
        calculate = new CommandButton("Calculate");
        cop = new CommandButton("COP");
        cop->setTwoState(true);
        // Pressed from code, which sets the state without a click.
        cop->setPressed(true);
        buttons->addWidget(calculate);
        buttons->addWidget(cop);
        progress = new ProgressBar;
        buttons->addWidget(progress);
        grid->addLayout(buttons, 2, 0, 1, 2);

        bins = new Grid;
        bins->setCols(4);
        const QStringList captions{"Bin Midpoint", "Type", "Bldg Loss", "Bin Hours"};
        for (int col = 0; col < captions.size(); ++col)
            bins->setText(0, col, captions[col]);
        // Tabs separate the cells of the new row, so each string needs as many parts as there are
        // columns, here four. Row 0 holds the captions.
        bins->addItem("47\tHeat Pump\t12500\t771");
        bins->addItem("42\tHeat Pump + Furnace\t15210.5\t652");
        bins->addItem("37\tFurnace\t17921\t540");
        bins->autoSize(0, 3);
        bins->setMinimumHeight(130);
        grid->addWidget(bins, 3, 0, 1, 2);

        // Given the window as parent but added to no layout, so that it can lie over the other
        // controls. It stays hidden until the mnuopen tool is clicked.
        cfactor = new Panel("Default Cfactor setting", this);
        auto* cfactorLayout = new QHBoxLayout(cfactor);
        cfactorLayout->addWidget(new QLabel("Cfactor"));
        cfactorLayout->addWidget(new NumberBox);
        cfactor->hide();

        timer = new Timer(this);

        // Choosing a system writes the boxes, whose handlers run inside the Click.
        optsys.connect(&OptionButton::clicked, [this](int index) {
            // Index 2 gives 13 + 2 * 0.5 = 14 for the box and 25 * 3 = 75 for the progress bar.
            // The write to the box runs the handler below, which sets the cost to 1400, before the
            // progress bar is written.
            seer->setValue(13 + index * 0.5);
            progress->setValue(25 * (index + 1));
        });
        connect(seer, &NumberBox::changed, this, [this] { cost->setValue(seer->value() * 100); });
        connect(bar, &CommandBar::toolClicked, this, [this](const QString& name) {
            if (name == "mnuopen")
                cfactor->show();
        });
    }

    CommandBar* bar;
    TabControl* tabs;
    // The group and the array are members held by value, so they are destroyed before the QWidget
    // base deletes the option buttons they refer to.
    OptionGroup group;
    ControlArray<OptionButton> optsys;
    NumberBox* seer;
    CurrencyBox* cost;
    TextBox* job;
    DateBox* date;
    YesNoBox* modulating;
    ComboBox* fuel;
    ComboBox* maker;
    CheckBox* useHpRate;
    CommandButton* calculate;
    CommandButton* cop;
    ProgressBar* progress;
    Grid* bins;
    Panel* cfactor;
    Timer* timer;
};

} // namespace

class TestExampleWindow : public QObject {
    Q_OBJECT
private slots:
    void everyControlInOneWindow();
};

void TestExampleWindow::everyControlInOneWindow() {
    ExampleWindow window;
    // One write from code sets off the whole chain, and the three values are ready when it
    // returns. The text is "14" and not "14.00", although the box is set to two decimals.
    window.optsys(2)->setValue(true);
    QCOMPARE(window.seer->text(), QStringLiteral("14"));
    QCOMPARE(window.cost->text(), QStringLiteral("1400"));
    QCOMPARE(window.progress->value(), 75);
    window.job->setText("A-1042");
    window.date->setDate(QDate(2024, 3, 7));
    window.modulating->setValue(1);
    window.fuel->setText("Nat. Gas");
    window.maker->setText("Sample Air Co.");
    window.useHpRate->setValue(1);
    // The window is still hidden, so the panel is just marked to be shown and appears together
    // with the window.
    window.bar->clickTool("mnuopen");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Over the empty part of the grid, so the screenshot shows the panel and all else.
    const QSize panelSize = window.cfactor->sizeHint();
    // Must follow show, since the layout gives the bin grid its final size then. The panel's lower
    // right corner ends up 12 pixels in from the grid's, and mapTo turns the grid's coordinates
    // into the window's.
    window.cfactor->setGeometry(
        QRect(window.bins->mapTo(&window, QPoint(window.bins->width() - panelSize.width() - 12,
                                                 window.bins->height() - panelSize.height() - 12)),
              panelSize));
    QVERIFY(window.cfactor->isVisible());

    // Nothing is squeezed below what it needs to show its text.
    const QList<QWidget*> shown{
        window.seer,     window.cost,      window.job,       window.date,      window.modulating,
        window.fuel,     window.maker,     window.useHpRate, window.calculate, window.cop,
        window.progress, window.optsys(0), window.optsys(3), window.cfactor,   window.bar};
    // Each control must be at least as large as its own minimum size hint and lie wholly inside
    // the window. A failed size check names the class of the control.
    for (QWidget* widget : shown) {
        QVERIFY2(widget->width() >= widget->minimumSizeHint().width() &&
                     widget->height() >= widget->minimumSizeHint().height(),
                 qPrintable(widget->metaObject()->className()));
        QVERIFY(window.rect().contains(QRect(widget->mapTo(&window, QPoint()), widget->size())));
    }
    // Text widths are measured with the font of the SEER box and compared with the cost editor and
    // with the columns of the bin grid, captions included. The width must be strictly greater, to
    // leave some room around the text.
    const QFontMetrics metrics(window.seer->editor()->font());
    QVERIFY(window.cost->editor()->width() >
            metrics.horizontalAdvance(window.cost->editor()->text()));
    for (int col = 0; col < window.bins->cols(); ++col)
        for (int row = 0; row < window.bins->rows(); ++row)
            QVERIFY(window.bins->view()->columnWidth(col) >
                    metrics.horizontalAdvance(window.bins->text(row, col)));

    const QImage image = window.grab().toImage();
    QSet<QRgb> colours;
    // Sampling every fourth pixel both ways reads about a sixteenth of the image, which is enough
    // to count distinct colours.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 20); // text and frames, not an empty surface
    // The macro must expand to a string literal for QStringLiteral to accept it. The directory has
    // to exist beforehand, because QImage::save does not create it and returns false, failing the
    // test.
    const QString path = QStringLiteral(CORVALITH_SCREENSHOT_DIR) + "/platform-example.png";
    QVERIFY(image.save(path));
    qInfo("screenshot: %s", qPrintable(path));
}

QTEST_MAIN(TestExampleWindow)
#include "tst_examplewindow.moc"
