#include "richtext/editor/RichTextBox.h"

#include "richtext/document/RichDocument.h"
#include "richtext/rtf/RichTextFile.h"

#include <QHBoxLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace corvalith {

RichTextBox::RichTextBox(QWidget* parent)
    : QWidget(parent), m_document(std::make_unique<RichDocument>()), m_view(new QTextEdit(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    m_view->setReadOnly(true);
    m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_view->setDocument(m_document->body());
}

RichTextBox::~RichTextBox() {
    // The view lets go of the body before the document that owns it goes.
    delete m_view;
}

void RichTextBox::setDocument(std::unique_ptr<RichDocument> document) {
    if (!document)
        document = std::make_unique<RichDocument>();
    m_view->setDocument(document->body());
    m_document = std::move(document);
}

void RichTextBox::loadFile(const QString& path) {
    setDocument(RichTextFile::read(path));
}

void RichTextBox::setPlainText(const QString& text) {
    auto document = std::make_unique<RichDocument>();
    QTextCursor(document->body()).insertText(text);
    setDocument(std::move(document));
}

QString RichTextBox::plainText() const {
    return m_document->body()->toPlainText();
}

} // namespace corvalith
