/*
 * Turns a document into one RTF byte string. The header and footer flows and then the body are
 * written into buffers of their own, by one flow writer over one set of style tables. Only then is
 * the output put together: prolog, tables, page setup, background, section start, header and
 * footer groups, body. An RTF reader needs the tables ahead of the text that refers to them, so
 * the order of writing differs from the order of output.
 */
#include "richtext/rtf/RtfWriter.h"

#include "richtext/document/RichDocument.h"
#include "richtext/rtf/RtfFlowWriter.h"
#include "richtext/rtf/RtfRunWriter.h"
#include "richtext/rtf/RtfStyleTables.h"

#include <QTextDocument>

namespace corvalith {

namespace {

QByteArray number(int value) {
    return QByteArray::number(value);
}

// The literals open braces that later ones close around the picture group, so the pieces must keep
// this order.
QByteArray background(const DocumentPicture& picture) {
    return "{\\*\\background{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright0\\shpbottom0"
           "\\shpfhdr0\\shpbxmargin\\shpbymargin\\shpwr0\\shpwrk0\\shpfblwtxt1\\shpz0\\shplid1025"
           "{\\sp{\\sn shapeType}{\\sv 1}}{\\sp{\\sn fillType}{\\sv 3}}{\\sp{\\sn fillBlip}{\\sv " +
           RtfRunWriter::pictureGroup(picture) +
           "}}{\\sp{\\sn fFilled}{\\sv 1}}{\\sp{\\sn fLine}{\\sv 0}}"
           "{\\sp{\\sn fBackground}{\\sv 1}}}}}\n";
}

} // namespace

QByteArray RtfWriter::write(const RichDocument& document) {
    RtfStyleTables tables(document.body()->defaultFont().family());
    RtfFlowWriter flows(tables, document);

    QByteArray parts;
    const struct {
        RichDocument::Part part;
        const char* word;
    } kinds[] = {{RichDocument::Part::Header, "header"},
                 {RichDocument::Part::Footer, "footer"},
                 {RichDocument::Part::FirstHeader, "headerf"},
                 {RichDocument::Part::FirstFooter, "footerf"}};
    for (const auto& kind : kinds) {
        const QTextDocument* flow = document.part(kind.part);
        if (flow->isEmpty())
            continue;
        parts += QByteArray("{\\") + kind.word + ' ';
        flows.write(parts, *flow);
        parts += "}\n";
    }
    QByteArray body;
    // Two bytes a character is an estimate: 1000 characters reserve 2000 bytes, and longer output
    // still grows the buffer.
    body.reserve(document.body()->characterCount() * 2);
    flows.write(body, *document.body());

    const PageSetup& page = document.page();
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\\deftab720\n";
    out += tables.tables();
    out += "\\paperw" + number(page.width) + "\\paperh" + number(page.height) + "\\margl" +
           number(page.left) + "\\margr" + number(page.right) + "\\margt" + number(page.top) +
           "\\margb" + number(page.bottom);
    if (document.background())
        out += "\\viewbksp1\n" + background(*document.background());
    out += "\n\\sectd";
    // Follows the document's own flag, so it is written even when the first page's header and
    // footer are empty and gave no group above.
    if (document.firstPageDiffers())
        out += "\\titlepg";
    out += '\n' + parts + body + "}\n";
    return out;
}

} // namespace corvalith
