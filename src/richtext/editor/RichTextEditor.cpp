#include "richtext/editor/RichTextEditor.h"

#include "richtext/document/MergeField.h"
#include "richtext/document/ParagraphNumbering.h"
#include "richtext/document/RichDocument.h"
#include "richtext/document/RichProperty.h"
#include "richtext/editor/DrawCommands.h"
#include "richtext/editor/EditCommands.h"
#include "richtext/editor/EditorCanvas.h"
#include "richtext/editor/EditorRuler.h"
#include "richtext/editor/EditorTextEdit.h"
#include "richtext/editor/FileCommands.h"
#include "richtext/editor/ParagraphCommands.h"
#include "richtext/editor/PartEditorWindow.h"
#include "richtext/editor/TableCommands.h"
#include "richtext/editor/ViewCommands.h"
#include "richtext/layout/FlowWidths.h"
#include "richtext/rtf/DocumentCopy.h"
#include "richtext/rtf/RichTextFile.h"
#include "richtext/rtf/RtfParameter.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace corvalith {

RichTextEditor::RichTextEditor(QWidget* parent)
    : QWidget(parent), m_document(std::make_unique<RichDocument>()),
      m_edit(new EditorTextEdit(this)), m_canvas(new EditorCanvas(m_edit, this)),
      m_ruler(new EditorRuler(*this)) {
    m_edit->hide();
    m_ruler->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_ruler);
    layout->addWidget(m_canvas);
    setFocusProxy(m_canvas);
    auto repaintRuler = [this] {
        if (m_ruler->isVisible())
            m_ruler->update();
    };
    connect(m_edit, &QTextEdit::cursorPositionChanged, m_ruler, repaintRuler);
    connect(m_canvas->horizontalScrollBar(), &QScrollBar::valueChanged, m_ruler, repaintRuler);
    connect(m_canvas->verticalScrollBar(), &QScrollBar::valueChanged, m_ruler, repaintRuler);
    attach();
    markUnchanged();
}

RichTextEditor::~RichTextEditor() {
    // The views go before the document they show.
    delete m_partEditor;
    delete m_ruler;
    delete m_canvas;
    delete m_edit;
}

void RichTextEditor::attach() {
    m_edit->setLineWrapColumnOrWidth(int(std::lround(FlowWidths::textWidth(*m_document))));
    m_edit->setDocument(m_document->body());
    FlowWidths::apply(*m_document);
    m_canvas->setDocument(m_document.get());
    m_ruler->update();
}

void RichTextEditor::replaceDocument(std::unique_ptr<RichDocument> document,
                                     const QString& filePath) {
    delete m_partEditor;
    m_partEditor = nullptr;
    std::unique_ptr<RichDocument> old = std::exchange(m_document, std::move(document));
    m_filePath = filePath;
    m_fieldStyle = false;
    attach();
    old.reset();
    markUnchanged();
    emit documentReplaced();
}

void RichTextEditor::readFile(const QString& path, ReadAs as) {
    std::unique_ptr<RichDocument> read = RichTextFile::read(path);
    if (!read)
        return; // no file chosen
    replaceDocument(std::move(read), as == ReadAs::OwnFile ? path : QString());
}

int RichTextEditor::mergeFields(const QList<DocumentMerge::Pair>& pairs) {
    const int filled = DocumentMerge::apply(*m_document, pairs);
    markUnchanged();
    return filled;
}

void RichTextEditor::setScreenUpdating(bool on) {
    m_canvas->setUpdatesEnabled(on);
    m_ruler->setUpdatesEnabled(on);
    if (on)
        m_canvas->viewport()->update();
}

bool RichTextEditor::screenUpdating() const {
    return m_canvas->updatesEnabled();
}

void RichTextEditor::setFieldStyle(bool on) {
    m_fieldStyle = on;
    QTextCursor cursor = m_edit->textCursor();
    if (cursor.hasSelection())
        return;
    QTextCharFormat format = m_edit->currentCharFormat();
    if (on)
        MergeField::mark(format);
    else
        MergeField::unmark(format);
    m_edit->setCurrentCharFormat(format);
}

void RichTextEditor::insertText(const QString& text) {
    QTextCursor cursor = m_edit->textCursor();
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(RichProperty::FootnoteId);
    if (m_fieldStyle && !text.isEmpty()) {
        int highest = 0;
        for (const QTextDocument* flow : m_document->flows())
            for (const QTextFormat& existing : flow->allFormats())
                highest = std::max(highest, existing.intProperty(RichProperty::MergeFieldInstance));
        MergeField::markSeparate(format, text, highest + 1);
    } else {
        MergeField::unmark(format);
    }
    cursor.insertText(text, format);
    m_edit->setTextCursor(cursor);
}

