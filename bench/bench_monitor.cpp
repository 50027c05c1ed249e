// Figures of the panel's monitor record: how long a status frame takes to
// be recorded (the part of the 100 ms from arrival to screen that the
// record takes), the share of a core it costs at a frame every 2 s, and
// the memory 24 hours of frames take, for a quiet panel and for one whose
// values change in every frame.
#include <chrono>
#include <cstdio>
#include <ctime>

#include "configurator/monitor/panel_record.h"

namespace {

using configurator::monitor::Millis;
using configurator::monitor::PanelRecord;

constexpr int FrameEveryMs = 2000;
constexpr int DayFrames = 24 * 3600 * 1000 / FrameEveryMs;

configurator::editor::StatusSeen frameAt(int i, bool busy)
{
    configurator::editor::StatusSeen f;
    f.at = {2026, 12, 14, 8, 0, 0};
    f.loopTime = Millis(std::int64_t(i) * FrameEveryMs);
    if (busy) {
        f.fields.inputs = std::uint8_t(i);
        f.fields.temperature = std::uint8_t(i % 2 ? 0x80 : i % 60);
        f.fields.input6Level = std::uint8_t(i % 251);
        f.fields.input8Level = std::uint8_t(100 + i % 37);
        f.fields.outputs = std::uint8_t(i % 8);
        f.fields.guardByte = std::uint8_t(i % 16 & 0x08);
    } else {
        f.fields.temperature = std::uint8_t(20 + i / 1800);  // a degree an hour
        f.fields.inputs = std::uint8_t((i / 300) % 2);       // input 1 every ten minutes
        f.fields.input8Level = 120;
    }
    return f;
}

double cpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

void day(const char* name, bool busy)
{
    PanelRecord record;
    int listened = 0;
    auto sub = record.frameTaken.subscribe([&] { ++listened; });
    double worstMs = 0;
    const double cpuStart = cpuSeconds();
    for (int i = 0; i < DayFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        record.take(frameAt(i, busy));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (ms > worstMs)
            worstMs = ms;
    }
    const double cpu = cpuSeconds() - cpuStart;
    const double perFrameMs = cpu * 1000 / DayFrames;
    std::printf("%-6s 24 h = %d frames: %zu points kept, %zu events, memory %.2f MB (limit 20 MB)\n", name, DayFrames,
                record.history().size(), record.events().size(), record.bytesHeld() / 1048576.0);
    std::printf("%-6s frame recorded in %.4f ms on average, %.3f ms at worst (limit 100 ms to screen)\n", name,
                perFrameMs, worstMs);
    std::printf("%-6s CPU at a frame every 2 s: %.5f %% of a core (limit 2 %%)\n", name, perFrameMs / FrameEveryMs * 100);
    const auto csvStart = std::chrono::steady_clock::now();
    const std::size_t csv = record.eventsCsv().size();
    std::printf("%-6s events as CSV: %.2f MB in %.1f ms\n", name, csv / 1048576.0,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - csvStart).count());
    (void)listened;
}

}  // namespace

int main()
{
    day("quiet", false);
    day("busy", true);
    return 0;
}
