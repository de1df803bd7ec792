#pragma once

#include <functional>

namespace corvalith {

// The reference-data windows. Modal ones return when they have closed.
class ReferenceWindows {
public:
    // What the conversion window shows first: the ARI makers (its type 0) for Any (the load,
    // the command bar) and Ari, the furnace makers (type 1) for Gama.
    enum class Conversion { Any, Ari, Gama };

    virtual ~ReferenceWindows() = default;

    virtual void frmunit() = 0;
    virtual void frmmanual() = 0;
    // Modeless; loaded first when it is not open.
    virtual void frmbin() = 0;
    virtual void frmutility() = 0;
    // Modeless; only brought forward when it is open.
    virtual void frmrebate() = 0;
    // Modal; its "Close" refills the main window's maker lists. loaded runs once the window has
    // been created and filled, before it waits for the user.
    virtual void frmari1(Conversion conversion, const std::function<void()>& loaded = {}) = 0;
};

} // namespace corvalith
