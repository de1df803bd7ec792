/*
 * Builds the three editor buttons into a control array and, on a click, runs the callback
 * belonging to the index inside guardedStep. The callbacks must be set before click is used, since
 * calling an empty std::function throws.
 */
#include "refdata/EditorButtons.h"

#include "shell/ShowErrorBox.h"

#include <QBoxLayout>

namespace corvalith {

void EditorButtons::addTo(ControlArray<CommandButton>& vbtopt, QBoxLayout& layout,
                          const QString& saveCaption) {
    const std::pair<int, QString> buttons[] = {{Save, saveCaption},
                                               {Delete, QStringLiteral("Delete Record")},
                                               {Exit, QStringLiteral("Exit")}};
    for (const auto& [index, caption] : buttons) {
        auto* button = new CommandButton(caption);
        vbtopt.add(index, button);
        layout.addWidget(button);
    }
}

// An index outside the three runs no callback.
void EditorButtons::click(int index) const {
    guardedStep(module, index == Save ? saveCaption : QStringLiteral("Delete Record"), [&] {
        if (index == Save)
            save();
        else if (index == Delete)
            remove();
        else if (index == Exit)
            close();
    });
}

} // namespace corvalith
