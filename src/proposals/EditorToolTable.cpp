/*
 * Maps the editor's menu and toolbar keys to the editor commands they stand for. The table is the
 * single source, and both queries search it through find. A key has one of three outcomes: it
 * lists commands, it is present with an empty list, or it is not in the table at all. Callers need
 * both queries to tell the last two apart.
 */
#include "proposals/EditorToolTable.h"

#include "richtext/editor/EditorCommand.h"

#include <algorithm>

namespace corvalith {

namespace C = EditorCommand;

const std::vector<EditorToolTable::Tool>& EditorToolTable::all() {
    // Built once on the first call and constant afterwards, so the pointers that find returns into
    // it stay valid. An empty list is a deliberate entry: it makes actsOnItsOwn true for that key.
    // Several keys may share a command, as "mnumargins" and "mnupageoptions" do.
    static const std::vector<Tool> tools = {
        // File
        {"mnunew", {C::NewDocument}},
        {"mnuopen", {}},
        {"mnusave", {C::Save}},
        {"mnusaveas", {C::SaveAs}},
        {"mnuprtoptions", {C::PrinterSetup}},
        {"mnuprint", {C::Print}},
        {"mnupagesize", {}},
        {"mnumargins", {C::Margins}},
        {"mnuexit", {}},
        // Edit
        {"mnucut", {C::Cut}},
        {"mnucopy", {C::Copy}},
        {"mnupaste", {C::Paste}},
        {"mnufonts", {C::Font}},
        {"mnufontcolor", {C::FontColor}},
        {"mnuformatbullets", {}},
        {"mnupagebreak", {C::PageBreak}},
        {"mnutabset", {C::SetTab}},
        {"mnutabclear", {C::ClearTab}},
        {"mnutabclearall", {C::ClearAllTabs}},
        // Paragraph
        {"mnuparaframe", {C::FrameSelection}},
        {"mnuparaedit", {C::EditFrame}},
        {"mnuparanormal", {C::PlainParagraph}},
        {"mnuparacolor", {C::ParagraphColor}},
        {"mnuparakeep", {C::KeepTogether}},
        {"mnuparakeepnext", {C::KeepWithNext}},
        {"mnuparaspace", {C::ParagraphSpacing}},
        // Draw
        {"mnudraw", {C::InsertDrawing}},
        {"mnudrawedit", {C::EditDrawing}},
        {"mnubox", {C::BoxParagraphs}},
        {"mnubackground", {C::BackgroundPicture}},
        {"mnubmp", {C::InsertPicture}},
        {"mnueditpict", {C::PictureSize}},
        {"mnusnap", {C::SnapToGrid}},
        // Tables
        {"mnutblborder", {C::BorderWidth}},
        {"mnutblbordercolor", {C::BorderColor}},
        {"mnutblcellcolor", {C::CellColor}},
        {"mnutblshade", {C::CellShading}},
        {"mnuvertcell", {C::CellVerticalAlignment}},
        {"mnuinserttable", {C::InsertTable}},
        {"mnuinsertrow", {C::InsertRow}},
        {"mnukeeprow", {C::KeepRow}},
        {"mnusplitcells", {C::SplitCell}},
        {"mnutblheight", {C::RowHeight}},
        {"mnurowpos", {C::RowPosition}},
        {"mnumergecells", {C::MergeCells}},
        // View
        {"mnuview", {C::PageView}},
        {"mnuruler", {C::Ruler}},
        {"mnuzoom", {C::Zoom}},
        // Headers and footers
        {"mnufirstfooter", {C::FirstPageFooter}},
        {"mnuheader", {C::FirstPageHeader}},
        {"mnueditheader", {C::EditHeadersFooters}},
        {"mnufootnote", {C::InsertFootnote}},
        {"mnueditfootnote", {C::EditFootnote}},
        // The toolbar
        {"mnuundo", {C::Undo}},
        {"mnuredo", {C::Redo}},
        // "Left" sent the centring number; it left-aligns.
        {"mnuleft", {C::AlignLeft}},
        {"mnucenter", {C::Center}},
        {"mnuright", {C::Right}},
        {"mnubold", {C::Bold}},
        {"mnuitalic", {C::Italic}},
        {"mnuunderline", {C::Underline}},
        {"mnubullet", {}},
        {"mnupreview", {}},
        {"mnurefreshscreen", {}},
        // Not placed on any bar
        {"mnuleftindent", {C::RemoveHangingIndent, C::IndentLeft}},
        {"mnurightindent", {C::IndentRight}},
        {"mnupageoptions", {C::Margins}},
        {"mnuinsertcol", {C::InsertColumn}},
        {"mnushowgrid", {C::TableGrid}},
        {"mnuparalist", {C::OutlineNumbering}},
        {"mnuparanumber", {C::Numbering}},
        {"mnuparastyle", {C::ParagraphStyle}},
    };
    return tools;
}

namespace {

// Scans from the top and stops at the first match, so a second entry with the same key would never
// be reached. The comparison is case-sensitive: "mnuBold" does not find "mnubold".
const EditorToolTable::Tool* find(const QString& key) {
    const auto& tools = EditorToolTable::all();
    const auto found = std::find_if(tools.begin(), tools.end(), [&](const auto& tool) {
        return key == QLatin1String(tool.key);
    });
    // The address is that of the table's own entry, not of a copy.
    return found == tools.end() ? nullptr : &*found;
}

} // namespace

// Gives the commands in table order: "mnuleftindent" yields RemoveHangingIndent, then IndentLeft.
// The list is empty both for an unknown key and for one that acts on its own, such as "mnuopen".
QList<int> EditorToolTable::commandsOf(const QString& key) {
    const Tool* tool = find(key);
    return tool ? tool->commands : QList<int>();
}

bool EditorToolTable::actsOnItsOwn(const QString& key) {
    const Tool* tool = find(key);
    // An unknown key gives false, so true means that the key is in the table and has no editor
    // command.
    return tool && tool->commands.isEmpty();
}

} // namespace corvalith
