#include "refdata/EditorButtons.h"

#include "shell/ShowErrorBox.h"

namespace corvalith {

void EditorButtons::click(int index) const {
    guardedStep(module, index == 15 ? saveCaption : QStringLiteral("Delete Record"), [&] {
        if (index == 15)
            save();
        else if (index == 1)
            remove();
        else if (index == 2)
            close();
    });
}

} // namespace corvalith
