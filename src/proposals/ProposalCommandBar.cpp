/*
 * Describes the command bars of the designer and the view as data and feeds that data to a
 * CommandBar. menus(), buttons() and unplaced() each return a window's list, with the designer's
 * additions worked in; build() walks them, adding menus first, then bar tools, buttons and
 * unplaced tools. buttonKeys() and unplacedKeys() read the same lists, so the keys they report
 * match what build() adds. A tool is known by its key, and one key may stand in several places, as
 * "mnuexit" does in the File menu and on the bar.
 */
#include "proposals/ProposalCommandBar.h"

#include "platform/CommandBar.h"

#include <QIcon>
#include <vector>

namespace corvalith {

namespace {

using W = ProposalCommandBar::Window;

// A menu entry or an unplaced tool. The pointers refer to string literals, so copying an Item
// between lists copies no text.
struct Item {
    const char* key;
    // Null in the one entry that marks a submenu's place; build() branches on the key before it
    // would read this.
    const char* caption;
};

struct Menu {
    const char* key;
    const char* caption;
    const char* title; // the drop-down's own title, where it differs from the caption
    std::vector<Item> items;
};

struct Button {
    const char* key;
    const char* caption;
    const char* tip;
    // Bare name within the icon resources: "open" becomes ":/proposals/icons/open.svg".
    const char* icon;
};

// Named entries let the designer's and the view's Edit menus share key and caption although they
// hold them in different orders.
const Item New{"mnunew", "New"}, Open{"mnuopen", "Open"}, Save{"mnusave", "Save"},
    SaveAs{"mnusaveas", "Save As"}, PrintSetup{"mnuprtoptions", "Print Setup"},
    Print{"mnuprint", "Print"}, PageSize{"mnupagesize", "Page Size"},
    Margins{"mnumargins", "Set Page Margins"}, Exit{"mnuexit", "Exit"}, Cut{"mnucut", "Cut"},
    Copy{"mnucopy", "Copy"}, Paste{"mnupaste", "Paste"}, Fonts{"mnufonts", "Fonts"},
    FontColor{"mnufontcolor", "Font Color"}, Bullets{"mnuformatbullets", "Format Bullets"},
    PageBreak{"mnupagebreak", "Insert Page Break"}, TabSet{"mnutabset", "Tab Set"},
    TabClear{"mnutabclear", "Tab Clear"}, TabClearAll{"mnutabclearall", "Tab Clear All"};

const std::vector<Item> FileItems{New,   Open,     Save,    SaveAs, PrintSetup,
                                  Print, PageSize, Margins, Exit};
// "mnuprtoptions" reads "Print Options" here but "Print Setup" in the File menu: one key, two
// captions, so the entry is written out instead of reusing PrintSetup.
const std::vector<Item> PrintItems{Print, {"mnuprtoptions", "Print Options"}};
const std::vector<Item> DrawItems{
    {"mnudraw", "Insert Draw Object"}, {"mnudrawedit", "Edit Drawing Object"},
    {"mnubox", "Enable Box On"},       {"mnubackground", "Set Background Picture"},
    {"mnubmp", "Insert Picture"},      {"mnueditpict", "Edit Picture Size"},
    {"mnusnap", "Snap To Grid"}};
const std::vector<Item> TableItems{{"mnutblborder", "Border Width"},
                                   {"mnutblbordercolor", "Border Color"},
                                   {"mnutblcellcolor", "Cell Color"},
                                   {"mnutblshade", "Cell Shading"},
                                   {"mnuvertcell", "Cell Vertical Alignment"},
                                   {"mnuinserttable", "Insert Table"},
                                   {"mnuinsertrow", "Insert Table Row"},
                                   {"mnukeeprow", "Keep Row on Page"},
                                   {"mnusplitcells", "Split Cell"},
                                   {"mnutblheight", "Row Height"},
                                   {"mnurowpos", "Table Row Position"},
                                   {"mnumergecells", "Merge Cells"}};
const std::vector<Item> ViewItems{
    {"mnuview", "Toggle Page View"}, {"mnuruler", "Toggle Ruler"}, {"mnuzoom", "Zoom"}};
// Reached through the HeadersSubmenu marker, which the designer's Edit menu alone holds, so the
// view's bar gets none of these.
const std::vector<Item> HeaderItems{{"mnufirstfooter", "Create First Page Footer"},
                                    {"mnuheader", "Create First Page Header"},
                                    {"mnueditheader", "Edit Headers/Footers"},
                                    {"mnufootnote", "Insert Footnote"},
                                    {"mnueditfootnote", "Edit Footnote"}};
// Offered by the designer alone; the view has no Paragraph menu.
const std::vector<Item> ParagraphItems{
    {"mnuparaframe", "Insert Paragraph Frame"}, {"mnuparaedit", "Edit Paragraph Frame"},
    {"mnuparanormal", "Normal Paragraph"},      {"mnuparacolor", "Paragraph Backcolor"},
    {"mnuparakeep", "Paragraph Keep"},          {"mnuparakeepnext", "Paragraph Keep Next"},
    {"mnuparaspace", "Paragraph Spacing"}};

// The designer's Edit menu holds the headers' submenu where this key stands.
constexpr const char* HeadersSubmenu = "mnbheaders";

// The returned order is the order in which build() adds the menus. The designer gets eight, with
// Paragraph between Print and Draw; the view gets seven.
std::vector<Menu> menus(W window) {
    const Menu file{"mnbfile", "File", nullptr, FileItems};
    const Menu print{"mnbprint", "Print", nullptr, PrintItems};
    const Menu draw{"mnbdraw", "Draw", nullptr, DrawItems};
    const Menu tables{"mnbtables", "Tables", "Table", TableItems};
    const Menu view{"mnbview", "View", nullptr, ViewItems};
    // No items: build() adds the menu and no tool under it.
    const Menu help{"mnbhelp", "Help", nullptr, {}};
    if (window == W::Designer) {
        const Menu edit{"mnbedit",
                        "Edit",
                        nullptr,
                        {Cut,
                         Copy,
                         Bullets,
                         Fonts,
                         FontColor,
                         {HeadersSubmenu, nullptr},
                         PageBreak,
                         Paste,
                         TabClear,
                         TabClearAll,
                         TabSet}};
        const Menu paragraph{"mnbparagraph", "Paragraph", nullptr, ParagraphItems};
        return {file, edit, print, paragraph, draw, tables, view, help};
    }
    const Menu edit{
        "mnbedit",
        "Edit",
        nullptr,
        {Cut, Copy, Paste, Fonts, FontColor, Bullets, PageBreak, TabSet, TabClear, TabClearAll}};
    return {file, edit, print, draw, tables, view, help};
}

// The list's order is the tool bar's, left to right. Both windows share 22 buttons; the designer's
// tip for Font Color differs by a letter, and its Print Preview comes last.
std::vector<Button> buttons(W window) {
    std::vector<Button> list{
        {"mnuopen", "Open", "Open File", "open"},
        {"mnusave", "Save", "Save File", "save"},
        {"mnusaveas", "Save As", "Save As", "saveas"},
        {"mnufontcolor", "Font Color",
         window == W::Designer ? "Change Font Color" : "Change Font Colors", "fontcolor"},
        {"mnuprint", "Print", "Print", "print"},
        {"mnucut", "Cut", "Cut Text", "cut"},
        {"mnucopy", "Copy", "Copy", "copy"},
        {"mnupaste", "Paste", "Paste ", "paste"},
        {"mnuundo", "Undo", "Undo Edit", "undo"},
        {"mnuredo", "Redo", "Redo Edit", "redo"},
        {"mnuleft", "Left", "Left", "left"},
        {"mnucenter", "Center", "Center", "center"},
        {"mnuright", "Right", "Right", "right"},
        {"mnuview", "Page View", "Page View ", "pageview"},
        {"mnuzoom", "Zoom", "Zoom", "zoom"},
        {"mnufonts", "Fonts", "Fonts", "fonts"},
        {"mnubmp", "Insert Picture", "Insert Pictures", "picture"},
        {"mnupagebreak", "Insert Page Break", "Insert Page Break", "pagebreak"},
        {"mnubold", "Bold", "Set Bold", "bold"},
        {"mnuitalic", "Italic", "Set Italic Font", "italic"},
        {"mnuunderline", "Underline", "Set Underline", "underline"},
        {"mnubullet", "Bullets", "Set Bullets", "bullets"},
    };
    if (window == W::Designer)
        list.push_back({"mnupreview", "Print Preview", "Import Data and View", "preview"});
    return list;
}

// The view holds four such tools and the designer eight; unplacedKeys() reports them in this
// order.
std::vector<Item> unplaced(W window) {
    std::vector<Item> list{{"mnuleftindent", "Left Indent"},
                           {"mnurightindent", "Right Indent"},
                           {"mnuinsertcol", "Insert Table Column"},
                           {"mnushowgrid", "Show Table Grid"}};
    if (window == W::Designer) {
        // Two places in, Page Options lands between Right Indent and Insert Table Column. The
        // position counts on the two indent tools staying first in the list.
        list.insert(list.begin() + 2, {"mnupageoptions", "Page Options"});
        list.push_back({"mnuparalist", "Paragraph List Numbering "});
        list.push_back({"mnuparanumber", "Paragraph Numbering"});
        list.push_back({"mnuparastyle", "Paragraph Style"});
    }
    return list;
}

QString text(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

void ProposalCommandBar::build(CommandBar& bar, Window window) {
    for (const Menu& menu : menus(window)) {
        // A menu without a title of its own passes a null string; of these menus just Tables has
        // one, "Table".
        bar.addMenu(text(menu.key), text(menu.caption), menu.title ? text(menu.title) : QString());
        for (const Item& item : menu.items) {
            // Compares the characters, not the pointers, so the match doesn't depend on equal
            // literals sharing one address.
            if (QLatin1String(item.key) == QLatin1String(HeadersSubmenu)) {
                // The submenu is made before the tools that name it by key, the same order as for
                // a menu and its items.
                bar.addSubmenu(text(menu.key), text(HeadersSubmenu),
                               QStringLiteral("Header and Footers"),
                               QStringLiteral("Headers and Footers"));
                for (const Item& header : HeaderItems)
                    bar.addMenuTool(text(HeadersSubmenu), text(header.key), text(header.caption));
            } else {
                bar.addMenuTool(text(menu.key), text(item.key), text(item.caption));
            }
        }
    }
    // Refresh goes in ahead of Exit; the designer's bar has Exit without it.
    if (window == Window::View)
        bar.addBarTool(QStringLiteral("mnurefreshscreen"), QStringLiteral("Refresh"));
    bar.addBarTool(QStringLiteral("mnuexit"), QStringLiteral("Exit"));
    for (const Button& button : buttons(window)) {
        const QIcon icon(QStringLiteral(":/proposals/icons/%1.svg").arg(text(button.icon)));
        bar.addButton(text(button.key), text(button.caption), text(button.tip), icon);
    }
    for (const Item& item : unplaced(window))
        bar.addUnplacedTool(text(item.key), text(item.caption));
}

QStringList ProposalCommandBar::buttonKeys(Window window) {
    QStringList keys;
    for (const Button& button : buttons(window))
        keys << text(button.key);
    return keys;
}

QStringList ProposalCommandBar::unplacedKeys(Window window) {
    QStringList keys;
    for (const Item& item : unplaced(window))
        keys << text(item.key);
    return keys;
}

} // namespace corvalith