bool RichTextEditor::insertPictureFile(Picture kind) {
    return DrawCommands::insertPicture(*this, kind == Picture::Embedded);
}

void RichTextEditor::setBullets(bool on, bool symbol, int start, int style) {
    if (!on) {
        ParagraphCommands::setNumbering(*this, nullptr);
        return;
    }
    ParagraphNumbering numbering;
    numbering.kind =
        symbol ? ParagraphNumbering::Kind::Bullet : ParagraphNumbering::Kind::Numbering;
    numbering.style = style;
    numbering.start = start;
    ParagraphCommands::setNumbering(*this, &numbering);
}

void RichTextEditor::setPaperSize(int width, int height) {
    PageSetup& page = m_document->page();
    page.width = std::clamp(width, 1440, RtfParameter::MaxTwips);
    page.height = std::clamp(height, 1440, RtfParameter::MaxTwips);
    documentEdited();
}

bool RichTextEditor::runCommand(int number) {
    const bool known = FileCommands::run(*this, number) || EditCommands::run(*this, number) ||
                       ParagraphCommands::run(*this, number) || DrawCommands::run(*this, number) ||
                       TableCommands::run(*this, number) || ViewCommands::run(*this, number);
    m_ruler->update();
    emit commandRun(number);
    return known;
}

std::unique_ptr<RichDocument> RichTextEditor::documentCopy() const {
    return DocumentCopy::of(*m_document);
}

void RichTextEditor::setDocument(const RichDocument& document) {
    replaceDocument(DocumentCopy::of(document), QString());
}

void RichTextEditor::setDocumentText(const QString& text) {
    auto emptied = std::make_unique<RichDocument>();
    emptied->page() = m_document->page();
    if (!text.isEmpty())
        QTextCursor(emptied->body()).insertText(text);
    replaceDocument(std::move(emptied), m_filePath);
    m_edited = true;
}

bool RichTextEditor::isChanged() const {
    if (m_edited)
        return true;
    const std::vector<QTextDocument*> flows = m_document->flows();
    return std::any_of(flows.begin(), flows.end(),
                       [](const QTextDocument* flow) { return flow->isModified(); });
}

void RichTextEditor::markUnchanged() {
    m_edited = false;
    for (QTextDocument* flow : m_document->flows())
        flow->setModified(false);
}

void RichTextEditor::documentEdited() {
    m_edited = true;
    m_edit->setLineWrapColumnOrWidth(int(std::lround(FlowWidths::textWidth(*m_document))));
    FlowWidths::apply(*m_document);
    m_canvas->documentChanged();
    m_ruler->update();
}

bool RichTextEditor::pageView() const {
    return m_canvas->pageView();
}

void RichTextEditor::setPageView(bool on) {
    m_canvas->setPageView(on);
    m_ruler->update();
}

int RichTextEditor::zoom() const {
    return m_canvas->zoom();
}

void RichTextEditor::setZoom(int percent) {
    m_canvas->setZoom(percent);
    m_ruler->update();
}

bool RichTextEditor::rulerShown() const {
    return !m_ruler->isHidden();
}

void RichTextEditor::setRulerShown(bool shown) {
    m_ruler->setVisible(shown);
}

bool RichTextEditor::tableGridShown() const {
    return m_canvas->tableGrid();
}

void RichTextEditor::setTableGridShown(bool shown) {
    m_canvas->setTableGrid(shown);
}

QTextEdit* RichTextEditor::textEdit() const {
    return m_edit;
}

QTextCursor RichTextEditor::textCursor() const {
    return m_edit->textCursor();
}

void RichTextEditor::setTextCursor(const QTextCursor& cursor) {
    m_edit->setTextCursor(cursor);
}

QPrinter& RichTextEditor::printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

const Paginator& RichTextEditor::pages() const {
    return m_canvas->pages();
}

void RichTextEditor::openPartEditor(int tab, int footnote) {
    if (!m_partEditor)
        m_partEditor = new PartEditorWindow(*m_document, FlowWidths::textWidth(*m_document), this);
    if (tab == PartEditorWindow::FootnoteTab)
        m_partEditor->showFootnote(footnote);
    else
        m_partEditor->showParts(PartEditorWindow::Tab(tab));
    // Footnotes and parts may have been laid out anew by their editors.
    m_canvas->documentChanged();
}

} // namespace corvalith
