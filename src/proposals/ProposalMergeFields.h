#pragma once

#include "form/SummaryKeys.h"
#include "proposals/MergeDisplay.h"
#include "richtext/document/DocumentMerge.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace corvalith {

// The proposals' merge fields in their order: 13 customer fields taken from the main window's
// boxes, then 176 taken from the job summary's keys, then the three comparisons' savings
// sentences. The full merge of the view's load takes all 192, its refresh positions 14 to 161,
// its Open positions 14 to 153.
class ProposalMergeFields {
public:
    // What a summary field shows beyond its kind.
    enum class Shows {
        Kind,
        Rating,          // with the decimals of the box of its record field
        EconomicBalance, // in the window's unit, nothing for no point
        ThermalBalance,  // in the window's unit
        CopAt17,         // a rating of the 17 °F row
        CopAt47,         // a rating of the 47 °F row
        ManualCutoff,    // the list's item
        Cutoff,          // by the system's heat pump mode
        SavingsSentence, // of the comparison's savings, payback and investment
        CostPart,        // a part of the yearly total, in the whole dollars the total adds
    };
    struct Field {
        QString name;
        // The Summary key, or "" for a customer field.
        QString key;
        // A customer field's box: a txtcust index, or DateBox for the date.
        int customerBox = -1;
        // How its key's value is shown.
        SummaryKeys::Kind kind = SummaryKeys::Kind::Text;
        Shows shows = Shows::Kind;
        // The system's record column for a system's figure, the comparison for a sentence.
        int system = -1;
        // The record field the key carries, for a rating or a balance point.
        int recordField = -1;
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
    // the key values in turn for the others, each shown as its kind is and a system's figures
    // as the display says the window shows them. A list too short gives "" for the fields
    // past its end.
    static QList<DocumentMerge::Pair> pairs(const QList<Field>& fields,
                                            const QStringList& customerValues,
                                            const QStringList& keyValues,
                                            const MergeDisplay& display = {});
    // Whether a document's field of this name is one the proposals fill, letter case aside.
    static bool isKnown(const QString& name);
};

} // namespace corvalith
