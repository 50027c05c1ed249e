/*
 * Tests of the monitor window on a simulated panel session: a walk test that follows inputs into
 * alarm and back, switches an output and keeps its record, the refusal to act without a linked
 * panel, and saving the event list as CSV. The session's event loop is run until a condition
 * holds, within a time limit. The file each save writes comes from host.files, which the test
 * fills before each call.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "configurator/app/monitor_window.h"
#include "configurator/app/summary_window.h"
#include "configurator/files/files_fixture.h"
#include "support/panel_session.h"

namespace monitor_window_test {

using support::PanelSession;

// Keeps only the permission bits, so 0600 means owner read and write and nothing more.
unsigned modeOf(const std::filesystem::path& p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// The umask most systems give their users, for the length of a test.
struct UsualUmask {
    // Sets 022 and remembers the old mask, which the destructor restores for later tests. Under
    // 022 a new file or folder would get 0644 or 0755, so the 0600 and 0700 checked below come
    // from the code itself.
    UsualUmask() : previous(::umask(022)) {}
    ~UsualUmask() { ::umask(previous); }
    mode_t previous;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A walk test through the window's poll cycle and a simulated panel: the
// trips, an output switched with the status grid's outputs command and
// reported on, the record in the summary and beside the backups.
TEST(MonitorWindow, AWalkTestTicksWhatThePanelReportsAndKeepsItsRecord)
{
    UsualUmask umask;
    PanelSession s;
    s.linkUpAndUnlocked();
    configurator::app::MonitorWindow& m = s.app.monitorWindow();
    m.startWalkTest();
    ASSERT_TRUE(m.walkTest());
    const auto& inputs = m.walkTest()->inputs();
    ASSERT_FALSE(inputs.empty());
    const int first = inputs.front().number;

    // Inputs are numbered from 1 and bit 0 is input 1, so for input 3 this sets 0x04.
    s.panel.inputs = std::uint8_t(1 << (first - 1));
    ASSERT_TRUE(s.runUntil([&] { return m.walkTest()->inputs().front().firstAlarm.has_value(); }, 10000));
    s.panel.inputs = 0;
    // An input is ticked only after it has gone into alarm and back to normal, so the alarm must
    // be cleared first.
    ASSERT_TRUE(s.runUntil([&] { return m.walkTest()->inputs().front().ticked(); }, 10000));

    // Only commands heard from here on are counted, so switching output 2 must send exactly one
    // outputs command.
    const std::size_t heardBefore = s.panel.heard().size();
    m.switchOutput(2);
    // outputs() is indexed from 0: element 1 is output 2, and the panel's outputs byte then reads
    // 0x02.
    ASSERT_TRUE(s.runUntil([&] { return m.walkTest()->outputs()[1].reportedOn.has_value(); }, 10000));
    EXPECT_EQ(s.panel.outputs, 0x02);
    std::vector<std::string> sent;
    for (std::size_t i = heardBefore; i < s.panel.heard().size(); ++i)
        sent.push_back(s.panel.heard()[i].command);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "outputs"), 1);
    EXPECT_TRUE(m.walkTest()->outputs()[1].switchedAt.has_value());

    const summary::Document d = s.app.summaryWindow().current();
    ASSERT_FALSE(d.sections.empty());
    EXPECT_EQ(d.sections.back().title, "Проверка входов");
    EXPECT_TRUE(contains(d.sections.back().items[0].sentences[0], "Q0012345")) << d.sections.back().items[0].sentences[0];

    // The kept record goes into the backup folder, named after Q0012345 and the session time, with
    // mode 0600 inside a 0700 folder despite the umask set above.
    const auto kept = m.keepWalkTestRecord();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parent_path(), s.folder.backupFolder());
    EXPECT_TRUE(kept->filename().string().starts_with("Q0012345-2010-12-09-140533-walk-test")) << *kept;
    EXPECT_EQ(modeOf(*kept), 0600u);
    EXPECT_EQ(modeOf(s.folder.backupFolder()), 0700u);
    EXPECT_TRUE(contains(files_test::readBytes(*kept), "Проверка входов"));
    // Beside the backups, it is no configuration of theirs.
    for (const auto& c : configurator::app::BackupFolder(s.folder.backupFolder()).kept())
        EXPECT_NE(c.file, *kept);
}

TEST(MonitorWindow, WithoutAPanelAnOutputIsNotAskedForAndTheUserIsTold)
{
    PanelSession s;
    // With no linked panel the user gets one message, no SetOutputs request is left pending, and
    // there is no walk test record to keep.
    s.app.monitorWindow().switchOutput(1);
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_TRUE(contains(s.host.messages[0].text, "Прибор не на связи")) << s.host.messages[0].text;
    EXPECT_FALSE(s.session.panel.pending(devlink::Request::SetOutputs));
    EXPECT_FALSE(s.app.monitorWindow().keepWalkTestRecord().has_value());
}

TEST(MonitorWindow, TheEventsAreSavedAsCsvAndAFileThatCannotBeWrittenIsTold)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    configurator::app::MonitorWindow& m = s.app.monitorWindow();
    s.host.files.push_back("events.csv");
    // The first line after the header is the link-up event at the session's start time, quoted and
    // ending in CRLF.
    ASSERT_TRUE(m.saveEvents());
    EXPECT_TRUE(files_test::readBytes("events.csv").starts_with("time,event\r\n2010-12-09T14:05:33.000,\"связь есть\""));

    // A path in a missing folder makes saveEvents return false and show one message naming the
    // path.
    s.host.files.push_back("missing/events.csv");
    EXPECT_FALSE(m.saveEvents());
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_TRUE(contains(s.host.messages[0].text, "missing")) << s.host.messages[0].text;
}

}  // namespace monitor_window_test
