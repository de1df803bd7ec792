#pragma once

#include <functional>

namespace corvalith {

class CalculateCommand;
class CopyPaste;
class Error;
class ScreenSave;
struct FormContext;
struct MainWindowControls;
struct MainWindowState;

// vbtopt click: the preamble (current system, COP toggles, the heat-pump rate warning, the
// fuel rate column), the action of the index, and the epilogue (the shown system into its
// record, DoInit), with the failure handling around all three.
class CommandDispatch {
public:
    // Index 5 and the copy and paste indexes are carried out here; the others by these two
    // (CommandActions in the window). run gives false when its action ended the command.
    struct Actions {
        CalculateCommand& calculate;
        CopyPaste& copyPaste;
        std::function<bool(int)> handles;
        std::function<bool(int)> run;
    };

    CommandDispatch(const FormContext& context, ScreenSave& screenSave, Actions actions);

    // index 0 to 35; the buttons that no code can reach (0, 1, 4, 10, 13, 17, 18) do nothing.
    void vbtoptClick(int index);

    static bool isReachable(int index);
    // The message a failed command shows: 3022, a division by zero by its cause, any other.
    static void showFailure(const Error& error);

private:
    void preamble();
    // False when the action ended the command early.
    bool action(int index);
    void epilogue();

    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
    ScreenSave& m_screenSave;
    Actions m_actions;
};

} // namespace corvalith
