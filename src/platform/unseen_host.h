#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace platform {

// The host of a window that runs unseen (scripted runs): file dialogs
// answer with the paths given, message boxes are collected and answered
// with OK, No to a Yes/No question and Cancel where the question offers it;
// its window loads no pictures. A message keeps its title only when the
// title is an error's number ("Error#8010: ..."); the window's own title,
// which a box shows over most messages, tells a line of a run without a
// window nothing.
class UnseenHost : public Host {
public:
    MessageAnswer messageBox(const std::string& text, const std::string& title, MessageIcon,
                             MessageButtons buttons) override
    {
        messages.push_back(title.starts_with("Error#") ? title + ": " + text : text);
        if (buttons == MessageButtons::YesNoCancel)
            return MessageAnswer::Cancel;
        return asksYesOrNo(buttons) ? MessageAnswer::No : MessageAnswer::Ok;
    }
    std::optional<std::string> fileDialog(const FileDialogRequest&) override
    {
        if (paths.empty())
            return std::nullopt;
        std::string p = paths.front();
        paths.pop_front();
        return p;
    }
    void openUrl(const std::string&) override {}
    void quit() override {}
    bool onScreen() const override { return false; }

    std::deque<std::string> paths;
    std::vector<std::string> messages;
};

}  // namespace platform
