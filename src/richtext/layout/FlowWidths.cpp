/*
 * Brings a document's flows to the widths they are read and printed at; Paginator runs it before
 * it measures any height, since heights follow from the widths.
 */
#include "richtext/layout/FlowWidths.h"

#include "richtext/document/RichDocument.h"
#include "richtext/document/TextUnits.h"

#include <QTextDocument>
#include <algorithm>

namespace corvalith {

namespace {

void setWidth(QTextDocument* flow, qreal width) {
    // A value is set only where it differs, because Qt's setters can have the whole flow laid out
    // again.
    if (flow->documentMargin() != 0)
        flow->setDocumentMargin(0);
    if (!flow->useDesignMetrics())
        flow->setUseDesignMetrics(true);
    if (flow->textWidth() != width)
        flow->setTextWidth(width);
}

} // namespace

qreal FlowWidths::textWidth(const RichDocument& document) {
    const PageSetup& page = document.page();
    // A page whose margins leave less than an inch still gets an inch of text.
    return TextUnits::fromTwips(std::max(page.width - page.left - page.right, 1440));
}

void FlowWidths::apply(const RichDocument& document) {
    const qreal width = textWidth(document);
    setWidth(document.body(), width);
    for (auto part : {RichDocument::Part::Header, RichDocument::Part::Footer,
                      RichDocument::Part::FirstHeader, RichDocument::Part::FirstFooter})
        setWidth(document.part(part), width);
    // The text width is at least 1440 twips, so a note keeps 1080 or more.
    for (int id = 0; id < document.footnoteCount(); ++id)
        setWidth(document.footnote(id), width - TextUnits::fromTwips(NoteIndent));
}

} // namespace corvalith
