/*
 * Applies a received panel dump to the window. A failed checksum ends the read before any setting
 * changes. Otherwise each decoded setting goes through its control, and the device's serial and
 * password are shown. The derived parts of the window are then rebuilt, and the window is marked
 * as holding a configuration.
 */
#include "configurator/image/decoder.h"

#include <string>

#include "configurator/editor/form1_controls.h"
#include "configurator/editor/procedures.h"
#include "configurator/editor/setting_controls.h"
#include "configurator/image/field_setting.h"
#include "image/received_dump.h"
#include "image/setting_decoder.h"

namespace configurator::image {

using namespace ::image;
namespace {

void showDeviceInfo(editor::MainWindow& w, const DeviceInfo& info)
{
    w.showSerial(info.serial);
    w[form1::Label_ID_vyr_].setText(info.serial);
    w[form1::Label_password_].setText(info.password);
}

}  // namespace

editor::ReadResult decode_image(editor::MainWindow& w, const ReceivedDump& dump)
{
    if (!dump.checksumHolds()) {
        w[form1::Label_ok].setCaption("L    :- (");
        return editor::ReadResult::ChecksumFailed;
    }
    w[form1::Label_ok].setCaption("L    OK");

    for (const Assignment& a : decodeSettings(dump)) {
        const editor::Setting& s = settingOf(*a.field);
        // Enabled state is tested at this moment, so an earlier assignment in read order can
        // decide whether a later one applies.
        if (!a.whileEnabled || editor::isEnabled(w, s))
            editor::applyValue(w, s, a.value);
    }
    showDeviceInfo(w, deviceInfo(dump));

    editor::all_check(w);
    editor::csd_input_grid(w);
    editor::sxema(w);
    editor::clear_unused_inputs(w);
    w.holds_configuration = true;

    w.enableWorkingControls();
    // Lets the reactions queued by the assignments run before the caller goes on.
    w.services.loop.processEvents();
    return editor::ReadResult::Applied;
}

}  // namespace configurator::image
