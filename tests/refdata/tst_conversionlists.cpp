// The conversion window's lists: what each type lists and marks, the coil makers of a
// condenser maker, why a fill failed, and GAMAIsVar.
#include "ConversionWorld.h"

#include "data/Database.h"
#include "refdata/ConversionButton.h"
#include "refdata/ConversionList.h"
#include "refdata/ConversionType.h"
#include "refdata/ReferenceDataWindows.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace corvalith;
using corvalith::testing::ConversionWorld;

namespace {

// The apostrophe would end an SQL string and the double quotes an SQL identifier, so this name
// tests both kinds of quoting.
const QString OBrien = QStringLiteral("O'Brien \"Best\" Air");

// Makers of every kind: one in both ACMain and HPMain, one only in HPMain, one with quotes, a
// condenser maker with coil makers of its own, of others and of heat pumps only.
void layMakers(ConversionWorld& world) {
    world.acMain("Alpha Air", "A1");
    world.acMain("Both Co.", "B1");
    world.acMain("Gamma Cool", "G1");
    world.acMain(OBrien, "Q1");
    // Both Co. now stands in ACMain and HPMain, and type 0 reads both tables; the name must still
    // be listed once.
    world.hpMain("Both Co.", "B2");
    world.hpMain("Beta Heat", "BH1");
    world.hpMain("Delta HP", "D1");
    world.acCoil("Alpha Air", "Coil King", "A1");
    world.acCoil("Alpha Air", "Zeta Coils", "A3");
    // Here the condenser maker is its own coil maker. It is listed among its coil makers like the
    // others but gets no mark, as the working tables hold no coil match of Alpha Air with itself.
    world.acCoil("Alpha Air", "Alpha Air", "A2");
    world.acCoil("Beta Cond", "Coil King", "BC1");
    world.hpCoil("Alpha Air", "HP Coil Only", "A4");
    world.hpCoil("Epsilon Cond", "Coil King", "E1");
    world.geo("Geo One", "G1");
    world.geo("Geo Two", "G2");
    world.furnace("Furn One", "F1");
    world.furnace("Furn Two", "F2");

    world.ari("Alpha Air", "A1");                 // its own coil: converted
    world.ari("Alpha Air", "A1", "Coil King");    // a coil match: Alpha Air as condenser maker
    world.ari("Gamma Cool", "G1", "Coil King");   // coil matches only: not converted as type 0
    world.ari(OBrien, "Q1", QStringLiteral(""));  // an empty coil maker counts as its own
    world.arihp("Beta Heat", "BH1", "Beta Heat"); // heat pumps only: not marked
    world.workingGeo("Geo Two", "G2");
    world.furn("Furn One", "F1");
}

} // namespace

class ConversionListsTest : public QObject {
    Q_OBJECT
private slots:
    void typeListsAndMarks_data();
    void typeListsAndMarks();
    void coilMakersOfTheClickedCondenser();
    void emptyMasterListsNothing();
    void windowAsGiven();
    void failedFillsSayWhy_data();
    void failedFillsSayWhy();
    void failedCoilFillSaysWhy();
    void showGamaOpensOnTheFurnaces();
    void gamaIsVar_data();
    void gamaIsVar();
};

// The lists are sorted by name. For type 0 the mark depends on a row in ari with no coil maker or
// an empty one: Gamma Cool has coil matches only and Beta Heat only a heat pump, so both are
// unmarked. For type 3 the maker list is empty, because no condenser maker has been clicked yet.
void ConversionListsTest::typeListsAndMarks_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("makers");     // "*" marks a converted name
    QTest::addColumn<QStringList>("condensers"); // shown for type 3 only
    QTest::newRow("0 ARI makers") << 0 << QStringList{"Alpha Air*", "Beta Heat",  "Both Co.",
                                                      "Delta HP",   "Gamma Cool", OBrien + "*"}
                                  << QStringList{};
    QTest::newRow("1 furnaces") << 1 << QStringList{"Furn One*", "Furn Two"} << QStringList{};
    QTest::newRow("2 geothermal") << 2 << QStringList{"Geo One", "Geo Two*"} << QStringList{};
    QTest::newRow("3 condenser makers")
        << 3 << QStringList{} << QStringList{"Alpha Air*", "Beta Cond", "Epsilon Cond"};
}

