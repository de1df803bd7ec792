#pragma once

namespace corvalith {

// A window that may hold work the user has not kept: the program's exit asks it first
// (WindowRegistry::mayAllClose), before any window closes.
class CloseConsent {
public:
    virtual ~CloseConsent() = default;
    // True when the window may close now (asking the user where it must); false keeps it and
    // the program open.
    virtual bool mayClose() = 0;
    // A window asked after this one refused: the program stays, so an answer given to
    // mayClose() no longer holds.
    virtual void closeCancelled() {}
};

} // namespace corvalith
