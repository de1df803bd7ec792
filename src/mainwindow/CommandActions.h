#pragma once

#include <QString>
#include <memory>

namespace corvalith {

struct FormContext;

// The actions of the command buttons vbtopt 2, 3, 6 to 9, 11, 12, 14, 16, 19 and 21 to 33, and
// the command bar ActiveBar1. The caller's vbtopt click runs the preamble, then run(index),
// then (when run returned true) the epilogue; failures leave run as Error for that caller's
// failure handling. Constructing it connects the command bar's tools and the ECM grid's pick.
class CommandActions {
public:
    explicit CommandActions(const FormContext& context);
    ~CommandActions();
    CommandActions(const CommandActions&) = delete;
    CommandActions& operator=(const CommandActions&) = delete;

    // True for the indexes run() carries out.
    bool handles(int index) const;
    // The action of the index; false when it ended the command early (skip the epilogue).
    bool run(int index);
    // The command bar's click, by the tool's name (case matters); unknown names do nothing.
    // Shows its own failures (ShowErrorBox, "Menu Bar").
    void ActiveBar1Click(const QString& toolName);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace corvalith
