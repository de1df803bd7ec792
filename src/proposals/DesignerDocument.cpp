/*
 * Looks up the designer's window and then its editor on every call, giving nullptr if either is
 * missing; the caller does not own the document.
 */
#include "proposals/DesignerDocument.h"

#include "richtext/editor/RichTextEditor.h"
#include "shell/WindowRegistry.h"

namespace corvalith {

const RichDocument* DesignerDocument::current() {
    QWidget* designer = WindowRegistry::instance().window(QStringLiteral("frmsum"));
    if (!designer)
        return nullptr;
    auto* editor = designer->findChild<RichTextEditor*>(QStringLiteral("Toc1"));
    return editor ? &editor->document() : nullptr;
}

} // namespace corvalith