void ConversionListsTest::typeListsAndMarks() {
    QFETCH(int, type);
    QFETCH(QStringList, makers);
    QFETCH(QStringList, condensers);
    ConversionWorld world;
    layMakers(world);
    world.window(); // its load fills type 0 whatever is chosen
    if (type != 0) {
        world.w().optdata(type)->setValue(true);
        QCOMPARE(int(world.w().type()), type);
    }
    QCOMPARE(world.names(world.makers()), makers);
    QCOMPARE(world.condensers().isHidden(), type != 3);
    if (type == 3)
        QCOMPARE(world.names(world.condensers()), condensers);
    // The list holds one row besides the names, so an empty list counts 1 and six makers count 7.
    QCOMPARE(world.makers().rows(), makers.size() + 1);
    QVERIFY(world.makers().redraw());
    QVERIFY(world.condensers().redraw());
    // A fill that forgets to take its busy pointer off would leave an override cursor behind for
    // the whole application.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(world.dialogs.prompts().isEmpty());

    // Choosing the type again fills afresh: no row twice.
    world.w().option(ConversionType::AirConditionersAndHeatPumps)->setValue(true);
    // Type 0 has six makers, which gives 7 rows. Filling without clearing first would give 13 in
    // the case where type 0 was already shown.
    QCOMPARE(world.makers().rows(), 7);
}

// The coil makers depend on the condenser maker clicked last, and so do their marks: Coil King is
// marked under Alpha Air, which has a match in ari, and unmarked under Beta Cond, which has none.
// "HP Coil Only" is missing because the list is taken from ACCoil.
void ConversionListsTest::coilMakersOfTheClickedCondenser() {
    ConversionWorld world;
    layMakers(world);
    world.window();
    world.w().option(ConversionType::Coils)->setValue(true);
    QCOMPARE(world.makers().rows(), 1); // empty until a condenser maker is clicked

    // Coil makers of ACCoil only; marked by the coil matches of this condenser maker.
    world.clickCondenser("Alpha Air");
    QCOMPARE(world.names(world.makers()), (QStringList{"Alpha Air", "Coil King*", "Zeta Coils"}));
    world.clickCondenser("Beta Cond");
    QCOMPARE(world.names(world.makers()), QStringList{"Coil King"});
    // Only in HPCoil: no coil maker listed.
    world.clickCondenser("Epsilon Cond");
    QCOMPARE(world.names(world.makers()), QStringList{});

    // A click on the maker list, or on the condenser list under another type, fills nothing.
    world.clickCondenser("Alpha Air");
    // Index 0 is the maker list and 1 the condenser list. The count stays at 4, three coil makers
    // and the extra row, so the click on the maker list has not emptied or doubled it.
    world.window().listdataClick(0);
    QCOMPARE(world.makers().rows(), 4);
    world.w().option(ConversionType::GeoThermal)->setValue(true);
    world.window().listdataClick(1);
    QCOMPARE(world.names(world.makers()), (QStringList{"Geo One", "Geo Two*"}));
    QVERIFY(world.dialogs.prompts().isEmpty());
}

// A master without rows is a valid state and no failure: each type leaves both lists at their
// single extra row, and no box appears.
void ConversionListsTest::emptyMasterListsNothing() {
    ConversionWorld world;
    for (int type : {0, 1, 2, 3}) {
        world.w().optdata(type)->setValue(true);
        QCOMPARE(world.makers().rows(), 1);
        QCOMPARE(world.condensers().rows(), 1);
    }
    QVERIFY(world.dialogs.prompts().isEmpty());
}

