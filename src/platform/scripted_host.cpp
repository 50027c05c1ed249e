/*
 * Answers a test's message boxes and file dialogs from queues. Each request is recorded before it
 * is answered.
 */
#include "platform/scripted_host.h"

namespace platform {

MessageAnswer ScriptedHost::messageBox(const std::string& text, const std::string& title,
                                       MessageIcon icon, MessageButtons buttons)
{
    messages.push_back({text, title, icon, buttons});
    // Runs after recording, so the handler already finds this message in messages.
    if (whileShown)
        whileShown(messages.back());
    if (!answers.empty()) {
        MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return asksYesOrNo(buttons) ? MessageAnswer::Yes : MessageAnswer::Ok;
}

std::optional<std::string> ScriptedHost::fileDialog(const FileDialogRequest& request)
{
    dialogs.push_back(request);
    // The request is recorded even when the queue is empty; the dialog is then cancelled.
    if (files.empty())
        return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

}  // namespace platform
