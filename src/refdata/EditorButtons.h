#pragma once

#include "platform/CommandButton.h"
#include "platform/ControlArray.h"

#include <QString>
#include <functional>

class QBoxLayout;

namespace corvalith {

// The Add / Update, Delete Record and Exit buttons of the weather-bin and the manual-equipment
// editors.
struct EditorButtons {
    // Their indexes in vbtopt.
    enum Index : int {
        Save = 15,
        Delete = 1,
        Exit = 2,
    };

    QString module;
    QString saveCaption; // each window's own, for the error box of a failed save
    std::function<void()> save;
    std::function<void()> remove;
    std::function<void()> close;

    // Makes the three buttons into vbtopt, each added to the layout in that order.
    static void addTo(ControlArray<CommandButton>& vbtopt, QBoxLayout& layout,
                      const QString& saveCaption);
    // Runs the button's step; a failure is shown in the error box under the step's caption.
    void click(int index) const;
};

} // namespace corvalith
