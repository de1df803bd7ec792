#include "richtext/document/RichTextFlow.h"

#include "richtext/document/DocumentPicture.h"
#include "richtext/document/DrawingObject.h"
#include "richtext/document/DrawingObjectHandler.h"

#include <QAbstractTextDocumentLayout>
#include <QUrl>

namespace corvalith {

RichTextFlow::RichTextFlow(QObject* parent) : QTextDocument(parent) {
    // Qt makes the layout when it is first needed (to show or print the flow); until then
    // building the flow lays nothing out, which a layout made now would do at every insertion.
    connect(this, &QTextDocument::documentLayoutChanged, this, [this] {
        documentLayout()->registerHandler(DrawingObject::ObjectType,
                                          new DrawingObjectHandler(documentLayout()));
    });
}

QVariant RichTextFlow::loadResource(int type, const QUrl& name) {
    if (type != ImageResource || name.scheme() != QLatin1String("picture"))
        return QTextDocument::loadResource(type, name);
    const QString key = name.toString();
    for (const QTextFormat& format : allFormats()) {
        if (format.isImageFormat() && format.toImageFormat().name() == key) {
            const QImage image = DocumentPicture::of(format)->image();
            addResource(ImageResource, name, image);
            return image;
        }
    }
    return {};
}

} // namespace corvalith
