#pragma once

#include "richtext/document/DocumentMerge.h"

#include <QTextCursor>
#include <QWidget>
#include <memory>

class QPrinter;
class QTextEdit;

namespace corvalith {

class EditorCanvas;
class EditorRuler;
class Paginator;
class PartEditorWindow;
class RichDocument;

// A rich-text editor over a QTextEdit on a RichDocument: a normal view wrapped at the page's text
// width and a page view of the sheets as they print, both at a zoom; a ruler; merge fields shaded
// on screen only; and the editor commands by number (EditorCommand). Beside each operation, the
// routine of the old editor library that it stands for.
class RichTextEditor : public QWidget {
    Q_OBJECT
public:
    enum class ReadAs { OwnFile, Source };
    enum class Picture { Linked, Embedded };

    explicit RichTextEditor(QWidget* parent = nullptr);
    ~RichTextEditor() override;

    // ReadTerFile: replaces the document with the file's. A failure throws corvalith::Error
    // naming the file and leaves the document as it was. Read as a source only, the file does
    // not become the document's own (saving asks for a name).
    void readFile(const QString& path, ReadAs as = ReadAs::OwnFile);
    // The document's own file; "" for none.
    QString filePath() const { return m_filePath; }
    // Where Save As starts for a document without a file of its own; "" leaves it to the dialog.
    void setNewFileFolder(const QString& folder) { m_newFileFolder = folder; }
    QString newFileFolder() const { return m_newFileFolder; }

    // TerMergeFields: the number of fields filled (DocumentMerge).
    int mergeFields(const QList<DocumentMerge::Pair>& pairs);
    // TerEnableRefresh: while off, the screen keeps its last picture.
    void setScreenUpdating(bool on);
    bool screenUpdating() const;
    // SetTerCharStyle 256: whether the text inserted next is a merge field.
    void setFieldStyle(bool on);
    bool fieldStyle() const { return m_fieldStyle; }
    // TerInsertText: at the cursor; with the field style on, one field named by the text.
    void insertText(const QString& text);
    // TerInsertPictureFile: asks for a PNG, JPEG, BMP or GIF file and puts it at the cursor;
    // false when cancelled or when the file is no picture (a message names it).
    bool insertPictureFile(Picture kind);
    // TerSetBulletEx: on the selected paragraphs; a bullet symbol or a numbering style.
    void setBullets(bool on, bool symbol, int start, int style);
    // TerSetPaperEx: twips.
    void setPaperSize(int width, int height);

    // The command property: runs the command of that number (EditorCommand); another number
    // does nothing. False when the number is none of the editor's.
    bool runCommand(int number);

    // The document property: a whole copy, and taking a whole copy of another.
    std::unique_ptr<RichDocument> documentCopy() const;
    void setDocument(const RichDocument& document);
    // The document text property: "" empties the body, headers, footers and footnotes (the page
    // set-up stays); any other text becomes the body's only text.
    void setDocumentText(const QString& text);
    // Changed since the last read, save or merge.
    bool isChanged() const;

    // Views.
    bool pageView() const;
    void setPageView(bool on);
    int zoom() const;
    void setZoom(int percent);
    bool rulerShown() const;
    void setRulerShown(bool shown);
    bool tableGridShown() const;
    void setTableGridShown(bool shown);

    // For the commands, the windows and their tests.
    const RichDocument& document() const { return *m_document; }
    RichDocument& document() { return *m_document; }
    QTextEdit* textEdit() const;
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor& cursor);
    EditorCanvas* canvas() const { return m_canvas; }
    EditorRuler* ruler() const { return m_ruler; }
    // The printer that printer set-up keeps for the next print.
    QPrinter& printer();
    // The sheets as the page view and printing cut them now.
    const Paginator& pages() const;
    // Replaces the document (New, read, a copy), with its own file or none.
    void replaceDocument(std::unique_ptr<RichDocument> document, const QString& filePath);
    void setFilePath(const QString& path) { m_filePath = path; }
    // The page, background, parts or notes changed outside the body's undo history.
    void documentEdited();
    // The document was saved, read or merged: unchanged from here.
    void markUnchanged();
    // The window that edits the headers and footers, or one footnote, of this document.
    PartEditorWindow* partEditor() const { return m_partEditor; }
    void openPartEditor(int tab, int footnote = -1);

signals:
    // The document was replaced by another.
    void documentReplaced();
    // A command was asked for by number (runCommand), known or not, after it ran.
    void commandRun(int number);

private:
    void attach();

    std::unique_ptr<RichDocument> m_document;
    QTextEdit* m_edit;
    EditorCanvas* m_canvas;
    EditorRuler* m_ruler;
    PartEditorWindow* m_partEditor = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    QString m_filePath;
    QString m_newFileFolder;
    bool m_fieldStyle = false;
    bool m_edited = false;
};

} // namespace corvalith
