#pragma once

#include <functional>

namespace corvalith {

// One search at a time over both search panels: the searches give the message loop turns,
// and a second one started from inside them would reset the grid the first is filling.
class SearchGuard {
public:
    bool isRunning() const { return m_running; }
    // Runs the search unless one runs already (then nothing happens).
    void run(const std::function<void()>& search);

private:
    bool m_running = false;
};

} // namespace corvalith
