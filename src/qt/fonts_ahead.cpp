#include "qt/fonts_ahead.h"

#ifdef PANEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace qt {

FontsAhead::FontsAhead()
{
#ifdef PANEL_HAVE_FONTCONFIG
    // The library keeps the configuration it reads first for the whole
    // process; reading it is safe from any thread.
    reader_ = std::thread([] { FcInit(); });
#endif
}

FontsAhead::~FontsAhead() { wait(); }

void FontsAhead::wait()
{
    if (reader_.joinable())
        reader_.join();
}

}  // namespace qt
