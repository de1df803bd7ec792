#include "refdata/EditorButtons.h"

#include "shell/ShowErrorBox.h"

#include <QBoxLayout>

namespace corvalith {

void EditorButtons::addTo(ControlArray<CommandButton>& vbtopt, QBoxLayout& layout,
                          const QString& saveCaption) {
    const std::pair<int, QString> buttons[] = {
        {15, saveCaption}, {1, QStringLiteral("Delete Record")}, {2, QStringLiteral("Exit")}};
    for (const auto& [index, caption] : buttons) {
        auto* button = new CommandButton(caption);
        vbtopt.add(index, button);
        layout.addWidget(button);
    }
}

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
