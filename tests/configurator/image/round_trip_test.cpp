/*
 * Drives whole writes and reads through a PanelSession, which links the editor window to a panel
 * over a port on a virtual event loop. The write and read helpers click the send or receive
 * button, then run the loop until Label_ok shows the matching success caption. Tests then compare
 * window settings, the panel's stored image and write counters, or the timestamped port traffic.
 * Failures come from the session's panel, which can be set to send a bad dump checksum, or from
 * swapping the transfer's line for one that corrupts the checksum byte.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "configurator/image/write_transfer.h"
#include "image/image_fixture.h"
#include "support/panel_session.h"

namespace round_trip_test {

using support::PanelSession;
using namespace std::chrono_literals;

// Command_flat is clicked first, then the same two web server fields as factoryWebServer in the
// encoder test are set, so the written image must equal factory_image.hex.
void toFactory(PanelSession& s)
{
    s.w.button("Command_flat").userClick();
    s.w.text("Text_apn_sim1").setText("internet");
    s.w.text("Text_ip").setText("192.0.2.10");
}

// Only the caption "S    OK" counts as success; the result is whatever runUntil returns, which the
// tests assert.
bool write(PanelSession& s)
{
    s.w.button("Command_send").userClick();
    return s.runUntil([&] { return s.w.label("Label_ok").caption() == "S    OK"; });
}

bool read(PanelSession& s)
{
    s.w.button("Command_receiv").userClick();
    return s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    OK"; });
}

TEST(RoundTrip, FactoryConfigurationWrittenAndReadBack)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    toFactory(s);
    auto before = s.settings();

    ASSERT_TRUE(write(s));
    // One click must store exactly one write on the panel.
    EXPECT_EQ(s.panel.writesStored(), 1);
    image::Image expected = image_test::readImageFixture("factory_image.hex");
    EXPECT_TRUE(s.panel.image == expected);

    ASSERT_TRUE(read(s));
    auto after = s.settings();
    // Temperatures come back as plain numbers.
    before["Form1.Text_Tmax.Text"] = "80";
    before["Form1.Text_DS_Tmin.Text"] = "5";
    before["Form1.Text_DS_Tmax.Text"] = "50";
    for (const auto& [key, value] : before)
        EXPECT_EQ(after[key], value) << key;
    // Reading also copies the panel's serial number into Label_ID.
    EXPECT_EQ(s.w.label("Label_ID").caption(), s.panel.serialNumber);
}

TEST(RoundTrip, EditedWindowReachesThePanelAndComesBack)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.w.text("phone(2)").setText("+380501112233");
    s.w.text("Text_z(1)").setText("AB");
    s.w.text("Text_lev_12v").setText("105");
    s.w.text("Text_lev_low_batt").setText("100");
    s.w.list("Check_zero8").setListIndex(0);
    s.w.list("Combo_out2").setListIndex(7);
    s.w.grid("MSFlexGrid_inputs_to_out").setMarked(2, 0, true);
    s.w.grid("MSFlexGrid_z_o").setMarked(1, 5, true);  // input 6: not offered, dropped on reading
    // Settings are sampled after the edits but before the write, so the changes the write and the
    // read make are patched in below.
    auto before = s.settings();
    ASSERT_TRUE(write(s));
    EXPECT_EQ(s.w.text("Text_z(1)").text(), "ABxx");
    // 105 is stored as 95, the same byte the encoder's key offset table expects at 262.
    EXPECT_EQ(s.panel.image[262], 95);

    ASSERT_TRUE(read(s));
    auto after = s.settings();
    before["Form1.Text_z(1).Text"] = "ABxx";
    // The threshold comes back one lower, 105 read as 104.
    before["Form1.Text_lev_12v.Text"] = "104";
    // Clearing bits 0x70 of row 1 removes the marks the read drops, the column 5 mark among them.
    before["Form1.MSFlexGrid_z_o.Row = 1"] = std::to_string(std::stoi(before["Form1.MSFlexGrid_z_o.Row = 1"]) & ~0x70);
    for (const char* key : {"Form1.phone(2).Text", "Form1.Text_z(1).Text", "Form1.Text_lev_12v.Text",
                            "Form1.Text_lev_low_batt.Text", "Form1.Check_zero8.ListIndex", "Form1.Combo_out2.ListIndex",
                            "Form1.MSFlexGrid_inputs_to_out.Row = 2", "Form1.MSFlexGrid_z_o.Row = 1"})
        EXPECT_EQ(after[key], before[key]) << key;
}

TEST(RoundTrip, DumpWithBadChecksumChangesNothing)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.panel.badDumpChecksum = true;
    s.w.text("Text_ip").setText("10.1.1.1");
    // The read request empties the fields the read fills; from then on
    // nothing may move.
    s.w.button("Command_receiv").userClick();
    // Sampled after the click, once the request has emptied its fields, so the comparison covers
    // only what happens after the bad dump.
    auto before = s.settings();
    ASSERT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    :- ("; }));
    EXPECT_EQ(s.settings(), before);
    EXPECT_EQ(s.w.text("Text_ip").text(), "10.1.1.1");
}

TEST(RoundTrip, RefusedWriteShowsTheRefusal)
{
    // The transfer's send is replaced below, so the write goes out through the spoiling line while
    // the rest of the session runs as usual.
    support::ImageStandIn transfer;
    PanelSession s(transfer);
    s.linkUpAndUnlocked();
    // A line that spoils the checksum byte, so that the panel refuses.
    configurator::image::Line spoiling{
        [&](const std::string& b) {
            // Paced bytes go out one at a time, each after the port's output buffer drains.
            for (char c : b) {
                s.loop.waitUntil([&] { return s.port.outBufferCount() == 0; });
                s.port.write({static_cast<std::uint8_t>(c)});
            }
        },
        [&](const std::string& b) {
            s.loop.waitUntil([&] { return s.port.outBufferCount() == 0; });
            platform::Bytes bytes = platform::bytesOf(b);
            // Blocks are 64 bytes and the command is paced, so the only one-byte whole write is
            // the checksum; adding one to it makes the panel refuse.
            if (bytes.size() == 1)
                ++bytes[0];
            s.port.write(bytes);
        },
        [&](int ms) {
            // The pause is a loop timer: callLater sets done after ms, and waitUntil runs the loop
            // until then, so other events keep running.
            bool done = false;
            s.loop.callLater(ms, [&] { done = true; });
            s.loop.waitUntil([&] { return done; });
        },
        {}};
    transfer.send = [&] { configurator::image::send_all_parameters(s.w, spoiling); };
    image::Image stored = s.panel.image;
    s.w.button("Command_send").userClick();
    ASSERT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "S    :- ("; }));
    EXPECT_EQ(s.panel.writesRefused(), 1);
    // A refused write leaves the stored image as it was, and the send button is enabled again for
    // another try.
    EXPECT_TRUE(s.panel.image == stored);
    EXPECT_TRUE(s.w.button("Command_send").enabled());
}

TEST(RoundTrip, RefusedValueSendsNoWriteToThePanel)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.w.text("Text_port").setText(std::string(300, '8'));
    // Only commands heard after this point count, so traffic from linking up cannot hide or fake a
    // write.
    std::size_t heard = s.panel.heard().size();
    s.w.button("Command_send").userClick();
    ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }));
    EXPECT_NE(s.host.messages[0].text.find("Form1.Text_port.Text"), std::string::npos);
    // Ten virtual seconds give any delayed or retried write time to show up.
    s.loop.runFor(10000);
    for (std::size_t i = heard; i < s.panel.heard().size(); ++i)
        EXPECT_NE(s.panel.heard()[i].command, "write");
    EXPECT_EQ(s.host.messages.size(), 1u);  // the write is not retried
    EXPECT_TRUE(s.w.button("Command_send").enabled());
}

// A full read and a full write take what the protocol needs: the write its
// sixteen pauses plus the line time, the read at most two poll cycles plus
// the line time.
TEST(RoundTrip, ReadAndWriteDurationsInVirtualTime)
{
    for (int baud : {9600, 115200}) {
        PanelSession s(baud);
        s.linkUpAndUnlocked();
        // Ten bit times per byte (start bit, eight data bits, stop bit) give about 1.04 ms at 9600
        // baud and 0.087 ms at 115200.
        const double byteMs = 10000.0 / baud;

        auto clickAt = s.loop.now();
        ASSERT_TRUE(write(s));
        auto ackAt = s.loop.now();
        // From the write command's first byte to the checksum byte: six
        // paced bytes, sixteen blocks, then the checksum.
        const auto& writes = s.port.writes();
        std::size_t i = 0;
        // Skips traffic from before the click and multi-byte writes, landing on the first paced
        // byte of the write command.
        while (i < writes.size() && (writes[i].at < clickAt || writes[i].bytes.size() != 1))
            ++i;
        ASSERT_LT(i + 22, writes.size());
        // Six paced bytes put the first 64-byte block at i + 6, the sixteenth block at i + 21, and
        // the one-byte checksum at i + 22.
        EXPECT_EQ(writes[i + 6].bytes.size(), 64u);
        EXPECT_EQ(writes[i + 22].bytes.size(), 1u);
        auto first = writes[i].at, last = writes[i + 22].at;
        double transferMs = double((last - first).count());
        EXPECT_GE(transferMs, 16 * 500);
        // Upper bound: the pauses, plus 1030 bytes at line speed (6 command bytes and 16 × 64
        // image bytes), plus 20 ms of slack. At 9600 baud that is about 8000 + 1073 + 20 = 9093
        // ms.
        EXPECT_LE(transferMs, 16 * 500 + (6 + 1024) * byteMs + 20);

        auto readClick = s.loop.now();
        ASSERT_TRUE(read(s));
        double readMs = double((s.loop.now() - readClick).count());
        // The read may wait up to two 2000 ms poll cycles before its bytes cross the line, plus 50
        // ms of slack.
        EXPECT_LE(readMs, 2 * 2000 + (6 + 1069) * byteMs + 50);

        std::printf("[ timing ] %6d baud: write transfer %.0f ms (click to acknowledgement %lld ms), "
                    "read %.0f ms (click to applied)\n",
                    baud, transferMs, static_cast<long long>((ackAt - clickAt).count()), readMs);
    }
}

}  // namespace round_trip_test
