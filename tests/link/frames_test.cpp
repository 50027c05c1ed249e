/*
 * Tests the frame finders that scan a ReceivedBytes buffer. Each finder reports what it found
 * together with the position at which the buffer may be cut. Calling keepFrom with that position
 * drops the frame and everything before it, and keeps whatever follows for the next search.
 * Further tests cover the dump progress percentage, rebuilding an oversized dump, the cap on the
 * buffer's length and the text shown for the temperature byte.
 */
#include <gtest/gtest.h>

#include "link/frames.h"
#include "link/panel_frames.h"
#include "platform/error.h"

namespace frames_test {

using devlink::ReceivedBytes;
using platform::Bytes;
using namespace panel_frames;

ReceivedBytes received(const Bytes& bytes)
{
    ReceivedBytes r;
    r.append(bytes);
    return r;
}
std::string str(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The clock frame is six characters of prefix plus a 17-character time, 23 bytes in all. It is
// only taken once a further byte has arrived, and the cut leaves exactly that further byte.
TEST(ClockFrame, IsTakenOnlyOnceAByteFollowsItAndCutsAfterIt)
{
    ReceivedBytes r = received(concat({{0x00}, clockFrame()}));
    ASSERT_EQ(r.size(), 1u + 23u);
    EXPECT_FALSE(devlink::findClockFrame(r));

    r.append(Bytes{0x34});
    auto clock = devlink::findClockFrame(r);
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->time, "10/12/09,14:05:33");
    r.keepFrom(clock->keepFrom);
    EXPECT_EQ(r.bytes(), "\x34");
}

// Noise in the time field still yields a found frame, marked unreadable, with the cut after the
// same 23 bytes. The damaged frame is therefore dropped from the buffer instead of blocking it.
TEST(ClockFrame, NoiseWhereTheTimeBelongsIsFoundToBeCutButNotReadable)
{
    ReceivedBytes r = received(concat({clockFrame("1x/12/09,14:05:33"), {0x00}}));
    auto clock = devlink::findClockFrame(r);
    ASSERT_TRUE(clock);
    EXPECT_FALSE(clock->readable);
    EXPECT_EQ(clock->keepFrom, 23u);
}

// The buffer is padded so that `bytes` counts from the first byte of the 4C 4F 08 02 marker; the
// two bytes before it are skipped. From 1069 bytes, the full frame, the percentage stays at 100. A
// buffer without this marker, such as a bare status start, gives no progress at all.
TEST(DumpProgress, CountsTheBytesAfterTheStartMarker)
{
    struct Case {
        std::size_t bytes;  // from the marker's first one to the end
        int percent;
    } cases[] = {{4, 5}, {33, 5}, {34, 3}, {535, 50}, {1063, 99}, {1069, 100}, {2100, 100}};
    for (const Case& c : cases) {
        Bytes b{0xAA, 0xBB, 0x4C, 0x4F, 0x08, 0x02};
        b.resize(2 + c.bytes, 0x00);
        EXPECT_EQ(devlink::dumpProgress(received(b)).value_or(-1), c.percent) << c.bytes;
    }
    EXPECT_FALSE(devlink::dumpProgress(received(StatusStart)));
}

// The leading 4C 49 begins a status start marker but does not complete it, and the dump is still
// found after it. The dump's bytes run to the end of what has arrived, so they include the status
// frame behind it.
TEST(DumpFrame, RunsFromTheMarkerToTheEndOfWhatArrivedAndTheCutKeepsTheTail)
{
    const Bytes frame = dumpFrame();
    ASSERT_EQ(frame.size(), devlink::DumpFrameBytes);
    const Bytes status = statusFrame();
    ReceivedBytes r = received(concat({{0x4C, 0x49}, frame, status}));  // a stray status start before the dump

    auto dump = devlink::findDumpFrame(r);
    ASSERT_TRUE(dump);
    EXPECT_EQ(dump->bytes, str(concat({frame, status})));
    EXPECT_EQ(dump->bytes.substr(4, 2), std::string("\x00\x07", 2));  // image from byte 4

    // The cut keeps the dump's last six bytes, "AIL" and 01 02 03, in front of the status frame.
    // The status frame is still found and read after the cut.
    r.keepFrom(dump->keepFrom);
    EXPECT_EQ(r.bytes().substr(0, 6), "\x41\x49\x4C\x01\x02\x03");
    auto s = devlink::findStatusFrame(r);
    ASSERT_TRUE(s);
    EXPECT_EQ(devlink::readStatusFields(r, s->p).input8Level, 120);

    // One byte short of a whole dump frame, no dump is reported.
    EXPECT_FALSE(devlink::findDumpFrame(received(Bytes(frame.begin(), frame.end() - 1))));
}

// A dump of up to 2000 bytes comes back unchanged. A longer one keeps its four marker bytes and
// then takes every second byte from byte 4 on, so bytes 0, 1, 2 ... at positions 4, 5, 6 ...
// become 00 02 04.
TEST(DumpFrame, MoreThanTwoThousandBytesIsRebuiltFromEverySecondByte)
{
    auto bytes = [](std::size_t length) {
        std::string s = "\x4C\x4F\x08\x02";
        for (int i = 0; s.size() < length; ++i)
            s += static_cast<char>(i);
        return s;
    };
    EXPECT_EQ(devlink::dumpBytes(bytes(2000)), bytes(2000));

    std::string rebuilt = devlink::dumpBytes(bytes(2001));
    EXPECT_EQ(rebuilt.substr(0, 7), std::string("\x4C\x4F\x08\x02\x00\x02\x04", 7));  // bytes 4, 6, 8 ...
    // Bytes 4, 6, ... up to the third last (1998) make one each.
    EXPECT_EQ(rebuilt.size(), 4u + (1998 - 4) / 2 + 1);
}

// Each answer marker is found only by its own finder, and the cut keeps only the bytes after the
// marker.
TEST(WriteAnswers, AreCutAfterTheMarkerKeepingWhatFollows)
{
    for (const Bytes& marker : {Ack, Nak}) {
        bool ack = marker == Ack;
        ReceivedBytes r = received(concat({{0x00}, marker, {0x45, 0x4E}}));
        auto keep = ack ? devlink::findWriteAck(r) : devlink::findWriteNak(r);
        ASSERT_TRUE(keep);
        EXPECT_FALSE(ack ? devlink::findWriteNak(r) : devlink::findWriteAck(r));
        r.keepFrom(*keep);
        EXPECT_EQ(r.bytes(), "\x45\x4E");
    }
}

// The two leading FF bytes are skipped. The fields are read at their offsets after the version
// text, for example 0x81 for the inputs and 0xFB for the temperature. The cut keeps the 43 4C that
// follow the end marker.
TEST(StatusFrame, FieldsAreReadAtTheirBytesAndTheCutKeepsWhatFollows)
{
    ReceivedBytes r = received(concat({{0xFF, 0xFF}, statusFrame(), {0x43, 0x4C}}));
    auto s = devlink::findStatusFrame(r);
    ASSERT_TRUE(s);
    EXPECT_EQ(devlink::statusVersion(r, s->p).value_or("none"), "RZ4.5");
    auto f = devlink::readStatusFields(r, s->p);
    EXPECT_EQ(f.input6Level, 0x00);
    EXPECT_EQ(f.input8Level, 120);
    EXPECT_EQ(f.inputs, 0x81);
    EXPECT_EQ(f.temperature, 0xFB);
    EXPECT_EQ(f.outputs, 0x05);
    EXPECT_TRUE(f.guard());
    r.keepFrom(s->keepFrom());
    EXPECT_EQ(r.bytes(), "\x43\x4C");
}

// The version text has no length of its own, so it is only read once a byte after it shows where
// it ends.
TEST(StatusFrame, VersionIsReadOnlyWhenTheByteAfterItHasArrived)
{
    ReceivedBytes r = received(concat({StatusStart, ascii("RZ4.3")}));
    EXPECT_FALSE(devlink::statusVersion(r, 0));
    r.append(Bytes{0x00});
    EXPECT_EQ(devlink::statusVersion(r, 0).value_or("none"), "RZ4.3");
}

// An end marker that comes before the start marker does not make a frame.
TEST(StatusFrame, NeedsBothMarkersAndAShortFrameIsDamaged)
{
    EXPECT_FALSE(devlink::findStatusFrame(received(concat({StatusEnd, StatusStart, ascii("RZ4.5")}))));

    // An old firmware's frame: no version, fields, end marker, nothing after.
    ReceivedBytes r = received(concat({StatusStart, {0, 120, 0, 0x80, 0, 0}, StatusEnd}));
    auto s = devlink::findStatusFrame(r);
    ASSERT_TRUE(s);
    // A frame with both markers but too few bytes between them is still found, so it can be cut.
    // Reading its fields throws DamagedFrame.
    EXPECT_THROW(devlink::readStatusFields(r, s->p), devlink::DamagedFrame);
}

// Up to 3000 bytes are kept whole. Any more are trimmed to ReceivedBytes::Keep bytes by dropping
// the oldest, so the last byte received, 0x7E, is always still there.
TEST(ReceivedBytes, StaysShortWhateverArrives)
{
    struct Case {
        std::size_t arrived, kept;
    } cases[] = {{3000, 3000}, {3001, ReceivedBytes::Keep}, {9000, ReceivedBytes::Keep}};
    for (const Case& c : cases) {
        Bytes b(c.arrived, 0x00);
        b.back() = 0x7E;
        ReceivedBytes r = received(b);
        EXPECT_EQ(r.size(), c.kept) << c.arrived;
        EXPECT_EQ(r.bytes().back(), '\x7E') << "the newest bytes are kept";
    }
}

// 0xFB reads as 251 - 256 = -5 and 0x81 as -127. 0x80 gives empty text instead of -128.
TEST(Temperature, ByteIsTwosComplementWithEightyHexMeaningNoSensor)
{
    struct Case {
        std::uint8_t byte;
        const char* text;
    } cases[] = {{0xFB, "-5"}, {0x80, ""}, {0x17, "23"}, {0xFF, "-1"}, {0x00, "0"}, {0x7F, "127"}, {0x81, "-127"}};
    for (const Case& c : cases)
        EXPECT_EQ(devlink::temperatureText(c.byte), c.text) << int(c.byte);
}

}  // namespace frames_test
