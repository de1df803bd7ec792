#pragma once

namespace corvalith {

// The reference-data windows. Modal ones return when they have closed.
class ReferenceWindows {
public:
    // What the conversion window shows first: the choice of the caller.
    enum class Conversion { Any, Ari, Gama };

    virtual ~ReferenceWindows() = default;

    virtual void frmunit() = 0;
    virtual void frmmanual() = 0;
    // Modeless; loaded first when it is not open.
    virtual void frmbin() = 0;
    virtual void frmutility() = 0;
    // Modeless; only brought forward when it is open.
    virtual void frmrebate() = 0;
    // Modal; its close refills the main window's maker lists.
    virtual void frmari1(Conversion conversion) = 0;
};

} // namespace corvalith
