#pragma once

namespace corvalith {

// Shows the normal pointer over a busy one while it lives, so that a message raised in the
// middle of busy work does not look as if it were still working; the busy pointer comes back
// after. Without a busy pointer it does nothing.
class NormalPointer {
public:
    NormalPointer();
    ~NormalPointer();
    NormalPointer(const NormalPointer&) = delete;
    NormalPointer& operator=(const NormalPointer&) = delete;

    // Whether the pointer shown now is the busy one.
    static bool busyShown();

private:
    bool m_pushed = false;
};

} // namespace corvalith
