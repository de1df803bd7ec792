// The two proposal windows' command bars: menus, items, titles, tips, icons and the tools held
// unplaced, each as laid out for its window.
#include "platform/CommandBar.h"
#include "proposals/EditorToolTable.h"
#include "proposals/ProposalCommandBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

using namespace corvalith;
using W = ProposalCommandBar::Window;

// Makes the enum a type QVariant can carry, which is how QTest keeps the "window" column and how
// QFETCH(W, window) reads it back.
Q_DECLARE_METATYPE(ProposalCommandBar::Window)

namespace {

// Separators are skipped, so the lists compared below fix captions and their order but say nothing
// of where a menu is divided into groups.
QStringList texts(const QList<QAction*>& actions) {
    QStringList list;
    for (QAction* action : actions)
        if (!action->isSeparator())
            list << action->text();
    return list;
}

// Looks through the top level of the menu bar, matching the caption exactly. Null has two meanings
// here: no entry has that caption, or the entry is a plain tool without a drop-down.
QMenu* menuNamed(const CommandBar& bar, const QString& caption) {
    for (QAction* action : bar.menuBar()->actions())
        if (action->text() == caption)
            return action->menu();
    return nullptr;
}

// File, Draw and Table hold the captions both windows share; dropDownsAndTheirItems compares the
// two bars against the same lists.
const QStringList File{"New",         "Open",  "Save",      "Save As",
                       "Print Setup", "Print", "Page Size", "Set Page Margins",
                       "Exit"};
const QStringList Draw{
    "Insert Draw Object", "Edit Drawing Object", "Enable Box On", "Set Background Picture",
    "Insert Picture",     "Edit Picture Size",   "Snap To Grid"};
const QStringList Table{"Border Width",
                        "Border Color",
                        "Cell Color",
                        "Cell Shading",
                        "Cell Vertical Alignment",
                        "Insert Table",
                        "Insert Table Row",
                        "Keep Row on Page",
                        "Split Cell",
                        "Row Height",
                        "Table Row Position",
                        "Merge Cells"};
// Tips in tool bar order, 22 of them. The fourth differs between the windows and is filled in by
// toolBarTipsAndIcons_data. The trailing spaces in "Paste " and "Page View " belong to the text
// compared.
const QStringList Tips{"Open File",       "Save File",         "Save As",  "",
                       "Print",           "Cut Text",          "Copy",     "Paste ",
                       "Undo Edit",       "Redo Edit",         "Left",     "Center",
                       "Right",           "Page View ",        "Zoom",     "Fonts",
                       "Insert Pictures", "Insert Page Break", "Set Bold", "Set Italic Font",
                       "Set Underline",   "Set Bullets"};

} // namespace

// Each test builds its own CommandBar, so no clicks or tools carry over. A slot ending in _data
// supplies the rows for the slot named before the suffix, which then runs once per row.
class TestCommandBars : public QObject {
    Q_OBJECT
private slots:
    void menusInTheirOrder_data();
    void menusInTheirOrder();
    void dropDownsAndTheirItems();
    void toolBarTipsAndIcons_data();
    void toolBarTipsAndIcons();
    void unplacedToolsHiddenYetClickable_data();
    void unplacedToolsHiddenYetClickable();
    void everyToolKeyIsKnown_data();
    void everyToolKeyIsKnown();
};

void TestCommandBars::menusInTheirOrder_data() {
    QTest::addColumn<W>("window");
    QTest::addColumn<QStringList>("bar");
    // Nine entries either way: the designer has Paragraph where the view has none, and the view
    // has Refresh just before Exit.
    QTest::newRow("designer") << W::Designer
                              << QStringList{"File",   "Edit", "Print", "Paragraph", "Draw",
                                             "Tables", "View", "Help",  "Exit"};
    QTest::newRow("view") << W::View << QStringList{"File", "Edit", "Print",   "Draw", "Tables",
                                                    "View", "Help", "Refresh", "Exit"};
}

void TestCommandBars::menusInTheirOrder() {
    QFETCH(W, window);
    QFETCH(QStringList, bar);
    CommandBar commandBar;
    ProposalCommandBar::build(commandBar, window);
    // Fixes the order before the entries are looked at singly. Once it has passed, Exit is known
    // to be on the bar, so a null from menuNamed means a tool without a menu and not a missing
    // entry.
    QCOMPARE(texts(commandBar.menuBar()->actions()), bar);
    // Exit and Refresh are tools on the bar, Help a menu with nothing in it.
    QVERIFY(!menuNamed(commandBar, "Exit"));
    QSignalSpy clicks(&commandBar, &CommandBar::toolClicked);
    // Exit is last in both rows. Triggering its action must come out as toolClicked with the
    // tool's key, "mnuexit", not its caption.
    commandBar.menuBar()->actions().last()->trigger();
    QCOMPARE(clicks.takeFirst().first().toString(), QStringLiteral("mnuexit"));
    QVERIFY(menuNamed(commandBar, "Help")->actions().isEmpty());
    // A menu's title is kept apart from its caption on the bar: "mnbtables" shows as Tables there
    // yet is titled Table, while for "mnbfile" the two agree.
    QCOMPARE(commandBar.menuTitle("mnbtables"), QStringLiteral("Table"));
    QCOMPARE(commandBar.menuTitle("mnbfile"), QStringLiteral("File"));
    if (window == W::View)
        QCOMPARE(commandBar.caption("mnurefreshscreen"), QStringLiteral("Refresh"));
    else
        QVERIFY(!commandBar.hasTool("mnurefreshscreen"));
}

