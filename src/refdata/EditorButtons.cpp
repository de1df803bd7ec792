#include "refdata/EditorButtons.h"

#include "core/Error.h"
#include "shell/ShowErrorBox.h"

namespace corvalith {

void EditorButtons::click(int index) const {
    try {
        if (index == 15)
            save();
        else if (index == 1)
            remove();
        else if (index == 2)
            close();
    } catch (const Error& error) {
        ShowErrorBox(error, module, index == 15 ? saveCaption : QStringLiteral("Delete Record"));
    }
}

} // namespace corvalith
