#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace platform {

// A host for tests: records every request and answers from a script.
class ScriptedHost : public Host {
public:
    struct Message {
        std::string text, title;
        MessageIcon icon;
        MessageButtons buttons;
    };

    MessageAnswer messageBox(const std::string& text, const std::string& title, MessageIcon icon,
                             MessageButtons buttons) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void quit() override { quitCalled = true; }
    bool canShowPicture(const std::string&) override { return picturesDecode; }

    // Records the offer beside the message; chooses it when `takesOffer`.
    bool messageOffering(const std::string& text, const std::string& title, MessageIcon icon,
                         const std::string& offer) override
    {
        messageBox(text, title, icon, MessageButtons::Ok);
        offers.push_back(offer);
        return takesOffer;
    }
    std::vector<std::string> offers;
    bool takesOffer = false;

    // Answers used in order; Ok (or Yes for a question) once the script is empty.
    std::deque<MessageAnswer> answers;
    // Runs while a message box is open, before it is answered: what
    // happens meanwhile (bytes that arrive under a modal box).
    std::function<void(const Message&)> whileShown;
    // Paths used in order; an empty optional cancels. Cancel once empty.
    std::deque<std::optional<std::string>> files;

    std::vector<Message> messages;
    std::vector<FileDialogRequest> dialogs;
    std::vector<std::string> urls;
    bool quitCalled = false;
    // Whether picture files decode (a damaged logo when false).
    bool picturesDecode = true;
};

}  // namespace platform