// Builds both windows' bars side by side: the loop checks the menus they have in common, and the
// rest checks Edit and Paragraph, where they differ.
void TestCommandBars::dropDownsAndTheirItems() {
    CommandBar designer;
    ProposalCommandBar::build(designer, W::Designer);
    CommandBar view;
    ProposalCommandBar::build(view, W::View);
    for (CommandBar* bar : {&designer, &view}) {
        QCOMPARE(texts(menuNamed(*bar, "File")->actions()), File);
        QCOMPARE(texts(menuNamed(*bar, "Print")->actions()),
                 (QStringList{"Print", "Print Options"}));
        QCOMPARE(texts(menuNamed(*bar, "Draw")->actions()), Draw);
        QCOMPARE(texts(menuNamed(*bar, "Tables")->actions()), Table);
        QCOMPARE(texts(menuNamed(*bar, "View")->actions()),
                 (QStringList{"Toggle Page View", "Toggle Ruler", "Zoom"}));
    }
    QCOMPARE(
        texts(menuNamed(designer, "Edit")->actions()),
        (QStringList{"Cut", "Copy", "Format Bullets", "Fonts", "Font Color", "Header and Footers",
                     "Insert Page Break", "Paste", "Tab Clear", "Tab Clear All", "Tab Set"}));
    // The view's Edit menu has the designer's items except Header and Footers, and in an order of
    // its own, so the two lists can't be shared.
    QCOMPARE(texts(menuNamed(view, "Edit")->actions()),
             (QStringList{"Cut", "Copy", "Paste", "Fonts", "Font Color", "Format Bullets",
                          "Insert Page Break", "Tab Set", "Tab Clear", "Tab Clear All"}));
    QCOMPARE(texts(menuNamed(designer, "Paragraph")->actions()),
             (QStringList{"Insert Paragraph Frame", "Edit Paragraph Frame", "Normal Paragraph",
                          "Paragraph Backcolor", "Paragraph Keep", "Paragraph Keep Next",
                          "Paragraph Spacing"}));
    QVERIFY(!menuNamed(view, "Paragraph"));
    QVERIFY(!view.hasTool("mnufirstfooter"));

    // The designer's headers submenu, titled apart from its item's caption.
    QMenu* headers = nullptr;
    // Keeps the last item that has a menu of its own, which finds the headers submenu as long as
    // Edit has no second one.
    for (QAction* action : menuNamed(designer, "Edit")->actions())
        if (action->menu())
            headers = action->menu();
    QVERIFY(headers);
    QCOMPARE(headers->windowTitle(), QStringLiteral("Headers and Footers"));
    QCOMPARE(texts(headers->actions()),
             (QStringList{"Create First Page Footer", "Create First Page Header",
                          "Edit Headers/Footers", "Insert Footnote", "Edit Footnote"}));
    // A menu item and a button of one key act alike.
    QSignalSpy clicks(&designer, &CommandBar::toolClicked);
    // Index 2 is "Edit Headers/Footers" in the list just compared, so the key expected is
    // "mnueditheader".
    headers->actions().at(2)->trigger();
    QCOMPARE(clicks.takeFirst().first().toString(), QStringLiteral("mnueditheader"));
}

void TestCommandBars::toolBarTipsAndIcons_data() {
    QTest::addColumn<W>("window");
    QTest::addColumn<QStringList>("tips");
    QStringList designer = Tips;
    // Replaces the fourth tip in this copy; the shared list stays as it is for the view, whose
    // wording ends in "Colors".
    designer[3] = "Change Font Color";
    // The designer has one button more than the view, at the end, which makes 23 tips against 22.
    designer << "Import Data and View";
    QStringList view = Tips;
    view[3] = "Change Font Colors";
    QTest::newRow("designer") << W::Designer << designer;
    QTest::newRow("view") << W::View << view;
}

