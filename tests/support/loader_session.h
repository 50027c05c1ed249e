#pragma once
#include <fstream>
#include <string>

#include "loader/firmware_pack.h"
#include "loader/flasher.h"
#include "platform/scripted_host.h"
#include "platform/virtual_event_loop.h"
#include "sim/boot_loader.h"
#include "sim/simulated_port.h"
#include "support/work_folder.h"

namespace support {

// The loader and a simulated boot loader on a 115200-baud line, in virtual
// time, started in a folder of its own.
struct LoaderSession {
    explicit LoaderSession(sim::BootLoader::Family family = sim::BootLoader::Family::RZ) : device(loop, family)
    {
        loop.setWaitLimit(std::chrono::minutes(30));
        flasher.start();
    }

    void open() { w.button("Cmd(0)").userClick(); }

    // Writes a file of these bytes into the work folder and returns its name.
    static std::string firmwareFile(const platform::Bytes& bytes, const std::string& name = "firmware.vyq")
    {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return name;
    }
    // A file with the given total and `blocks` whole blocks of the family
    // (block n filled with the byte n), plus `extra` bytes.
    static platform::Bytes firmware(int total, loader::Family family, int blocks, int extra = 0)
    {
        const loader::FirmwareHeader h = loader::headerFor(total, 0x5A, 0xC3);
        platform::Bytes bytes{h.h0, h.h1, h.h2, h.h3};
        for (int n = 1; n <= blocks; ++n)
            bytes.insert(bytes.end(), static_cast<std::size_t>(loader::blockBytes(family)), static_cast<std::uint8_t>(n));
        bytes.insert(bytes.end(), static_cast<std::size_t>(extra), 0xEE);
        return bytes;
    }

    // 20 KB that are no firmware: a header that happens to announce 68
    // units, then bytes of no meaning (157 whole RZ blocks and 66 bytes).
    static platform::Bytes notFirmware()
    {
        platform::Bytes bytes = firmware(68, loader::Family::RZ, 0);
        std::uint32_t x = 12345;
        while (bytes.size() < 20480) {
            x = x * 1103515245u + 12345u;
            bytes.push_back(static_cast<std::uint8_t>(x >> 16));
        }
        return bytes;
    }

    // Chooses the file in the upload button's dialog; returns when the upload has ended.
    void upload(const std::string& path)
    {
        host.files.push_back(path);
        w.uploadButton().userClick();
    }

    WorkFolder folder;
    platform::VirtualEventLoop loop;
    sim::BootLoader device;
    sim::SimulatedPort port{loop, device};
    platform::ScriptedHost host;
    loader::Flasher flasher{{loop, port, host}};
    loader::LoaderWindow& w = flasher.window();
};

}  // namespace support
