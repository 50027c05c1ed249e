#include "loader/start_up.h"

#include "files/file_io.h"
#include "link/port_buttons.h"
#include "loader/captions.h"
#include "loader/loader_controls.h"
#include "platform/error.h"

namespace loader {

void startUp(LoaderWindow& w)
{
    const bool captionFileExists = files::fileExists(CaptionFileName);
    try {
        w.uploadButton().setCaption(w.texts.upload[0]);
        devlink::fillPortLists(w.form1);
        try {
            ui::Picture& logo = w[form1::Image1];
            logo.loadFile("logo.jpg");
            ui::Rect place = logo.place();
            place.width = 2290;
            place.height = 1390;
            logo.setPlace(place);
        } catch (const platform::Error&) {
            if (!captionFileExists)
                throw;
        }
        readCaptions(w);
    } catch (const platform::Error&) {
        if (!captionFileExists)
            writeCaptions(w);
    }
}

}  // namespace loader
