#include "platform/host.h"

#include "platform/say.h"

namespace platform {

void Host::portMessage(const std::string& text, const std::string& title, MessageIcon icon)
{
    if (!checkConnection) {
        messageBox(text, title, icon, MessageButtons::Ok);
        return;
    }
    // The check may outlive the message's caller: it runs on a copy.
    const std::function<void()> check = checkConnection;
    if (messageOffering(text, title, icon, say("platform", "Проверка подключения")))
        check();
}

}  // namespace platform
