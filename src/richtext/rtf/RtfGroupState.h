#pragma once

#include "richtext/document/ParagraphNumbering.h"
#include "richtext/rtf/SymbolFontMap.h"

#include <QList>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextFrameFormat>
#include <QTextOption>
#include <optional>

namespace corvalith {

class RtfFlowBuilder;

// Where the text of a group goes.
enum class RtfDestination {
    Text, // a flow of the document
    Skip,
    FontTable, // the table, or one entry of it
    FontAlternate,
    FontRealName,
    ColorTable,
    StyleSheet,
    StyleEntry,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
    FieldGroup,
    FieldInstruction,
    LinkedPictureResult,
    Picture,
    Shape,
    ShapeProperty,
    ShapePropertyName,
    ShapePropertyValue,
    ShapeText,
    Background,
    Pn,
    PnTextBefore,
};

// What \brdrw and the other border words apply to.
enum class RtfBorderTarget { None, Paragraph, CellTop, CellLeft, CellBottom, CellRight };

// The state that an RTF group carries and its end restores.
struct RtfGroupState {
    RtfDestination destination = RtfDestination::Text;
    int serial = 0; // changes in a group that opens a destination
    RtfFlowBuilder* flow = nullptr;
    int unicodeSkip = 1; // \ucN
    int field = -1;      // the field whose group this is in

    // Characters.
    QTextCharFormat format;
    bool formatResolved = false; // font and size filled in from the defaults
    std::optional<SymbolFontMap::Font> symbolFont;
    bool fieldStyle = false; // \cs of the "Merge Field" style
    QString fieldName;       // inside a MERGEFIELD's result

    // Paragraphs.
    QTextBlockFormat block;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTab = QTextOption::LeftTab;
    int lineSpacing = 0; // \sl
    bool lineMultiple = false;
    bool inTable = false;
    int listOverride = 0;
    int listLevel = 0;
    std::optional<ParagraphNumbering> pn;
    bool box = false;
    int boxWidth = 0;
    bool framed = false;
    int frameWidth = 0;
    QTextFrameFormat::Position framePosition = QTextFrameFormat::InFlow;
    RtfBorderTarget borderTarget = RtfBorderTarget::None;

    void resetParagraph();
};

} // namespace corvalith
