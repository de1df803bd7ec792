#pragma once

namespace corvalith {

class RichDocument;

// The template designer's current document, as the proposal view's preview takes it: the
// document of the editor "Toc1" of the window registered as "frmsum"; nullptr when no designer
// is open.
class DesignerDocument {
public:
    static const RichDocument* current();
};

} // namespace corvalith
