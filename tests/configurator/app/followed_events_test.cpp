#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "configurator/app/safety_net.h"
#include "configurator/app/write_check.h"
#include "configurator/editor/events.h"
#include "configurator/editor/form1_controls.h"
#include "configurator/image/encoder.h"
#include "configurator/link/session.h"
#include "image/image_fixture.h"
#include "support/editor_window.h"

namespace followed_events_test {

using configurator::editor::ReadApplied;
using configurator::editor::ReadCause;
using configurator::editor::ReadResult;

// The safety net and the write check on a started window, following
// events of their own that the test tells by hand.
struct Followers {
    explicit Followers(bool writeCheckFirst)
    {
        if (writeCheckFirst) {
            check.emplace(e.w, session, events);
            net.emplace(e.w, events, configurator::app::BackupFolder(e.folder.backupFolder()));
        } else {
            net.emplace(e.w, events, configurator::app::BackupFolder(e.folder.backupFolder()));
            check.emplace(e.w, session, events);
        }
        net->settle();
    }

    // A read as the poll cycle tells it: an applied one carries what the
    // panel holds and its serial number.
    void read(ReadResult result, ReadCause cause = ReadCause::Automatic)
    {
        ReadApplied read{result, cause};
        if (result == ReadResult::Applied) {
            read.configuration = panelHolds;
            read.facts.serial = panelSerial;
        }
        events.readApplied.notify(read);
    }
    image::Image panelHolds{};
    std::string panelSerial = "Q0012345";

    support::EditorWindow e;
    configurator::link::Session session;
    configurator::editor::Events events;
    std::optional<configurator::app::SafetyNet> net;
    std::optional<configurator::app::WriteCheck> check;
};

// What a user would see of one write: its read-back asked for, the
// settings counted as sent, the window's answer and messages, the backup.
struct WriteSeen {
    bool readBackAsked;
    bool unsentAfterAnswer;
    std::string status;
    std::vector<std::string> messages;
    configurator::app::SafetyNet::Backup::Result backup;
    bool operator==(const WriteSeen&) const = default;
};

WriteSeen writeAndReadBack(bool writeCheckFirst)
{
    Followers f(writeCheckFirst);
    configurator::editor::MainWindow& w = f.e.w;
    f.read(ReadResult::Applied);
    w.text("Text_topic").setText("ОФИС");
    f.events.writeSent.notify(true);
    configurator::editor::WriteAnswer answer{true};
    f.events.writeAnswered.notify(answer);
    WriteSeen seen{answer.readBack, f.net->hasUnsentSettings(), {}, {}, {}};

    image_test::DumpBuilder dump;
    dump.image = configurator::image::imageForWrite(w);
    f.panelHolds = dump.image;
    f.read(ReadResult::Applied, ReadCause::ReadBack);
    f.e.loop.runFor(0);
    seen.status = w.label("Label_ok").caption();
    for (const auto& m : f.e.host.messages)
        seen.messages.push_back(m.text);
    seen.backup = f.net->backupBeforeWrite().result;
    return seen;
}

TEST(FollowedEvents, TheSafetyNetAndTheWriteCheckActTheSameWhicheverSubscribedFirst)
{
    const WriteSeen netFirst = writeAndReadBack(false);
    EXPECT_TRUE(netFirst.readBackAsked);
    EXPECT_FALSE(netFirst.unsentAfterAnswer);
    EXPECT_EQ(netFirst.status, "S    OK");
    ASSERT_EQ(netFirst.messages.size(), 1u);
    EXPECT_NE(netFirst.messages[0].find("Записано и проверено"), std::string::npos) << netFirst.messages[0];
    EXPECT_EQ(netFirst.backup, configurator::app::SafetyNet::Backup::Result::Saved);

    EXPECT_EQ(writeAndReadBack(true), netFirst);
}

// The safety net goes by how the read went, whatever the caption shows.
TEST(FollowedEvents, TheSafetyNetKeepsOnlyAReadThatWasApplied)
{
    const struct {
        const char* name;
        ReadResult result;
        const char* caption;
        configurator::app::SafetyNet::Backup::Result backup;
    } cases[] = {
        {"applied", ReadResult::Applied, "", configurator::app::SafetyNet::Backup::Result::Saved},
        {"checksum failed", ReadResult::ChecksumFailed, "L    OK", configurator::app::SafetyNet::Backup::Result::NothingRead},
        {"a value refused", ReadResult::Failed, "L    OK", configurator::app::SafetyNet::Backup::Result::NothingRead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Followers f(false);
        f.e.w[form1::Label_ok].setCaption(c.caption);
        f.read(c.result);
        EXPECT_EQ(f.net->backupBeforeWrite().result, c.backup);
    }
}

// The backup is named by the serial number the read brought, whatever the
// window's label shows by the time of the write.
TEST(FollowedEvents, TheBackupIsNamedByTheReadsSerialNotByTheLabel)
{
    Followers f(false);
    f.read(ReadResult::Applied);
    f.e.w[form1::Label_ID].setCaption("typed over");
    const configurator::app::SafetyNet::Backup b = f.net->backupBeforeWrite();
    ASSERT_EQ(b.result, configurator::app::SafetyNet::Backup::Result::Saved);
    EXPECT_EQ(b.file.filename().string().rfind("Q0012345-", 0), 0u) << b.file;
}

// Only the read asked for after the write is its read-back, and only once.
TEST(FollowedEvents, TheWriteCheckJudgesOnlyTheReadBackItAskedFor)
{
    const struct {
        const char* name;
        bool accepted;
        ReadCause cause;
        int reads;
        std::size_t messages;
    } cases[] = {
        {"its read-back", true, ReadCause::ReadBack, 1, 1},
        {"a second dump of the same read", true, ReadCause::ReadBack, 2, 1},
        {"the user's read", true, ReadCause::User, 1, 0},
        {"after a refused write", false, ReadCause::ReadBack, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Followers f(false);
        f.events.writeSent.notify(true);
        configurator::editor::WriteAnswer answer{c.accepted};
        f.events.writeAnswered.notify(answer);
        EXPECT_EQ(answer.readBack, c.accepted);
        image_test::DumpBuilder dump;
        dump.image = configurator::image::imageForWrite(f.e.w);
        f.panelHolds = dump.image;
        for (int i = 0; i < c.reads; ++i)
            f.read(ReadResult::Applied, c.cause);
        f.e.loop.runFor(0);
        EXPECT_EQ(f.e.host.messages.size(), c.messages);
    }
}

TEST(FollowedEvents, AWriteThatStoppedHalfWayIsNotReadBack)
{
    Followers f(false);
    f.events.writeSent.notify(false);
    configurator::editor::WriteAnswer answer{true};
    f.events.writeAnswered.notify(answer);
    EXPECT_FALSE(answer.readBack);
}

}  // namespace followed_events_test
