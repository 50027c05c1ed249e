#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "loader/loader_window.h"

namespace loader {

// While an upload waits for the boot loader to announce itself, the result
// line says what the loader waits for, with the seconds counting, and from
// HintAfterSeconds on what starts the boot loader and how to stop waiting.
// The line is emptied again when the wait ends.
class AnnouncementNotice {
public:
    static constexpr int HintAfterSeconds = 10;

    explicit AnnouncementNotice(LoaderWindow& w);
    ~AnnouncementNotice();
    AnnouncementNotice(const AnnouncementNotice&) = delete;
    AnnouncementNotice& operator=(const AnnouncementNotice&) = delete;

    // What the line says after `seconds` of waiting, the window's captions quoted.
    static std::string text(const LoaderWindow& w, int seconds);

private:
    void show();
    // Shows the line again at each whole second while the notice lives.
    void tickAtNextSecond();

    LoaderWindow& w_;
    std::chrono::milliseconds start_;
    std::shared_ptr<AnnouncementNotice*> self_;
};

}  // namespace loader
