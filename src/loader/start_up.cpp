/*
 * Runs the window's start-up: it sets the idle upload caption, fills the port lists, loads the
 * logo at a fixed size, then reads the caption file or writes one when none exists.
 */
#include "loader/start_up.h"

#include "files/file_io.h"
#include "link/port_buttons.h"
#include "loader/captions.h"
#include "loader/loader_controls.h"
#include "platform/error.h"

namespace loader {
namespace {

constexpr const char* LogoFileName = "logo.jpg";

void loadLogo(LoaderWindow& w)
{
    ui::Picture& logo = w[form1::Image1];
    logo.loadFile(LogoFileName);
    ui::Rect place = logo.place();
    // Sets the picture back to its designed size after loading, whatever size the loaded image
    // has.
    place.width = 2290;
    place.height = 1390;
    logo.setPlace(place);
}

}  // namespace

void startUp(LoaderWindow& w)
{
    w.uploadButton().setCaption(w.texts.upload[0]);
    devlink::fillPortLists(w.form1);
    try {
        loadLogo(w);
    } catch (const platform::Error& e) {
        // No logo is no news; one that cannot be used is.
        if (files::fileExists(LogoFileName))
            devlink::errorBox(w.services.host, e);
    }
    // A first run writes the current texts as the caption file and has nothing to read back.
    if (!files::fileExists(CaptionFileName)) {
        writeCaptions(w);
        return;
    }
    try {
        readCaptions(w);
    } catch (const platform::Error& e) {
        devlink::errorBox(w.services.host, e);
    }
}

}  // namespace loader
