// The book of panels at the size of a large installer's: 10 000 panels with
// 50 entries each, every panel with a site and two kept configurations of
// its own owners' numbers.
//
//   bench_book [FOLDER]   (a folder under /tmp unless given; the book made
//                          there is kept and used again by the next run)
//
// Prints the time to make the book, the medians and worst times of
// searches of each kind (typed one character after another, as the window
// searches while the user types), and the time from the click on
// "Объекты…" to the window shown: the book opened, the model filled, the
// widgets made and shown (Qt's offscreen platform without a display).
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "book/book.h"
#include "configurator/app/change_marks.h"
#include "configurator/app/configurator.h"
#include "configurator/app/file_window.h"
#include "configurator/book/book_keeper.h"
#include "configurator/book/book_window.h"
#include "configurator/book/numbers_in_configuration.h"
#include "configurator/files/config_writer.h"
#include "platform/clock.h"
#include "platform/regional.h"
#include "platform/scripted_host.h"
#include "platform/unconnected_port.h"
#include "platform/virtual_event_loop.h"
#include "qt/window_view.h"

namespace {

// makeBook adds the panels 500 at a time, so these figures make 500 000 entries in 20 batches.
constexpr int Panels = 10000;
constexpr int EntriesEach = 50;

using Clock = std::chrono::steady_clock;
// Fractional milliseconds, so sub-millisecond searches still show in the figures.
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// For example, panel 4321 is Q1004321. Adding 1000000 gives every panel below 9 000 000 the same
// seven digits.
std::string serialOf(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "Q%07d", 1000000 + n);
    return text;
}

// Owner in three digits, panel in four: owner 2 of panel 4321 is +79160024321. Every n below 10
// 000 gives numbers of one length.
std::string numberOf(int n, int owner)
{
    char text[24];
    std::snprintf(text, sizeof text, "+7916%03d%04d", owner, n);
    return text;
}

// The factory configuration with the panel's owners' numbers.
std::string configurationOf(std::vector<configurator::files::ConfigEntry> entries, int n, int version)
{
    // entries is taken by value, so each call edits its own copy and the factory list stays as it
    // was.
    for (auto& [key, value] : entries) {
        for (int owner = 1; owner <= 3; ++owner)
            if (key == "Form1.phone(" + std::to_string(owner) + ").Text")
                value = numberOf(n, owner);
        // Version 0 and 1 give 60 and 61, so a panel's two configurations differ in this setting
        // as well.
        if (key == "Form1.Text_len_beep.Text")
            value = std::to_string(60 + version);
    }
    return configurator::files::encodeConfiguration(entries);
}

void makeBook(const std::filesystem::path& file, const std::vector<configurator::files::ConfigEntry>& factory)
{
    const auto t0 = Clock::now();
    // The book is made with a fixed time, so every run makes the same book.
    book::Book b(file, configurator::book::numbersInConfiguration, {2026, 12, 14, 9, 0, 0});
    const book::EntryKind kinds[] = {book::EntryKind::Read, book::EntryKind::Backup, book::EntryKind::Write,
                                     book::EntryKind::FileSave, book::EntryKind::Read};
    // One together call per batch of 500 panels. The progress line on standard error is rewritten
    // after each batch.
    for (int first = 0; first < Panels; first += 500) {
        b.together([&] {
            for (int n = first; n < first + 500; ++n) {
                // Both configurations are encoded once per panel and shared by its 50 entries.
                const std::string configurations[] = {configurationOf(factory, n, 0), configurationOf(factory, n, 1)};
                for (int i = 0; i < EntriesEach; ++i) {
                    book::Entry e;
                    e.serial = serialOf(n);
                    // i % 5 cycles through the five kinds, so Read makes two of every five
                    // entries.
                    e.kind = kinds[i % 5];
                    char at[32];
                    // For example, entry 49 of panel 4321 gives year 16+49/5=25, month 1+49%12=2,
                    // day 1+4321%28=10, hour 8+4321%10=9 and minute 4321%60=1, which is 2025-02-10
                    // 09:01:00.
                    std::snprintf(at, sizeof at, "20%02d-%02d-%02d %02d:%02d:00", 16 + i / 5, 1 + i % 12,
                                  1 + n % 28, 8 + n % 10, n % 60);
                    e.at = at;
                    e.user = "installer";
                    // Entries 0, 7, … 49 carry owner 9's number as the way's second part; the rest
                    // have an empty string there.
                    e.way = {"/dev/ttyUSB0", i % 7 == 0 ? numberOf(n, 9) : ""};
                    e.outcome = e.kind == book::EntryKind::Write ? book::Outcome::Verified : book::Outcome::None;
                    if (e.kind == book::EntryKind::Backup)
                        e.file = "/home/installer/.local/share/panelsetup/backups/" + serialOf(n) + "-" +
                                 std::to_string(i) + ".cfq";
                    // The configuration alternates every ten entries: 0–9 use version 0, 10–19
                    // version 1, and so on. The text passed with each entry runs from 5.10 to 5.14
                    // by i/10.
                    e.configuration = configurations[(i / 10) % 2];
                    b.add(e, "5." + std::to_string(10 + i / 10));
                }
            }
        });
        // Sites are set after their batch's entries. Every tenth panel gets the notes that the
        // notes search below looks for.
        for (int n = first; n < first + 500; ++n)
            b.setSite(serialOf(n), {"Объект " + std::to_string(n), "Улица " + std::to_string(n % 300) + ", дом " +
                                                                        std::to_string(n % 97),
                                    "Контакт " + std::to_string(n), "+7 495 " + std::to_string(1000000 + n),
                                    n % 10 == 0 ? "ключ у соседа" : ""});
        std::fprintf(stderr, "\r%d panels", first + 500);
    }
    std::fprintf(stderr, "\n");
    // The size is printed in units of 10^6 bytes.
    std::printf("made: %d panels x %d entries in %.1f s, %.0f MB\n", Panels, EntriesEach, msSince(t0) / 1000,
                std::filesystem::file_size(file) / 1e6);
}

