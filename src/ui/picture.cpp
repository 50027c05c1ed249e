/*
 * Keeps a picture box's drawing name and an image control's file, and lets a click through only
 * while the control is enabled.
 */
#include "ui/picture.h"

#include <filesystem>

#include "platform/regular_file.h"

namespace ui {

void Picture::setPicture(const std::string& picture)
{
    // An unchanged name returns early, so observers hear only real changes.
    if (picture_ == picture)
        return;
    picture_ = picture;
    notify();
}

void Picture::loadFile(const std::string& path)
{
    // Throws before file_ changes, so a refused file leaves the shown one in place.
    platform::checkRegularFile(path, MaxFileBytes);
    std::error_code ec;
    file_ = std::filesystem::absolute(path, ec).string();
    notify();
}

void Picture::userClick()
{
    if (enabled())
        onClick();
}

}  // namespace ui
