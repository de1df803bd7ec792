#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <vector>

class QTextCursor;

namespace corvalith {

// A paragraph read from RTF, held until its place in the document is known (a table's cells
// are laid out only when the table ends).
struct RtfParagraph {
    struct Run {
        QString text;
        QTextCharFormat format;
    };

    QTextBlockFormat format;
    QTextCharFormat mark; // the format of the paragraph mark
    std::vector<Run> runs;

    bool isEmpty() const { return runs.empty(); }
    void append(const QString& text, const QTextCharFormat& format);
    // Into the cursor's block (which must be empty) or, with `newBlock`, a block of its own.
    // The first block of a table cell keeps its character format: Qt holds the cell's format
    // (and its spans) there.
    enum class Into { NewBlock, EmptyBlock, CellStart };
    void insert(QTextCursor& cursor, Into into) const;
};

} // namespace corvalith
