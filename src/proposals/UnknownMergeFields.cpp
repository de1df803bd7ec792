/*
 * Scans each flow of a document for merge fields, keeps the names the proposals' field list lacks,
 * and words the notice that shows them one to a line.
 */
#include "proposals/UnknownMergeFields.h"

#include "proposals/ProposalMergeFields.h"
#include "richtext/document/MergeFieldScan.h"
#include "richtext/document/RichDocument.h"

namespace corvalith {

// The first spelling met is the one kept: "Nmae" followed later by "NMAE" gives the single entry
// "Nmae".
QStringList UnknownMergeFields::in(const RichDocument& document) {
    QStringList names;
    for (QTextDocument* flow : document.flows())
        for (const MergeFieldScan::Span& span : MergeFieldScan::of(*flow))
            if (!ProposalMergeFields::isKnown(span.name) &&
                !names.contains(span.name, Qt::CaseInsensitive))
                names << span.name;
    return names;
}

QString UnknownMergeFields::message(const QStringList& names) {
    return QStringLiteral("The template has merge fields that no job figure fills. They stay in "
                          "the proposal as they are written:\n\n%1")
        .arg(names.join(QLatin1Char('\n')));
}

} // namespace corvalith