void ConversionListsTest::windowAsGiven() {
    ConversionWorld world;
    frmari1& window = world.window();
    ConversionControls& c = world.w();
    QCOMPARE(window.windowTitle(), QStringLiteral("Corvalith - Database Conversion"));
    QVERIFY(window.isModal());
    QCOMPARE(WindowRegistry::instance().window("frmari1"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // x() of a widget is relative to its parent, and the controls need not share one. Mapping to
    // the window makes the positions comparable.
    const auto x = [&](QWidget* widget) { return widget->mapTo(&window, QPoint()).x(); };
    // Options in one row, 0, 2, 3, 1 from left to right, above the lists; 0 chosen.
    QVERIFY(c.option(ConversionType::AirConditionersAndHeatPumps)->value());
    QVERIFY(x(c.option(ConversionType::AirConditionersAndHeatPumps)) <
            x(c.option(ConversionType::GeoThermal)));
    QVERIFY(x(c.option(ConversionType::GeoThermal)) < x(c.option(ConversionType::Coils)));
    QVERIFY(x(c.option(ConversionType::Coils)) < x(c.option(ConversionType::Furnaces)));
    QCOMPARE(c.option(ConversionType::Furnaces)->caption(), QStringLiteral("GAMA/MFG Furnaces"));
    QCOMPARE(c.option(ConversionType::Coils)->caption(), QStringLiteral("ARI Coils"));
    // Buttons 0, 4, 1, 5 along the bottom, in their colours.
    const QList<int> order{0, 4, 1, 5};
    for (int i = 0; i + 1 < order.size(); ++i)
        QVERIFY(x(c.cmdopt(order[i])) < x(c.cmdopt(order[i + 1])));
    QCOMPARE(c.cmdopt(ConversionButton::DeleteAll)->caption(),
             QStringLiteral("Delete ALL Databases"));
    QCOMPARE(c.cmdopt(ConversionButton::Convert)->widget()->palette().color(QPalette::Button),
             QColor(Qt::green));
    QCOMPARE(c.cmdopt(ConversionButton::Delete)->widget()->palette().color(QPalette::Button),
             QColor(Qt::red));
    QCOMPARE(c.cmdopt(ConversionButton::Close)->widget()->palette().color(QPalette::Button),
             QColor(Qt::cyan));
    // The runs of blanks are part of the texts.
    QCOMPARE(c.Label2(3)->text(),
             QStringLiteral("2. For each manufacturer you      need, click the name, then         "
                            "click 'Convert Databases'"));
    QCOMPARE(c.Label1->text(), QStringLiteral("Please select equipment to convert."));

    // One tall list, or the condenser list above a maker list of about half its height.
    const int tall = world.makers().height();
    c.option(ConversionType::Coils)->setValue(true);
    // A layout change is carried out when its event is processed. Without this call the lists
    // would still have their old sizes and positions when they are measured.
    QCoreApplication::processEvents();
    QVERIFY(world.condensers().isVisible());
    QVERIFY(world.condensers().y() < world.makers().y());
    // The tolerance leaves room for labels and spacing between the lists: with a tall list of 400
    // pixels, twice the new height may differ by less than 50, so the maker list has to be between
    // 176 and 224 pixels high.
    QVERIFY(qAbs(world.makers().height() * 2 - tall) < tall / 8);
    QCOMPARE(world.makers().view()->selectionMode(), QAbstractItemView::ExtendedSelection);
    window.close();
}

// The message column has two forms. A text that begins with "names " says which file the box must
// mention, and any other text is the whole message. A missing folder and a missing table lead to
// the same advice, while a master that opens but is not as expected gets a message of its own.
void ConversionListsTest::failedFillsSayWhy_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("message"); // the message, or what it must name
    QTest::newRow("no data folder") << "no folder"
                                    << "Please click on browse and select Directory Path";
    QTest::newRow("master table missing") << "no table"
                                          << "Please click on browse and select Directory Path";
    QTest::newRow("master not a database")
        << "plain master"
        << "Database not in expected format, please exit and try again.";
    QTest::newRow("master file missing") << "no master"
                                         << "names aridata.mdb";
    QTest::newRow("working file will not open") << "damaged working"
                                                << "names data1.mdb";
}

// The damage is done before window() is called, because the load already fills the list and so
// brings up the box.
void ConversionListsTest::failedFillsSayWhy() {
    QFETCH(QString, failure);
    QFETCH(QString, message);
    ConversionWorld world;
    world.acMain("Alpha Air", "A1");
    if (failure == "no folder") {
        QVERIFY(QDir(world.folder()).removeRecursively());
    } else if (failure == "no table") {
        world.master("DROP TABLE \"ACMain\"");
    } else if (failure == "plain master") {
        QVERIFY(QFile::remove(world.file("aridata.mdb")));
        Database::create(world.file("aridata.mdb"));
    } else if (failure == "no master") {
        QVERIFY(QFile::remove(world.file("aridata.mdb")));
    } else {
        // WriteOnly empties the file first, so only the 4096 letters remain, which is no SQLite
        // header. The file is closed when this block ends, so the bytes are written before the
        // window opens it.
        QFile file(world.file("data1.mdb"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    world.dialogs.expectMessage(message.startsWith("names ") ? QString() : message);
    world.window();
    QVERIFY_ANSWERED(world.dialogs);
    const ScriptedDialogs::Prompt shown = world.dialogs.prompts().front();
    // mid(6) cuts off "names " and leaves the file name to look for.
    if (message.startsWith("names ")) {
        QVERIFY2(shown.text.startsWith("The list could not be filled"), qPrintable(shown.text));
        QVERIFY2(shown.text.contains(message.mid(6)), qPrintable(shown.text));
    }
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    QVERIFY(!shown.busyPointer);
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(world.makers().redraw());
}

void ConversionListsTest::failedCoilFillSaysWhy() {
    ConversionWorld world;
    world.acCoil("Alpha Air", "Coil King", "A1");
    world.window();
    world.w().option(ConversionType::Coils)->setValue(true);
    // The working file goes only after the condenser list is filled. Removed earlier, it would
    // make that fill fail and the click on the condenser maker would not be what is tested. The
    // coil makers come from the master, but their marks need data1.mdb.
    QVERIFY(QFile::remove(world.file("data1.mdb")));
    world.dialogs.expectMessage(QString());
    world.clickCondenser("Alpha Air");
    QVERIFY_ANSWERED(world.dialogs);
    QVERIFY2(world.dialogs.messageTexts().front().contains("data1.mdb"),
             qPrintable(world.dialogs.messageTexts().front()));
}

void ConversionListsTest::showGamaOpensOnTheFurnaces() {
    ConversionWorld world;
    layMakers(world);
    ReferenceDataWindows room(world.context);
    QStringList shown;
    bool gamaChosen = false;
    bool loadedFirst = false;
    // The window is modal and the call below returns only once it is closed, so the handler that
    // inspects and closes it has to be in place first.
    testing::whenConversionWindowWaits([&](frmari1& window) {
        shown = world.names(*window.controls().listdata(ConversionList::Makers));
        gamaChosen = window.controls().option(ConversionType::Furnaces)->value();
        window.close(); // the title bar's close
    });
    // The function passed here must run before the handler has seen the window, while shown is
    // still empty. As loadedFirst starts as false, the check below also fails if the function is
    // never called.
    room.frmari1(ReferenceWindows::Conversion::Gama, [&] { loadedFirst = shown.isEmpty(); });
    QVERIFY(loadedFirst);
    QCOMPARE(shown, (QStringList{"Furn One*", "Furn Two"}));
    QVERIFY(gamaChosen);
    QCOMPARE(world.changes, QStringList{}); // closed without the refill
    QCOMPARE(WindowRegistry::instance().window("frmari1"), nullptr);
}

// The limit is met from both sides with the same figures as in the furnace conversion: EAE 325
// with EF 40 is still variable, 326 no longer. A share of zero stays variable however small EF is,
// as long as EF is not 0.
void ConversionListsTest::gamaIsVar_data() {
    QTest::addColumn<QString>("eae");
    QTest::addColumn<QString>("ef");
    QTest::addColumn<bool>("variable");
    QTest::newRow("0.02495") << "300"
                             << "40" << true;
    QTest::newRow("0.02697") << "325"
                             << "40" << true;
    QTest::newRow("0.02706") << "326"
                             << "40" << false;
    QTest::newRow("0.03299") << "400"
                             << "40" << false;
    QTest::newRow("zero share") << "0"
                                << "40" << true;
    QTest::newRow("zero share, small ef") << "0"
                                          << "0.001" << true;
}

void ConversionListsTest::gamaIsVar() {
    QFETCH(QString, eae);
    QFETCH(QString, ef);
    QFETCH(bool, variable);
    QCOMPARE(frmari1::GAMAIsVar(eae, ef), variable);
    // Not a number: a failure of the caller.
    try {
        // This function throws instead of answering false, so that a damaged record is not taken
        // for a conventional blower. QFAIL after it catches the case in which it returns at all.
        frmari1::GAMAIsVar(eae, "n/a");
        QFAIL("no failure");
    } catch (const Error& error) {
        QCOMPARE(error.number(), ErrorNumber::TypeMismatch);
    }
}

QTEST_MAIN(ConversionListsTest)
#include "tst_conversionlists.moc"
