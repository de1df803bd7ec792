#pragma once

#include <QString>
#include <QTextCharFormat>
#include <limits>
#include <vector>

class QTextDocument;

namespace corvalith {

// The merge fields of one flow, in document order. Adjacent runs of one field (one name and
// instance, split only by formatting) make one span.
class MergeFieldScan {
public:
    struct Span {
        int start = 0;
        int end = 0;
        QString name;
        QTextCharFormat format; // of the field's first run
        QString text;           // as it shows now
        int runs = 1;
    };

    // The fields of the paragraphs that reach into the positions from to to (a field never
    // leaves its paragraph): only those paragraphs are read.
    static std::vector<Span> of(const QTextDocument& flow, int from = 0,
                                int to = std::numeric_limits<int>::max());
};

} // namespace corvalith