void TestCommandBars::toolBarTipsAndIcons() {
    QFETCH(W, window);
    QFETCH(QStringList, tips);
    CommandBar bar;
    ProposalCommandBar::build(bar, window);
    const QList<QAction*> buttons = bar.toolBar()->actions();
    QStringList shown;
    for (QAction* button : buttons) {
        shown << button->toolTip();
        // Our own icons, drawn whatever icon theme the desktop has.
        const QImage image = button->icon().pixmap(24, 24).toImage();
        QVERIFY2(!image.isNull(), qPrintable(button->objectName()));
        // Counts pixels that are at least partly opaque; each true comparison adds 1.
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0;
        // An icon can load and still be blank. At a device pixel ratio of 1 the image has at most
        // 24 x 24 = 576 pixels, and more than 20 of them must show something.
        QVERIFY2(painted > 20, qPrintable(button->objectName()));
    }
    QCOMPARE(shown, tips);
    // The actions counted include any separators, so equal sizes leave no room for one beside the
    // keyed buttons.
    QCOMPARE(buttons.size(), ProposalCommandBar::buttonKeys(window).size());
    // Text and tip are separate on this button: it reads "Print Preview" while its tip is "Import
    // Data and View".
    if (window == W::Designer)
        QCOMPARE(buttons.last()->text(), QStringLiteral("Print Preview"));
    // With CORVALITH_SCREENSHOTS set, the bar and its menus as pictures, to be looked at.
    if (const QString folder = qEnvironmentVariable("CORVALITH_SCREENSHOTS"); !folder.isEmpty()) {
        // A prefix per window keeps the second row from writing over the first row's pictures. The
        // folder must exist already, since saving an image doesn't create it.
        const QString prefix = folder + (window == W::Designer ? "/designer-bar" : "/view-bar");
        // The bar is never shown here, so it gets its size by hand before it is grabbed.
        bar.resize(900, bar.sizeHint().height());
        QVERIFY(bar.grab().save(prefix + ".png"));
        // Entries without a menu, such as Exit, and the empty Help menu are passed over. File in
        // the designer is saved as "designer-bar-File.png".
        for (QAction* action : bar.menuBar()->actions())
            if (QMenu* menu = action->menu(); menu && !menu->actions().isEmpty()) {
                menu->adjustSize();
                QVERIFY(menu->grab().save(prefix + "-" + action->text() + ".png"));
            }
    }
}

void TestCommandBars::unplacedToolsHiddenYetClickable_data() {
    QTest::addColumn<W>("window");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("designer") << W::Designer
                              << QStringList{"mnuleftindent", "mnurightindent", "mnupageoptions",
                                             "mnuinsertcol",  "mnushowgrid",    "mnuparalist",
                                             "mnuparanumber", "mnuparastyle"};
    QTest::newRow("view") << W::View
                          << QStringList{"mnuleftindent", "mnurightindent", "mnuinsertcol",
                                         "mnushowgrid"};
}

void TestCommandBars::unplacedToolsHiddenYetClickable() {
    QFETCH(W, window);
    QFETCH(QStringList, keys);
    CommandBar bar;
    ProposalCommandBar::build(bar, window);
    // The order counts as well as the keys, since two lists are compared.
    QCOMPARE(ProposalCommandBar::unplacedKeys(window), keys);
    QSignalSpy clicks(&bar, &CommandBar::toolClicked);
    for (const QString& key : keys) {
        const QList<QAction*> actions = bar.actions(key);
        QCOMPARE(actions.size(), 1);
        QVERIFY(!actions.first()->isVisible());
        // No associated object means that neither a menu nor a tool bar holds the action, a
        // stronger condition than being invisible.
        QVERIFY(actions.first()->associatedObjects().isEmpty());
        // clickTool has to emit the key all the same, as code can still run a tool that has no
        // place on screen.
        bar.clickTool(key);
        QCOMPARE(clicks.takeFirst().first().toString(), key);
    }
    // The space at the end belongs to the caption compared.
    if (window == W::Designer)
        QCOMPARE(bar.caption("mnuparalist"), QStringLiteral("Paragraph List Numbering "));
}

void TestCommandBars::everyToolKeyIsKnown_data() {
    QTest::addColumn<W>("window");
    QTest::newRow("designer") << W::Designer;
    QTest::newRow("view") << W::View;
}

void TestCommandBars::everyToolKeyIsKnown() {
    QFETCH(W, window);
    CommandBar bar;
    ProposalCommandBar::build(bar, window);
    QSet<QString> placed;
    // Walks the table and asks the bar, so tools the bar has beyond the table do not enter the
    // count.
    for (const auto& tool : EditorToolTable::all()) {
        const QString key = QLatin1String(tool.key);
        if (bar.hasTool(key))
            placed.insert(key);
    }
    // The designer holds every key but Refresh; the view lacks the designer's own.
    const QSet<QString> designerOnly{
        "mnuparaframe",    "mnuparaedit",     "mnuparanormal",  "mnuparacolor",   "mnuparakeep",
        "mnuparakeepnext", "mnuparaspace",    "mnufirstfooter", "mnuheader",      "mnueditheader",
        "mnufootnote",     "mnueditfootnote", "mnupreview",     "mnupageoptions", "mnuparalist",
        "mnuparanumber",   "mnuparastyle"};
    // With a table of 40 keys, for example, the designer would have to hold 39 and the view 23,
    // because designerOnly lists 17. A key added to the table must therefore be placed in both
    // bars or accounted for here.
    const int all = int(EditorToolTable::all().size());
    QCOMPARE(placed.size(), window == W::Designer ? all - 1 : all - int(designerOnly.size()));
    // The count alone would also fit if 17 other keys were missing; this pins down which ones they
    // are.
    if (window == W::View)
        QVERIFY(!placed.intersects(designerOnly));
}

QTEST_MAIN(TestCommandBars)
#include "tst_commandbars.moc"
