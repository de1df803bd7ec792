#include "richtext/document/MergeFieldScan.h"

#include "richtext/document/MergeField.h"
#include "richtext/document/RichProperty.h"

#include <QTextBlock>
#include <QTextDocument>

namespace corvalith {

std::vector<MergeFieldScan::Span> MergeFieldScan::of(const QTextDocument& flow, int from, int to) {
    std::vector<Span> spans;
    QVariant lastInstance;
    for (QTextBlock block = from <= 0 ? flow.begin() : flow.findBlock(from);
         block.isValid() && block.position() <= to; block = block.next()) {
        bool continues = false; // the last span ends where this run starts
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!MergeField::isField(format)) {
                continues = false;
                continue;
            }
            const QString name = MergeField::name(format, fragment.text());
            const QVariant instance = format.property(RichProperty::MergeFieldInstance);
            if (continues && spans.back().name == name && instance == lastInstance &&
                format.hasProperty(RichProperty::MergeFieldName)) {
                Span& span = spans.back();
                span.end = fragment.position() + fragment.length();
                span.text += fragment.text();
                ++span.runs;
                continue;
            }
            spans.push_back({fragment.position(), fragment.position() + fragment.length(), name,
                             format, fragment.text()});
            lastInstance = instance;
            continues = true;
        }
    }
    return spans;
}

} // namespace corvalith
