#pragma once
#include <cstdint>

#include "ui/control.h"
#include "ui/event.h"

namespace ui {

// A picture box showing one of the program's drawings by name, or an
// image control showing a picture file. Either can move, show and hide,
// and a click may react.
class Picture : public Control {
public:
    explicit Picture(const ControlRow& design) : Control(design), picture_(design.picture) {}

    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& picture);
    // Shows what another picture box shows.
    void copyFrom(const Picture& source) { setPicture(source.picture()); }

    // For an image control: the file shown; the model checks that it exists.
    const std::string& file() const { return file_; }
    // Refuses a file that does not exist (platform::Error 53), and anything
    // but a regular file of at most MaxFileBytes (platform/regular_file.h).
    void loadFile(const std::string& path);
    // Far above any logo a window shows; a larger file is no picture for it.
    static constexpr std::uintmax_t MaxFileBytes = 4 * 1024 * 1024;

    void userClick();
    Event<> onClick;

private:
    std::string picture_;
    std::string file_;
};

}  // namespace ui
