#pragma once

class QWidget;

namespace corvalith {

struct UnitEditorControls;

// Builds the equipment editor's controls into the window, with their captions, items, initial
// texts and ranges.
class UnitEditorLayout {
public:
    static void build(QWidget* window, UnitEditorControls& c);
};

} // namespace corvalith
