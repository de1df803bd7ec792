#include "richtext/rtf/RtfReader.h"

#include "richtext/document/MergeField.h"
#include "richtext/rtf/RtfFlowBuilder.h"
#include "richtext/rtf/RtfParameter.h"

#include <algorithm>

namespace corvalith {

using Word = RtfControlWord::Word;
using Dest = RtfDestination;

void RtfReader::startField() {
    Field field;
    field.flow = state().flow;
    field.format = textFormat();
    m_fields.push_back(field);
    enter(Dest::FieldGroup);
    state().field = int(m_fields.size()) - 1;
}

void RtfReader::startFieldResult() {
    RtfGroupState& group = state();
    if (group.field < 0 || group.field >= int(m_fields.size())) {
        enter(Dest::Skip);
        return;
    }
    Field& field = m_fields[size_t(group.field)];
    field.parsed = RtfFieldInstruction::parse(field.instruction);
    field.parsedYet = true;
    field.hadResult = true;
    field.resultStart = field.flow->addedCharacters();
    switch (field.parsed.kind) {
    case RtfFieldInstruction::Kind::MergeField:
        enter(Dest::Text);
        group.fieldName = field.parsed.argument;
        MergeField::markSeparate(group.format, group.fieldName, ++m_fieldInstances);
        break;
    case RtfFieldInstruction::Kind::IncludePicture:
        enter(Dest::LinkedPictureResult);
        break;
    case RtfFieldInstruction::Kind::Other:
        enter(Dest::Text);
        break;
    }
}

void RtfReader::endField(const RtfGroupState& ended) {
    if (ended.field < 0 || ended.field >= int(m_fields.size()))
        return;
    Field& field = m_fields[size_t(ended.field)];
    if (!field.parsedYet)
        field.parsed = RtfFieldInstruction::parse(field.instruction);
    if (field.parsed.kind == RtfFieldInstruction::Kind::MergeField &&
        (!field.hadResult || field.flow->addedCharacters() == field.resultStart)) {
        QTextCharFormat format = field.format;
        MergeField::markSeparate(format, field.parsed.argument, ++m_fieldInstances);
        // An empty result is a field merged with an empty value; without one it shows its name.
        field.flow->addText(field.hadResult ? QString(MergeField::EmptyValue)
                                            : sanitized(field.parsed.argument),
                            format);
    } else if (field.parsed.kind == RtfFieldInstruction::Kind::IncludePicture) {
        // The path is kept, never opened: what is shown is the picture the file carries.
        DocumentPicture picture = field.resultPicture.value_or(DocumentPicture());
        picture.link = field.parsed.argument;
        if (!field.resultPicture)
            picture.width = picture.height = 1440;
        field.flow->addText(QString(QChar::ObjectReplacementCharacter), picture.toFormat());
    }
    m_fields.resize(size_t(ended.field));
}

void RtfReader::insertObject(const QTextCharFormat& format) {
    if (state().destination == Dest::Text)
        state().flow->addText(QString(QChar::ObjectReplacementCharacter), format);
}

} // namespace corvalith
