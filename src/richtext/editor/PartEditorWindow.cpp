#include "richtext/editor/PartEditorWindow.h"

#include "richtext/document/RichDocument.h"
#include "richtext/editor/EditorTextEdit.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace corvalith {

PartEditorWindow::PartEditorWindow(RichDocument& document, qreal textWidth, QWidget* parent)
    : QDialog(parent), m_document(document), m_textWidth(textWidth), m_tabs(new QTabWidget(this)) {
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    resize(int(std::ceil(textWidth)) + 80, 300);
}

QTextEdit* PartEditorWindow::editorOn(QTextDocument* flow) {
    const qreal width = flow->textWidth() > 0 ? flow->textWidth() : m_textWidth;
    auto* edit = new EditorTextEdit(m_tabs);
    edit->setLineWrapColumnOrWidth(int(std::lround(width)));
    edit->setDocument(flow);
    flow->setTextWidth(width); // the page's width, unrounded
    return edit;
}

void PartEditorWindow::clear() {
    while (m_tabs->count() > 0)
        delete m_tabs->widget(0);
}

void PartEditorWindow::showParts(Tab tab) {
    clear();
    setWindowTitle(QStringLiteral("Headers and Footers"));
    const struct {
        RichDocument::Part part;
        const char* caption;
    } parts[] = {{RichDocument::Part::Header, "Header"},
                 {RichDocument::Part::Footer, "Footer"},
                 {RichDocument::Part::FirstHeader, "First Page Header"},
                 {RichDocument::Part::FirstFooter, "First Page Footer"}};
    for (const auto& part : parts)
        m_tabs->addTab(editorOn(m_document.part(part.part)), QLatin1String(part.caption));
    m_tabs->setCurrentIndex(tab == FootnoteTab ? 0 : int(tab));
    show();
    raise();
}

void PartEditorWindow::showFootnote(int id) {
    QTextDocument* note = m_document.footnote(id);
    if (!note)
        return;
    clear();
    setWindowTitle(QStringLiteral("Footnote"));
    m_tabs->addTab(editorOn(note), QStringLiteral("Footnote %1").arg(id + 1));
    show();
    raise();
}

QTextEdit* PartEditorWindow::currentEditor() const {
    return qobject_cast<QTextEdit*>(m_tabs->currentWidget());
}

} // namespace corvalith
