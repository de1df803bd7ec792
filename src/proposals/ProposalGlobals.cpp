/*
 * Keeps one set of hand-over values for the whole program, created on the first instance() call;
 * the bullet target is a QPointer, so it turns null when its editor is destroyed.
 */
#include "proposals/ProposalGlobals.h"

#include "richtext/editor/RichTextEditor.h"

namespace corvalith {

ProposalGlobals& ProposalGlobals::instance() {
    static ProposalGlobals globals;
    return globals;
}

RichTextEditor* ProposalGlobals::bulletTarget() const {
    return m_bulletTarget.data();
}

void ProposalGlobals::setBulletTarget(RichTextEditor* editor) {
    m_bulletTarget = editor;
}

void ProposalGlobals::reset() {
    m_showDesigner = 0;
    m_bulletTarget.clear();
    m_templatePath.clear();
}

} // namespace corvalith
