#pragma once

#include <QTextDocument>

namespace corvalith {

// One flow of text of a rich document (its body, a header or footer, a footnote): a
// QTextDocument that draws the document's pictures from their own bytes or linked files and
// knows its drawing objects.
class RichTextFlow : public QTextDocument {
    Q_OBJECT
public:
    explicit RichTextFlow(QObject* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace corvalith
