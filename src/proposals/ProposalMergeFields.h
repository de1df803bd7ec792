#pragma once

#include "form/SummaryKeys.h"
#include "richtext/document/DocumentMerge.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace corvalith {

// The proposals' merge fields in their order: 13 customer fields taken from the main window's
// boxes, then 176 taken from the job summary's keys. The full merge of the view's load takes
// all 189, its refresh positions 14 to 161, its Open positions 14 to 153.
class ProposalMergeFields {
public:
    struct Field {
        QString name;
        // The Summary key, or "" for a customer field.
        QString key;
        // A customer field's box: a txtcust index, or DateBox for the date.
        int customerBox = -1;
        // How its key's value is shown.
        SummaryKeys::Kind kind = SummaryKeys::Kind::Text;
    };
    static constexpr int DateBox = -1;
    static constexpr int CustomerCount = 13;

    static const QList<Field>& all();
    static QList<Field> refreshSet();
    static QList<Field> openSet();

    // The customer fields' boxes in order (DateBox for the date).
    static QList<int> customerBoxes();
    // The Summary keys of the fields that have one, in order.
    static QStringList keys(const QList<Field>& fields);
    // (name, value) in the fields' order: the customer values in turn for the customer fields,
    // the key values in turn for the others, each shown as its kind is. A list too short gives
    // "" for the fields past its end.
    static QList<DocumentMerge::Pair> pairs(const QList<Field>& fields,
                                            const QStringList& customerValues,
                                            const QStringList& keyValues);
};

} // namespace corvalith
