#pragma once

#include <QWidget>
#include <memory>

class QTextEdit;

namespace corvalith {

class RichDocument;

// A read-only box that shows a rich-text document (a note of a window); the user can select
// and copy its text but not change it.
class RichTextBox : public QWidget {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);
    ~RichTextBox() override;

    // Shows the document in place of the one shown.
    void setDocument(std::unique_ptr<RichDocument> document);
    // Reads a document file (as RichTextFile does) and shows it. A failure throws
    // corvalith::Error and leaves the box as it was.
    void loadFile(const QString& path);
    // Shows a text of plain paragraphs ("\n" between them).
    void setPlainText(const QString& text);

    const RichDocument& document() const { return *m_document; }
    QString plainText() const;
    QTextEdit* view() const { return m_view; }

private:
    std::unique_ptr<RichDocument> m_document;
    QTextEdit* m_view;
};

} // namespace corvalith
