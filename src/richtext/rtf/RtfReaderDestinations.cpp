#include "richtext/rtf/RtfReader.h"

#include "richtext/document/RichDocument.h"

namespace corvalith {

using Word = RtfControlWord::Word;
using Dest = RtfDestination;

void RtfReader::endDestination(const RtfGroupState& ended) {
    switch (ended.destination) {
    case Dest::FontTable:
        m_tables.endFont();
        break;
    case Dest::StyleEntry:
        m_tables.endStyle();
        break;
    case Dest::ListLevel:
        m_lists.endLevel();
        break;
    case Dest::List:
        m_lists.endList();
        break;
    case Dest::LevelText:
        m_lists.setLevelText(m_levelText);
        break;
    case Dest::ListOverride:
        m_lists.endOverride();
        break;
    case Dest::FieldGroup:
        endField(ended);
        break;
    case Dest::Picture: {
        const DocumentPicture picture = m_picture.picture();
        m_limits.addPicture(picture);
        m_picture = RtfPictureRecord();
        switch (state().destination) {
        case Dest::Text:
            insertObject(picture.toFormat());
            break;
        case Dest::LinkedPictureResult:
            if (state().field >= 0 && state().field < int(m_fields.size()))
                m_fields[size_t(state().field)].resultPicture = picture;
            break;
        case Dest::ShapePropertyValue:
            if (!m_shapes.empty())
                m_shapes.back().picture = picture;
            break;
        case Dest::Background:
            m_document.setBackground(picture);
            break;
        default:
            break;
        }
        break;
    }
    case Dest::ShapeProperty:
        if (!m_shapes.empty()) {
            RtfShapeRecord& shape = m_shapes.back();
            shape.properties.insert(shape.propertyName.trimmed(), shape.propertyValue.trimmed());
        }
        break;
    case Dest::Shape: {
        if (m_shapes.empty())
            break;
        RtfShapeRecord shape = std::move(m_shapes.back());
        m_shapes.pop_back();
        while (shape.text.endsWith(QLatin1Char('\n')))
            shape.text.chop(1);
        if (shape.pictureProperties) {
            m_picture.link = shape.link();
            break;
        }
        if (!shape.link().isEmpty() && shape.picture)
            shape.picture->link = shape.link();
        if (shape.background) {
            if (shape.picture)
                m_document.setBackground(shape.picture);
        } else if (state().destination == Dest::Text) {
            if (shape.isPictureFrame())
                insertObject(shape.picture->toFormat());
            else
                insertObject(shape.drawing().toFormat());
        }
        break;
    }
    case Dest::Pn:
        state().pn = m_pn.numbering();
        break;
    default:
        break;
    }
}

bool RtfReader::destinationWord(Word word) {
    const Dest destination = state().destination;
    switch (word) {
    case Word::Fonttbl:
        enter(Dest::FontTable);
        m_tables.beginFont();
        return true;
    case Word::Falt:
        enter(destination == Dest::FontTable ? Dest::FontAlternate : Dest::Skip);
        return true;
    case Word::Fname:
        enter(destination == Dest::FontTable ? Dest::FontRealName : Dest::Skip);
        return true;
    case Word::Colortbl:
        enter(Dest::ColorTable);
        m_tables.beginColors();
        return true;
    case Word::Stylesheet:
        enter(Dest::StyleSheet);
        return true;
    case Word::Listtable:
        enter(Dest::ListTable);
        return true;
    case Word::List:
        if (destination != Dest::ListTable)
            return false;
        enter(Dest::List);
        m_lists.beginList();
        return true;
    case Word::Listlevel:
        if (destination != Dest::List)
            return false;
        enter(Dest::ListLevel);
        m_lists.beginLevel();
        return true;
    case Word::Leveltext:
        if (destination != Dest::ListLevel)
            return false;
        enter(Dest::LevelText);
        m_levelText.clear();
        return true;
    case Word::Listoverridetable:
        enter(Dest::ListOverrideTable);
        return true;
    case Word::Listoverride:
        if (destination != Dest::ListOverrideTable)
            return false;
        enter(Dest::ListOverride);
        m_lists.beginOverride();
        return true;
    case Word::Field:
        if (destination == Dest::Text)
            startField();
        else if (destination != Dest::FieldInstruction)
            enter(Dest::Skip);
        return true;
    case Word::Fldinst:
        if (destination == Dest::FieldGroup)
            enter(Dest::FieldInstruction);
        else if (destination != Dest::FieldInstruction)
            enter(Dest::Skip);
        return true;
    case Word::Fldrslt:
        if (destination == Dest::FieldGroup)
            startFieldResult();
        else
            enter(Dest::Skip);
        return true;
    case Word::Pict:
        enter(Dest::Picture);
        m_picture = RtfPictureRecord();
        return true;
    case Word::Shppict:
        return true;
    case Word::Picprop:
        if (destination != Dest::Picture) {
            enter(Dest::Skip);
            return true;
        }
        m_shapes.emplace_back();
        m_shapes.back().pictureProperties = true;
        enter(Dest::Shape);
        return true;
    case Word::Shp:
        if (destination == Dest::Text || destination == Dest::Background) {
            m_shapes.emplace_back();
            m_shapes.back().background = destination == Dest::Background;
            enter(Dest::Shape);
        } else {
            enter(Dest::Skip);
        }
        return true;
    case Word::Shpinst:
        if (destination != Dest::Shape)
            enter(Dest::Skip);
        return true;
    case Word::Sp:
        if (destination != Dest::Shape) {
            enter(Dest::Skip);
            return true;
        }
        enter(Dest::ShapeProperty);
        m_shapes.back().propertyName.clear();
        m_shapes.back().propertyValue.clear();
        return true;
    case Word::Sn:
        enter(destination == Dest::ShapeProperty ? Dest::ShapePropertyName : Dest::Skip);
        return true;
    case Word::Sv:
        enter(destination == Dest::ShapeProperty ? Dest::ShapePropertyValue : Dest::Skip);
        return true;
    case Word::Shptxt:
        enter(destination == Dest::Shape ? Dest::ShapeText : Dest::Skip);
        return true;
    case Word::Background:
        enter(destination == Dest::Text ? Dest::Background : Dest::Skip);
        return true;
    case Word::Pn:
        if (destination != Dest::Text)
            return false;
        enter(Dest::Pn);
        m_pn = RtfPnRecord();
        return true;
    case Word::Pntxtb:
        enter(destination == Dest::Pn ? Dest::PnTextBefore : Dest::Skip);
        if (destination == Dest::Pn)
            m_pn.textBefore.clear();
        return true;
    case Word::Footnote:
        if (destination == Dest::Text)
            startFootnote();
        else
            enter(Dest::Skip);
        return true;
    case Word::Header:
    case Word::Headerl:
    case Word::Headerr:
        startPart(int(RichDocument::Part::Header));
        return true;
    case Word::Footer:
    case Word::Footerl:
    case Word::Footerr:
        startPart(int(RichDocument::Part::Footer));
        return true;
    case Word::Headerf:
        startPart(int(RichDocument::Part::FirstHeader));
        return true;
    case Word::Footerf:
        startPart(int(RichDocument::Part::FirstFooter));
        return true;
    case Word::Info:
    case Word::Pntext:
    case Word::Listtext:
    case Word::Nonshppict:
    case Word::Xe:
    case Word::Tc:
    case Word::Tcn:
    case Word::Txe:
    case Word::Rxe:
    case Word::Template:
    case Word::Nonesttables:
    case Word::Shprslt:
    case Word::Shpgrp:
    case Word::Filetbl:
    case Word::Revtbl:
    case Word::Ftnsep:
    case Word::Ftnsepc:
    case Word::Aftnsep:
    case Word::Aftnsepc:
    case Word::Ftncn:
    case Word::Aftncn:
    case Word::Pntxta:
    case Word::Listname:
    case Word::Levelnumbers:
    case Word::Annotation:
        enter(Dest::Skip);
        return true;
    default:
        return false;
    }
}

void RtfReader::destinationContentWord(Word word, bool has, int value) {
    const Dest destination = state().destination;
    switch (destination) {
    case Dest::FontTable:
        m_tables.fontWord(word, value);
        break;
    case Dest::ColorTable:
        m_tables.colorWord(word, has, value);
        break;
    case Dest::StyleEntry:
        m_tables.styleWord(word, value);
        break;
    case Dest::List:
    case Dest::ListLevel:
    case Dest::ListOverride:
        m_lists.applyWord(destination, word, has, value, m_tables);
        break;
    case Dest::Pn:
        m_pn.applyWord(word, has, value, m_tables);
        break;
    case Dest::Picture:
        m_picture.applyWord(word, has, value);
        break;
    case Dest::Shape:
        if (!m_shapes.empty())
            m_shapes.back().applyWord(word, has, value);
        break;
    default:
        break;
    }
}

} // namespace corvalith
