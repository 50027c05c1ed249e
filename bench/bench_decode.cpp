// Reading a configuration dump into the whole main window: checksum,
// every setting with its control's reaction, the refresh of the derived
// grids and the diagram.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "configurator/editor/main_window.h"
#include "configurator/editor/procedures.h"
#include "configurator/editor/start_up.h"
#include "configurator/files/file_commands.h"
#include "configurator/editor/validation.h"
#include "configurator/image/decoder.h"
#include "configurator/image/encoder.h"
#include "image/image_map.h"
#include "image/received_dump.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "platform/scripted_host.h"
#include "platform/unconnected_port.h"
#include "platform/virtual_event_loop.h"
#include "sim/panel.h"

namespace {

// Sets up the main window as at program start. Its wires are made, then start_up runs with a
// temporary folder as the working directory, holding a four-byte logo.jpg for it to find.
struct Window {
    Window()
    {
        configurator::editor::wireGrids(w);
        configurator::editor::wireOutputModes(w);
        remembered = configurator::editor::wireValidationRules(w);
        configurator::editor::wireCheckBoxes(w);
        auto previous = std::filesystem::current_path();
        // The process id in the folder name keeps runs at the same time apart. The previous
        // working directory is restored and the folder removed once start_up returns.
        auto folder = std::filesystem::temp_directory_path() / ("bench_decode_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "logo.jpg", std::ios::binary) << "\xFF\xD8\xFF\xD9";
        std::filesystem::current_path(folder);
        configurator::files::NoCaptionFile ownTexts;
        configurator::editor::start_up(w, ownTexts);
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    platform::VirtualEventLoop loop;
    platform::UnconnectedPort port;
    platform::ScriptedHost host;
    platform::FixedClock clock;
    platform::FixedRegional regional{"."};
    configurator::editor::MainWindow w{configurator::editor::Services{loop, port, host, clock, regional}};
    // Holds the result of wireValidationRules for as long as the window lives.
    std::shared_ptr<configurator::editor::RememberedTexts> remembered;
};

// The dump the poll cycle hands to the decoder for a panel holding this image.
std::string dumpText(platform::EventLoop& loop, const image::Image& img)
{
    // A simulated panel on the same loop builds the dump, and its bytes are copied unchanged into
    // the text.
    sim::Panel panel(loop);
    panel.image = img;
    const platform::Bytes frame = panel.dumpFrame();
    return std::string(frame.begin(), frame.end());
}

// Two images that differ in every setting that can differ, so that every
// text changes and every check box reacts on each read.
std::pair<std::string, std::string> twoDumps(configurator::editor::MainWindow& w)
{
    // The factory image is encoded from the window just as start_up left it.
    configurator::image::prepareForWrite(w);
    image::Image factory = configurator::image::encode(w);

    for (int k = 0; k <= 9; ++k)
        w.text("phone(" + std::to_string(k) + ")").setText("+38050111220" + std::to_string(k));
    for (int i = 0; i <= 10; ++i)
        w.text("Text_z(" + std::to_string(i) + ")").setText("Qz" + std::to_string(i));
    for (int n = 1; n <= 8; ++n)
        w.text("Text_short" + std::to_string(n)).setText("ALARM " + std::to_string(n));
    for (const char* t : {"Text_topic", "Text_email", "Text_apn_sim1", "Text_ip", "Text_port"})
        w.text(t).setText("x1");
    w.text("Text_charge1").setText("1");
    w.text("Text_charge2").setText("*2#");
    w.text("Text_pin").setText("zz");
    for (int out = 1; out <= 3; ++out)
        w.list("Combo_out" + std::to_string(out)).setListIndex(14);
    configurator::image::prepareForWrite(w);
    image::Image other = configurator::image::encode(w);
    // Bit fields toggle their own bit (bit 3 gives 0x08), numbers, voltages and temperatures
    // toggle bit 0, and masks toggle the low four bits. Other kinds stay as the edited window
    // encoded them.
    for (const image::Field& f : image::imageMap()) {
        using K = image::FieldKind;
        switch (f.kind) {
        case K::CheckBit:
        case K::PowerUpBit:
        case K::ListBit:
        case K::CellBit:
        case K::FlagBit: other[f.offset] ^= static_cast<std::uint8_t>(1u << f.bit); break;
        case K::Number:
        case K::Voltage:
        case K::Temperature: other[f.offset] ^= 1; break;
        case K::Mask: other[f.offset] ^= 0x0F; break;
        default: break;
        }
    }
    return {dumpText(w.services.loop, factory), dumpText(w.services.loop, other)};
}

void BM_DecodeWholeWindow(benchmark::State& state)
{
    Window win;
    auto [first, second] = twoDumps(win.w);
    // Alternating means each decode meets a window that shows the other dump, so every control
    // changes each time. The first iteration decodes the second dump.
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        configurator::image::decode_image(win.w, ::image::ReceivedDump(flip ? second : first));
        // Reading the caption after each decode keeps the decode's effect in use.
        benchmark::DoNotOptimize(win.w.label("Label_ok").caption());
    }
    // The caption is compared literally once the timing ends. If it differs, the run is reported
    // as failed instead of giving figures.
    if (win.w.label("Label_ok").caption() != "L    OK")
        state.SkipWithError("the dump was not applied");
}
// Results are reported in milliseconds.
BENCHMARK(BM_DecodeWholeWindow)->Unit(benchmark::kMillisecond);

}  // namespace

// Provides main, which runs the registered benchmark.
BENCHMARK_MAIN();
