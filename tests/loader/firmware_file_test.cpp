// Firmware and caption files of the loader that are no such file: refused
// before any byte is read, before the boot loader is waited for and before
// the port is opened, named in what the loader says.
#include <gtest/gtest.h>

#include <sstream>

#include "loader/captions.h"
#include "loader/scripted_upload.h"
#include "platform/scripted_host.h"
#include "platform/unconnected_port.h"
#include "platform/virtual_event_loop.h"
#include "support/hostile_files.h"
#include "support/loader_session.h"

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

TEST(FirmwareFile, ACaptionFileThatIsNoFileIsPassedOverAndKept)
{
    for (support::Hostile kind : support::AllHostile) {
        if (kind == support::Hostile::Missing)
            continue;  // the first start writes it
        support::WorkFolder folder({.logo = true});
        const HostileFile f = support::makeHostile(kind, CaptionFileName, files::kMaxCaptionFileBytes);
        SCOPED_TRACE(f.what);
        const auto kept = std::filesystem::symlink_status(CaptionFileName).type();
        platform::VirtualEventLoop loop;
        platform::UnconnectedPort port;
        platform::ScriptedHost host;
        Flasher flasher({loop, port, host});
        withoutHangingOn(CaptionFileName, [&] { flasher.start(); });
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(flasher.window().uploadButton().caption(), "Открыть и отправить файл");
        EXPECT_EQ(std::filesystem::symlink_status(CaptionFileName).type(), kept);
    }
}

}  // namespace firmware_file_test
}  // namespace loader
