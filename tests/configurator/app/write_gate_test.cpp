#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "configurator/app/change_marks.h"
#include "configurator/app/safety_net.h"
#include "configurator/app/write_gate.h"
#include "configurator/app/write_preview.h"
#include "configurator/editor/events.h"
#include "configurator/editor/form1_controls.h"
#include "configurator/image/encoder.h"
#include "configurator/link/session.h"
#include "platform/error.h"
#include "support/editor_window.h"

namespace write_gate_test {

namespace fs = std::filesystem;
using configurator::app::BackupFolder;
using platform::MessageAnswer;

enum class Built { PreviewFirst, SafetyNetFirst };

// The write's preview and the safety net on a started window, built in
// the order given, behind one write gate; the test tells the events by hand.
struct GatedWindow {
    explicit GatedWindow(Built order)
    {
        auto buildPreview = [&] { preview.emplace(e.w, marks); };
        auto buildNet = [&] { net.emplace(e.w, events, BackupFolder(e.folder.backupFolder())); };
        if (order == Built::PreviewFirst) {
            buildPreview();
            buildNet();
        } else {
            buildNet();
            buildPreview();
        }
        gate.emplace(events, *preview, *net);
        net->settle();
    }

    // A read of the panel, applied to the window: there is something to back up.
    void read()
    {
        e.w[form1::Label_ID].setCaption("Q0012345");
        configurator::editor::ReadApplied read{configurator::editor::ReadResult::Applied,
                                               configurator::editor::ReadCause::Automatic};
        read.configuration = configurator::image::imageForWrite(e.w);
        read.facts.serial = "Q0012345";
        events.readApplied.notify(read);
    }

    support::EditorWindow e;
    configurator::link::Session session;
    configurator::editor::Events events;
    configurator::app::ChangeMarks marks{e.w, events, session};
    std::optional<configurator::app::WritePreview> preview;
    std::optional<configurator::app::SafetyNet> net;
    std::optional<configurator::app::WriteGate> gate;
};

// What the user saw of one press of the write button, and what came of it.
struct WriteSeen {
    std::vector<std::string> asked;  // "preview" or "no backup", in the order shown
    bool heldBack;
    std::size_t backups;
    bool operator==(const WriteSeen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WriteSeen& s)
{
    out << "asked";
    for (const std::string& a : s.asked)
        out << " " << a;
    return out << (s.heldBack ? ", held back, " : ", goes, ") << s.backups << " backups";
}

WriteSeen pressWrite(Built order, bool backupFails, const std::vector<MessageAnswer>& answers)
{
    GatedWindow g(order);
    if (backupFails)
        g.net->useFolder(BackupFolder(g.e.folder.backupFolder(), [](const std::string&, std::string_view) {
            throw platform::Error(platform::errc::DiskFull);
        }));
    g.read();
    g.e.w[form1::Text_len_beep].userEdit("90");
    g.e.host.answers.assign(answers.begin(), answers.end());

    configurator::editor::Go go;
    g.events.beforeWriteRequest.notify(go);

    WriteSeen seen{{}, go.heldBack, 0};
    for (const auto& m : g.e.host.messages)
        seen.asked.push_back(m.text.find("без копии") != std::string::npos ? "no backup" : "preview");
    std::error_code ec;
    for ([[maybe_unused]] const auto& file : fs::directory_iterator(g.e.folder.backupFolder(), ec))
        ++seen.backups;
    return seen;
}

// The preview asks first and the backup is made only for a write the user
// agreed to, whichever of the two was built first.
TEST(WriteGate, AsksThePreviewAndThenBacksUpWhicheverWasBuiltFirst)
{
    const struct {
        const char* name;
        bool backupFails;
        std::vector<MessageAnswer> answers;
        WriteSeen seen;
    } cases[] = {
        {"agreed and backed up", false, {MessageAnswer::Yes}, {{"preview"}, false, 1}},
        {"declined in the preview", false, {MessageAnswer::No}, {{"preview"}, true, 0}},
        {"declined, a failing backup is not tried", true, {MessageAnswer::No}, {{"preview"}, true, 0}},
        {"backup failed, held back", true, {MessageAnswer::Yes, MessageAnswer::No}, {{"preview", "no backup"}, true, 0}},
        {"backup failed, written without", true, {MessageAnswer::Yes, MessageAnswer::Yes},
         {{"preview", "no backup"}, false, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pressWrite(Built::PreviewFirst, c.backupFails, c.answers), c.seen);
        EXPECT_EQ(pressWrite(Built::SafetyNetFirst, c.backupFails, c.answers), c.seen);
    }
}

}  // namespace write_gate_test
