#pragma once

#include <QTextFormat>

// Properties of the document model that Qt's own text formats lack. Lengths are twips unless a
// name says otherwise.
namespace corvalith::RichProperty {

enum : int {
    // Characters.
    MergeField = QTextFormat::UserProperty + 0x100, // bool: the run stands in the field style
    MergeFieldName,                                 // QString; absent: the run is named by its text
    MergeFieldInstance, // int: tells adjacent fields of one name apart, which Qt would run together
    FootnoteId,         // int: this run is the mark of that footnote

    // Pictures (on a QTextImageFormat, whose width and height are layout units).
    PictureData,   // QByteArray: the original bytes
    PictureFormat, // QByteArray: "png", "jpeg", or the file's word for a metafile
    PictureLink,   // QString: the path of a linked picture

    // Drawing objects.
    ShapeKind, // int: DrawingObject::Kind
    ShapeWidth,
    ShapeHeight,
    ShapeLineWidth,
    ShapeLineColor, // QColor
    ShapeFillColor, // QColor; absent: not filled
    ShapeText,      // QString: the text of a text box

    // Paragraphs.
    KeepWithNext, // bool
    KeepTogether, // bool: the lines stay on one page (Qt's own "non-breakable lines" stops
                  // wrapping)
    BoxBorder,    // bool: a box around the paragraph
    StyleName,    // QString
    ListKind,     // int: ParagraphNumbering::Kind; absent: no bullet or number
    ListStyle,    // int: the symbol or numbering style
    ListStart,    // int: the first number
    ListId,       // int: paragraphs of one list share it and count on
    ListLevel,    // int: 0 for the top level of an outline ("1."), 1 below it ("1.1"), ...
    ListOutline,  // bool: numbered by level, each number after its parents' ("1.2.1")
    ListRoom,     // qreal, layout units: the left margin that switching the list on added

    // Tables (per row, on the QTextTableFormat; QVariantList indexed by row).
    RowHeights,    // int: > 0 at least, < 0 exactly its magnitude, 0 automatic
    RowKeep,       // bool: the row is kept on one page
    RowAlignments, // int: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight
    RowIndents,    // int

    // Table cells.
    CellShading, // int: percent 0..100
};

} // namespace corvalith::RichProperty
