#pragma once

namespace corvalith {

// Shows the busy pointer while it lives; the pointer comes back on every way out of the scope,
// an exception included. Guards nest.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // Gives the normal pointer back early; the destructor then does nothing.
    void restore();

private:
    bool m_active = true;
};

} // namespace corvalith
