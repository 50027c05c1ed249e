#pragma once
#include <thread>

namespace qt {

// Reads the system's font configuration on a thread of its own while the
// window thread goes on (connecting to the display, decoding the icons),
// so that it is ready by the time the first text is measured: the toolkit
// then finds it read and does not read it again. Without the font
// configuration library at build time it does nothing and the toolkit
// reads the configuration itself, as it always would.
class FontsAhead {
public:
    FontsAhead();
    // Waits for the reading to end.
    ~FontsAhead();
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    // Waits for the reading to end; at once when it has.
    void wait();

private:
    std::thread reader_;
};

}  // namespace qt
