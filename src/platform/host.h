#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };
// YesNoDefaultNo asks before a step that is hard to undo: Enter answers No.
// YesNoCancel adds "Отмена": the user changes his mind and nothing happens.
enum class MessageButtons { Ok, YesNo, YesNoDefaultNo, YesNoCancel };
inline bool asksYesOrNo(MessageButtons buttons) { return buttons != MessageButtons::Ok; }
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct FileDialogRequest {
    std::string title;
    std::string filter;       // "Description|*.ext|", as the programs write it
    std::string initialName;  // proposed file name, may be empty
    bool mustExist = false;   // open dialog: the chosen file must exist
    bool forSaving = false;   // save dialog
};

// The outside of a program's window: message boxes, file dialogs,
// opening web addresses and ending the program. Modal dialogs keep the
// window's timers running.
class Host {
public:
    virtual ~Host() = default;
    virtual MessageAnswer messageBox(const std::string& text, const std::string& title,
                                     MessageIcon icon, MessageButtons buttons) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    // Whether the picture file can be decoded and shown.
    virtual bool canShowPicture(const std::string& /*path*/) { return true; }
    // Whether the window is on a screen; one that runs unseen has no use
    // for its pictures and does not load them.
    virtual bool onScreen() const { return true; }

    // A message about the port (it cannot be opened, its device has gone)
    // with OK and, when the program offers the connection check
    // (checkConnection set), a button "Проверка подключения" beside OK that
    // runs the check once the message is closed.
    void portMessage(const std::string& text, const std::string& title, MessageIcon icon);
    std::function<void()> checkConnection;

protected:
    // Shows the message with OK and a button captioned `offer`; true when
    // the user chose that button. A host that cannot offer one shows the
    // message alone.
    virtual bool messageOffering(const std::string& text, const std::string& title, MessageIcon icon,
                                 const std::string& /*offer*/)
    {
        messageBox(text, title, icon, MessageButtons::Ok);
        return false;
    }
};

}  // namespace platform
