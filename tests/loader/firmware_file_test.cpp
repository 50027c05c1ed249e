// Firmware and caption files of the loader that are no such file: refused
// before any byte is read, before the boot loader is waited for and before
// the port is opened, named in what the loader says.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "loader/captions.h"
#include "loader/scripted_upload.h"
#include "platform/scripted_host.h"
#include "platform/unconnected_port.h"
#include "platform/virtual_event_loop.h"
#include "support/hostile_files.h"
#include "support/loader_session.h"
#include "ui/picture.h"

namespace loader {
namespace firmware_file_test {

using support::HostileFile;
using support::LoaderSession;
using support::withoutHangingOn;

TEST(FirmwareFile, TheUploadDialogRefusesWhatIsNoFirmwareFileBeforeWaitingForTheBootLoader)
{
    LoaderSession s;
    s.open();
    for (const HostileFile& f : support::hostileFiles("fw", MaxFileBytes)) {
        SCOPED_TRACE(f.what);
        s.host.messages.clear();
        const auto before = s.loop.now();
        withoutHangingOn("fw-pipe", [&] { s.upload(f.path); });
        ASSERT_EQ(s.host.messages.size(), 1u);
        EXPECT_EQ(s.host.messages[0].text.substr(0, f.says.size()), f.says);
        EXPECT_EQ(s.loop.now(), before);
        EXPECT_TRUE(s.port.written().empty());
        EXPECT_TRUE(s.w.uploadButton().enabled());
    }
    // The loader goes on with a sound file.
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(1, Family::RZ, 1)));
    EXPECT_EQ(s.device.blocksReceived(), 1);
}

TEST(FirmwareFile, TheScriptedUploadRefusesItWithTheFileCodeBeforeOpeningThePort)
{
    struct CountingPort : platform::UnconnectedPort {
        void open() override { ++opened; }
        int opened = 0;
    };
    support::WorkFolder folder;
    platform::VirtualEventLoop loop;
    for (const HostileFile& f : support::hostileFiles("fw", MaxFileBytes)) {
        SCOPED_TRACE(f.what);
        CountingPort port;
        std::ostringstream out, err;
        ScriptedUpload request;
        request.port = "/dev/ttyS0";
        request.file = f.path;
        int code = -1;
        withoutHangingOn("fw-pipe", [&] { code = runScriptedUpload(request, loop, port, out, err); });
        EXPECT_EQ(code, upload_exit::FileProblem);
        EXPECT_EQ(err.str().substr(0, f.says.size()), f.says);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(port.opened, 0);
    }
}

// Told as the configurator's start-up tells it, and kept; a missing one is
// no news (the first start writes the caption file, the window goes
// without a logo).
TEST(FirmwareFile, ACaptionFileOrLogoThatIsNoFileIsToldAndKept)
{
    struct Case {
        const char* name;
        std::uintmax_t most;
        bool captionFileWritten;  // the caption file is written when this one is hostile
    } files[] = {{CaptionFileName, files::kMaxCaptionFileBytes, false}, {"logo.jpg", ui::Picture::MaxFileBytes, true}};
    for (const Case& file : files) {
        for (support::Hostile kind : support::AllHostile) {
            support::WorkFolder folder({.logo = true});
            std::filesystem::remove(file.name);
            const HostileFile f = support::makeHostile(kind, file.name, file.most);
            SCOPED_TRACE(std::string(file.name) + ": " + f.what);
            const auto kept = std::filesystem::symlink_status(file.name).type();
            platform::VirtualEventLoop loop;
            platform::UnconnectedPort port;
            platform::ScriptedHost host;
            Flasher flasher({loop, port, host});
            withoutHangingOn(file.name, [&] { flasher.start(); });
            if (kind == support::Hostile::Missing) {
                EXPECT_TRUE(host.messages.empty());
            } else {
                ASSERT_EQ(host.messages.size(), 1u);
                EXPECT_EQ(host.messages[0].text.substr(0, f.says.size()), f.says);
                EXPECT_EQ(host.messages[0].title.substr(0, 6), "Error#");
                EXPECT_EQ(host.messages[0].icon, platform::MessageIcon::Critical);
                EXPECT_EQ(std::filesystem::symlink_status(file.name).type(), kept);
            }
            EXPECT_EQ(flasher.window().uploadButton().caption(), "Открыть и отправить файл");
            if (file.captionFileWritten || kind == support::Hostile::Missing) {
                EXPECT_TRUE(std::filesystem::is_regular_file(CaptionFileName));
            }
        }
    }
}

}  // namespace firmware_file_test
}  // namespace loader