// Times are in milliseconds. found is the count from the last search timed.
struct Figures {
    double median = 0, worst = 0;
    std::size_t found = 0;
};

// Each prefix of the text searched, as typed.
Figures typed(book::Book& b, const std::string& text)
{
    std::vector<double> times;
    Figures f;
    // Three rounds over the prefixes. The last prefix is never skipped, so found ends as the count
    // for the whole text.
    for (int round = 0; round < 3; ++round)
        for (std::size_t n = 1; n <= text.size(); ++n) {
            if ((static_cast<unsigned char>(text[n - 1]) & 0xC0) == 0x80 && n < text.size())
                continue;  // inside a letter of two bytes
            const auto t = Clock::now();
            f.found = b.search(text.substr(0, n), configurator::book::BookWindow::MostFound).size();
            times.push_back(msSince(t));
        }
    std::sort(times.begin(), times.end());
    // With an even number of times the upper of the two middle ones is taken.
    f.median = times[times.size() / 2];
    f.worst = times.back();
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    // This must be set before QApplication is made, which reads it.
    if (!std::getenv("DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : "/tmp/bench_book";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "book.sqlite";

    platform::VirtualEventLoop loop;
    platform::UnconnectedPort port;
    platform::ScriptedHost host;
    platform::FixedClock clock{{2026, 12, 14, 9, 0, 0}};
    platform::FixedRegional regional{"."};
    configurator::app::FileWindow factory(loop, clock, regional);
    const auto entries = configurator::files::configurationEntries(factory.window());

    // Only the file's existence decides. A book left by an earlier run is used as it is, even if
    // Panels or EntriesEach have changed since.
    if (!std::filesystem::exists(file))
        makeBook(file, entries);

    {
        // The block ends b's lifetime before the BookKeeper below opens the same file.
        book::Book b(file, configurator::book::numbersInConfiguration, clock.now());
        std::printf("search (%d panels, %d entries each; ms, median / worst of every prefix typed):\n", Panels,
                    EntriesEach);
        const struct {
            const char* what;
            std::string text;
        } searches[] = {
            {"serial number", serialOf(4321)},
            {"site name", "Объект 4321"},
            {"address", "Улица 77, дом 5"},
            {"notes", "ключ у соседа"},
            {"owner's number", "+7 916 002-4321"},
            {"nothing found", "Иванов Иван"},
        };
        for (const auto& s : searches) {
            const Figures f = typed(b, s.text);
            std::printf("  %-16s %-22s %6.1f / %6.1f  (%zu found)\n", s.what, s.text.c_str(), f.median, f.worst,
                        f.found);
        }
        // History is timed once, not per prefix.
        const auto t = Clock::now();
        const auto history = b.history(serialOf(4321));
        std::printf("  history of one panel (%zu entries): %.1f ms\n", history.size(), msSince(t));
    }

    // The click on "Объекты…": the book opened, the window's model and its widgets made and shown.
    configurator::app::Configurator configurator(configurator::editor::Services{loop, port, host, clock, regional},
                                                 folder / "backups");
    // start runs before the timer, so only the book and the window are counted.
    configurator.start();
    const auto t = Clock::now();
    configurator::book::BookKeeper keeper(configurator, file);
    configurator::book::BookWindow window(configurator.window(), keeper, configurator.changeMarks());
    window.open();
    // The model time ends with open. The widget time is the rest, up to the window shown and its
    // events processed.
    const double model = msSince(t);
    qt::WindowView view(window.window(), qt::WindowView::Made::WhenNeeded);
    // Hiding and showing again, then processing events, lets Qt make and show the widgets within
    // the timed span.
    window.window().hide();
    window.window().show();
    QApplication::processEvents();
    std::printf("window opens: %.1f ms (book and model %.1f ms, widgets %.1f ms), %zu panels listed\n", msSince(t),
                model, msSince(t) - model, window.found().size());
    return 0;
}
