#pragma once

#include <QString>
#include <QTextCharFormat>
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
    };

    static std::vector<Span> of(const QTextDocument& flow);
};

} // namespace corvalith
