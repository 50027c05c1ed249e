#include "configurator/doctor/line_probe.h"

#include <memory>

#include "image/received_dump.h"
#include "image/setting_decoder.h"
#include "link/commands.h"
#include "link/panel_protocol.h"
#include "link/port_buttons.h"
#include "platform/error.h"

namespace configurator::doctor {
namespace {

constexpr std::size_t HeardKept = 48;
// The letters a status frame begins with.
const std::string StatusStart{'L', 'I', 0x07, 'E'};

class Listener {
public:
    Listener(platform::EventLoop& loop, platform::SerialPort& port) : loop_(loop), port_(port)
    {
        saved_ = port_.onEvent;
        port_.onEvent = [this](platform::PortEvent event) {
            if (event == platform::PortEvent::Gone)
                gone = true;
            if (event != platform::PortEvent::Receive)
                return;
            const platform::Bytes bytes = port_.readAll();
            protocol.receive(bytes);
            all.append(bytes.begin(), bytes.end());
            sinceAsked.append(bytes.begin(), bytes.end());
        };
    }
    ~Listener()
    {
        port_.close();
        port_.onEvent = saved_;
    }

    // Keeps the loop running until the condition holds, the device goes
    // or the time is up; whether the condition holds.
    bool waitFor(const std::function<bool()>& condition, int ms)
    {
        auto late = std::make_shared<bool>(false);
        loop_.callLater(ms, [late] { *late = true; });
        loop_.waitUntil([&] { return condition() || gone || *late; });
        return condition();
    }

    // Takes the events of what arrived: a status frame names the firmware,
    // a dump the serial number.
    void look()
    {
        protocol.beginPass();
        while (auto event = protocol.next()) {
            if (auto* status = std::get_if<devlink::panel_event::Status>(&*event)) {
                statusSeen = true;
                if (status->version)
                    version = *status->version;
            } else if (auto* dump = std::get_if<devlink::panel_event::Dump>(&*event)) {
                try {
                    serial = image::deviceInfo(image::ReceivedDump(dump->bytes)).serial;
                } catch (const platform::Error&) {
                }
                dumpSeen = true;
            }
        }
    }

    // The boot loader announces its family over and over; the same letters
    // in a panel's status frame name its firmware ("RZ4.5"), so once is
    // enough only when no status frame has begun.
    std::string bootLoaderFamily(int times = 2) const
    {
        if (all.find(StatusStart) != std::string::npos)
            return {};
        for (const char* family : {"RZ", "RJ"}) {
            int seen = 0;
            for (auto at = all.find(family); at != std::string::npos; at = all.find(family, at + 2))
                ++seen;
            if (seen >= times)
                return family;
        }
        return {};
    }

    bool modemAnswered() const
    {
        return sinceAsked.find("OK") != std::string::npos || sinceAsked.find("ERROR") != std::string::npos;
    }

    void send(const std::string& bytes) { port_.write(platform::bytesOf(bytes)); }

    devlink::PanelProtocol protocol;
    std::string all, sinceAsked;
    bool gone = false, statusSeen = false, dumpSeen = false;
    std::string version, serial;

private:
    platform::EventLoop& loop_;
    platform::SerialPort& port_;
    std::function<void(platform::PortEvent)> saved_;
};

}  // namespace

LineAnswer probeLine(platform::EventLoop& loop, platform::SerialPort& port, const std::string& path,
                     const ProbeTimes& times)
{
    LineAnswer answer;
    Listener line(loop, port);
    try {
        port.close();
        port.setDevicePath(path);
        port.setHandshaking(0);
        port.setSettings(devlink::CableSettings);
        port.open();
    } catch (const platform::Error& e) {
        answer.kind = LineAnswer::Kind::OpenFailed;
        answer.error = e.description();
        return answer;
    }

    // A panel speaks by itself; so does a boot loader waiting for firmware.
    line.waitFor([&] { line.look(); return line.statusSeen || !line.bootLoaderFamily().empty(); }, times.listenMs);
    if (!line.statusSeen && line.bootLoaderFamily().empty() && !line.gone) {
        line.sinceAsked.clear();
        line.send("AT\r");
        line.waitFor([&] { line.look(); return line.statusSeen || line.modemAnswered(); }, times.modemMs);
    }

    if (line.statusSeen) {
        answer.kind = LineAnswer::Kind::Panel;
        answer.version = line.version;
        // The serial number comes with the configuration, asked for right
        // after a status frame as the configurator asks.
        line.send(devlink::readCommand());
        line.waitFor([&] { line.look(); return line.dumpSeen; }, times.readMs);
        answer.serial = line.serial;
    } else if (std::string family = line.bootLoaderFamily(1); !family.empty()) {
        answer.kind = LineAnswer::Kind::BootLoader;
        answer.family = family;
    } else if (line.modemAnswered()) {
        answer.kind = LineAnswer::Kind::Modem;
        answer.heard = line.sinceAsked.substr(0, HeardKept);
    } else if (line.gone) {
        answer.kind = LineAnswer::Kind::Gone;
    } else if (!line.all.empty()) {
        answer.kind = LineAnswer::Kind::Garbage;
        answer.heard = line.all.substr(0, HeardKept);
    }
    return answer;
}

}  // namespace configurator::doctor
