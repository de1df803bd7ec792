#pragma once

#include "richtext/document/DocumentPicture.h"
#include "richtext/rtf/RtfControlWord.h"

#include <QByteArray>

namespace corvalith {

// A \pict group as it is read: its kind, sizes and data, hex or binary.
struct RtfPictureRecord {
    QByteArray kind; // the word after \pict naming the format
    QByteArray hex;
    QByteArray binary;
    QString link;       // a linked picture's path, kept as text
    int pixelWidth = 0; // \picw, \pich
    int pixelHeight = 0;
    int goalWidth = 0; // \picwgoal, \pichgoal (twips)
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;

    void applyWord(RtfControlWord::Word word, bool has, int value);
    DocumentPicture picture() const;
};

} // namespace corvalith
