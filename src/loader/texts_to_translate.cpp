#include "loader/texts_to_translate.h"

#include "link/port_buttons.h"
#include "loader/loader_window.h"
#include "platform/unconnected_port.h"
#include "platform/unseen_host.h"
#include "ui/shown_texts.h"

namespace loader {

platform::TextsToTranslate textsToTranslate(platform::EventLoop& loop)
{
    platform::UnconnectedPort port;
    platform::UnseenHost host;
    LoaderWindow w({loop, port, host});
    w.uploadButton().setCaption(w.texts.upload[0]);
    devlink::fillPortLists(w.form1);
    platform::TextsToTranslate texts = ui::shownTexts(w.form1);
    // The last is the progress's prefix, shown with the figures after it.
    for (std::size_t i = 0; i + 1 < w.texts.upload.size(); ++i)
        texts.add(w.texts.upload[i]);
    return texts;
}

}  // namespace loader
