// What arrives from the port while the loader works: random bytes in random
// pieces, at random pauses, reach the loader window's receive handler during
// a whole upload (the search for the boot loader's announcement, the
// greeting, the header halves, the block answers "KO", "RE" and "FA", a
// dropped call, a hang-up), optionally after an SMS sent through the modem.
// Nothing may crash, the receive text stays within its bounds, and every
// upload ends with the upload button given back.
//
// Input: see loader_receive_records.h.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fed_port.h"
#include "link/port_buttons.h"
#include "loader/firmware_pack.h"
#include "loader/flasher.h"
#include "loader_receive_records.h"
#include "platform/scripted_host.h"
#include "platform/virtual_event_loop.h"

namespace {

namespace records = fuzz::loader_records;

// A finding: libFuzzer keeps the input that led here.
void check(bool holds)
{
    if (!holds)
        std::abort();
}

// Two firmware files in a folder of their own: one of 24 units, whole for
// both families, and one with five blocks more than its header announces.
struct FirmwareFiles {
    FirmwareFiles()
    {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("loader_receive_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        platform::Bytes body(24 * loader::UnitBytes);
        for (std::size_t i = 0; i < body.size(); ++i)
            body[i] = static_cast<std::uint8_t>(i * 31 + 7);
        const platform::Bytes whole = loader::packFirmware(body, loader::Family::RJ, 0x12, 0x34);
        platform::Bytes longer = whole;
        longer.insert(longer.end(), 5 * loader::UnitBytes, 0x5A);
        agreeing = write(folder / "whole.vyq", whole);
        disagreeing = write(folder / "longer.vyq", longer);
    }
    static std::string write(const std::filesystem::path& path, const platform::Bytes& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    std::string agreeing, disagreeing;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FirmwareFiles files;
    if (size < 1)
        return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;

    platform::VirtualEventLoop loop;
    fuzz::FedPort port;
    platform::ScriptedHost host;
    loader::Flasher flasher({loop, port, host});
    loader::LoaderWindow& w = flasher.window();
    devlink::fillPortLists(w.form1);
    if (mode & records::Modem) {
        w.check("Check_csd_mode").userClick();
        w.text("Text_vyr_phone").setText("+380671234567");
    }
    w.button("Cmd(0)").userClick();

    // Every piece is put on the line at its time, measured from now.
    int at = 0;
    while (size >= 2) {
        const unsigned header = data[0] | (data[1] << 8);
        data += 2;
        size -= 2;
        const std::size_t length = std::min<std::size_t>(size, (header & 0x0FFF) + 1);
        at += records::PauseMs[(header >> 12) & 3];
        loop.callLater(at, [&port, &w, header, piece = platform::Bytes(data, data + length)] {
            if (header & records::ByteByByte)
                for (std::uint8_t byte : piece)
                    port.deliver(&byte, 1);
            else
                port.deliver(piece.data(), piece.size());
            if ((header & records::HangUpAfter) && w.button("Cmd_ath").enabled())
                w.button("Cmd_ath").userClick();
        });
        data += length;
        size -= length;
    }

    if ((mode & records::SmsFirst) && w.button("Command_send_sms").enabled())
        w.button("Command_send_sms").userClick();
    host.answers.push_back(platform::MessageAnswer::Yes);
    const loader::UploadLimits limits{2000, 3000};
    const loader::UploadReport report = flasher.upload().run(
        mode & records::WrongFile ? files.disagreeing : files.agreeing, limits, loader::WrongFilePolicy::Ask);
    // The rest of the pieces, and whatever they set off.
    loop.runFor(at + 10000);
    // LOADER_FUZZ_SHOW=1 tells how each input's upload ended (to check seeds).
    if (std::getenv("LOADER_FUZZ_SHOW"))
        std::fprintf(stderr, "%s | %s\n", report.result.c_str(), w.label("Label_modem_problem_").caption().c_str());

    check(w.uploadButton().enabled());
    check(w.uploadButton().caption() == w.texts.upload[0]);
    check(!w.resultLine().caption().empty());
    check(report.units <= loader::LastUnit);
    check(report.end != loader::UploadEnd::Completed || report.units >= report.total ||
          report.units >= loader::LastUnit);
    check(w.received.buffer.size() <= loader::ReceiveText::BufferLimit);
    check(w.text("txt_buffer").text().size() <= loader::ReceiveText::ViewLimit);
    return 0;
}
