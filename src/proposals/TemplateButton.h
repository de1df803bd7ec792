#pragma once

namespace corvalith {

// The template chooser's vbtprt buttons by what they open.
struct TemplateButton {
    enum Index : int {
        Close = 0,
        Edit = 2, // "Customized Reports Edit Screen", the designer
        View = 3, // "Customized Reports View Screen", the Proposal View screen
    };
};

} // namespace corvalith
