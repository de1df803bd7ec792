#pragma once

#include "richtext/document/DocumentPicture.h"
#include "richtext/document/DrawingObject.h"
#include "richtext/rtf/RtfControlWord.h"

#include <QHash>
#include <QString>
#include <optional>

namespace corvalith {

// A \shp group as it is read: its box, its properties (\sp name/value pairs), the picture of
// its pib or fillBlip property and the text of a text box.
struct RtfShapeRecord {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    QHash<QString, QString> properties;
    QString propertyName;
    QString propertyValue;
    std::optional<DocumentPicture> picture;
    QString text;
    bool background = false;        // the document's background shape
    bool pictureProperties = false; // a picture's \*\picprop, which may name its linked file

    void applyWord(RtfControlWord::Word word, bool has, int value);
    bool isPictureFrame() const;
    // The path of a linked picture (pibName); "" for none.
    QString link() const { return properties.value(QStringLiteral("pibName")); }
    DrawingObject drawing() const;
};

} // namespace corvalith
