/*
 * Checks the firmware file arithmetic: the four header bytes h0 to h3 encode a total of units,
 * headerFor builds a header for a total, planUpload tells how many blocks an upload sends and what
 * is left over, fileFit judges whether a file's whole blocks agree with the header's total, and
 * packFirmware builds a file from a body. As the cases show, an RZ block is 130 bytes and one
 * unit, an RJ block is 1040 bytes and eight units, and no upload goes past 248 units. Bodies are
 * counted in 130-byte units for both families and padded with 0xFF to whole blocks.
 */
#include <gtest/gtest.h>

#include "loader/firmware_pack.h"
#include "loader/upload_plan.h"

namespace loader {
namespace firmware_test {

TEST(FirmwareHeader, TotalFollowsTheKeyAndTheHighByteWhenLowIsZero)
{
    // lo = (h2 + 0x3C + h0) mod 256, hi = (h3 + 0xA7 + h1) mod 256
    struct Case {
        FirmwareHeader header;
        int total;
    };
    // The total is lo when lo is not 0, otherwise 256 + hi, so it runs from 1 to 511; e.g. {00 00
    // C4 5E}: lo = 0xC4+0x3C = 0x100, so 0; hi = 0x5E+0xA7 = 0x105, so 5; total 261. With {00 00
    // C3 77}, lo = 0xFF gives 255 and hi is ignored.
    const Case cases[] = {
        {{0x00, 0x00, 0xC4, 0x5E}, 261},  // lo 0, hi 5
        {{0x10, 0x20, 0xB4, 0x39}, 256},  // lo 0, hi 0: both sums wrap
        {{0x00, 0x00, 0xC5, 0x00}, 1},
        {{0xFF, 0x01, 0xC6, 0x00}, 1},    // h2 + K1 + h0 wraps to 1
        {{0x00, 0x00, 0xC3, 0x77}, 255},  // hi does not count while lo is not 0
        {{0x00, 0x00, 0xC4, 0x58}, 511},  // lo 0, hi 0xFF
    };
    for (const Case& c : cases)
        EXPECT_EQ(totalUnits(c.header), c.total) << int(c.header.h2) << " " << int(c.header.h3);
}

TEST(FirmwareHeader, HeaderForGivesBackItsTotalWhateverTheFreeBytes)
{
    // Totals on both sides of 256 check both branches, and the free bytes must never change the
    // total; h0 always holds the first free byte as given.
    for (int total : {1, 20, 200, 248, 255, 256, 261, 511})
        for (int free : {0x00, 0x3C, 0x80, 0xFF}) {
            auto h = headerFor(total, static_cast<std::uint8_t>(free), static_cast<std::uint8_t>(255 - free));
            EXPECT_EQ(h.h0, free);
            EXPECT_EQ(totalUnits(h), total) << "free byte " << free;
        }
    // 0 and 512 lie outside the 1 to 511 range a header can hold.
    EXPECT_THROW(headerFor(0, 0, 0), std::invalid_argument);
    EXPECT_THROW(headerFor(512, 0, 0), std::invalid_argument);
}

TEST(FirmwareHeader, AFileShorterThanFourBytesHasNoHeader)
{
    // Fewer than four bytes gives no header; with five, the fourth byte is h3 and the rest is
    // body.
    EXPECT_FALSE(headerOf({}).has_value());
    EXPECT_FALSE(headerOf({1, 2, 3}).has_value());
    auto h = headerOf({1, 2, 3, 4, 5});
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->h3, 4);
}

TEST(UploadPlan, BlocksSentRestAndCompletion)
{
    struct Case {
        const char* what;
        Family family;
        int total;
        std::size_t fileBytes;
        int blocks, units;
        std::size_t rest;
        bool completes;
    };
    // Blocks are sent until the units reach the total, the file runs out or 248 units are sent;
    // rest is what stays unsent. E.g. RJ, total 20: three blocks give 24 units, passing 20, so it
    // completes. RZ total 261 with 300 blocks: 248 are sent and 52 blocks stay. A body of 131
    // bytes sends one block and leaves 1 byte.
    const Case cases[] = {
        {"rest shorter than a block stays", Family::RZ, 3, 4 + 130 * 3 + 7, 3, 3, 7, true},
        {"ends at the total though more follows", Family::RZ, 5, 4 + 130 * 10, 5, 5, 130 * 5, true},
        {"file ends before the total", Family::RZ, 200, 4 + 130 * 100, 100, 100, 0, false},
        {"RJ passes total 20 without meeting it", Family::RJ, 20, 4 + 1040 * 3, 3, 24, 0, true},
        {"RJ short of total 20", Family::RJ, 20, 4 + 1040 * 2 + 1039, 2, 16, 1039, false},
        {"the 248-unit end stops RZ", Family::RZ, 261, 4 + 130 * 300, 248, 248, 130 * 52, true},
        {"the 248-unit end stops RJ", Family::RJ, 300, 4 + 1040 * 40, 31, 248, 1040 * 9, true},
        {"empty body", Family::RZ, 1, 4, 0, 0, 0, false},
        {"odd last byte", Family::RZ, 1, 4 + 131, 1, 1, 1, true},
    };
    for (const Case& c : cases) {
        UploadPlan plan = planUpload(c.fileBytes, headerFor(c.total, 7, 9), c.family);
        EXPECT_EQ(plan.total, c.total) << c.what;
        EXPECT_EQ(plan.blocks, c.blocks) << c.what;
        EXPECT_EQ(plan.units, c.units) << c.what;
        EXPECT_EQ(plan.restBytes, c.rest) << c.what;
        EXPECT_EQ(plan.completes, c.completes) << c.what;
    }
}

TEST(UploadPlan, PercentIsAWholeNumberWithoutLeadingZeros)
{
    struct Case {
        int units, total;
        const char* text;
    };
    // Rounded to the nearest whole number: 1 of 3 gives 33, 2 of 3 gives 67, 8 of 261 gives 3; RJ
    // overshoot lets it pass 100, as 24 of 20 gives 120.
    const Case cases[] = {{50, 200, "25"}, {1, 3, "33"}, {2, 3, "67"}, {200, 200, "100"}, {8, 261, "3"}, {24, 20, "120"}};
    for (const Case& c : cases)
        EXPECT_EQ(percentText(c.units, c.total), c.text) << c.units << " of " << c.total;
}

// Names are case-sensitive: "rz" gives an empty optional.
TEST(FamilyNames, OnlyTheTwoFamiliesAreKnown)
{
    EXPECT_EQ(familyNamed("RZ"), Family::RZ);
    EXPECT_EQ(familyNamed("RJ"), Family::RJ);
    EXPECT_FALSE(familyNamed("rz").has_value());
    EXPECT_EQ(familyName(Family::RJ), "RJ");
}

TEST(FirmwarePack, HeaderCountsStartedUnitsAndBodyIsPaddedToWholeBlocks)
{
    struct Case {
        Family family;
        std::size_t body;
        int units;
        std::size_t fileBytes;
    };
    // RZ 131 bytes start two units and fill two blocks, 260 bytes; RJ 131 bytes are also two units
    // but one 1040-byte block; RJ 2600 bytes are 20 units padded to three blocks, 3120; 248*130 =
    // 32240 bytes fills 31 RJ blocks exactly.
    const Case cases[] = {
        {Family::RZ, 1, 1, 4 + 130},
        {Family::RZ, 130, 1, 4 + 130},
        {Family::RZ, 131, 2, 4 + 260},
        {Family::RJ, 131, 2, 4 + 1040},
        {Family::RJ, 2600, 20, 4 + 3120},
        {Family::RZ, 248 * 130, 248, 4 + 248 * 130},
        {Family::RJ, 248 * 130, 248, 4 + 248 * 130},
    };
    for (const Case& c : cases) {
        platform::Bytes body(c.body, 0x5A);
        platform::Bytes file = packFirmware(body, c.family, 0x12, 0x34);
        ASSERT_EQ(file.size(), c.fileBytes) << c.body;
        EXPECT_EQ(totalUnits(*headerOf(file)), c.units);
        EXPECT_TRUE(std::equal(body.begin(), body.end(), file.begin() + 4));
        // Every byte after the body, up to the last whole block, is 0xFF.
        EXPECT_TRUE(std::all_of(file.begin() + 4 + static_cast<long>(c.body), file.end(), [](auto b) { return b == 0xFF; }));
        EXPECT_TRUE(planUpload(file.size(), *headerOf(file), c.family).completes) << c.body;
        EXPECT_TRUE(fileFit(file.size(), *headerOf(file), c.family).agrees) << c.body;  // no question for our own
    }
}

TEST(FileFit, WholeBlocksAgainstTheHeadersTotal)
{
    struct Case {
        const char* what;
        Family family;
        int total;
        int wholeBlocks;
        int rest;  // bytes after the whole blocks
        bool agrees;
    };
    // fileUnits is whole blocks times units per block, and a shorter rest is ignored. It agrees
    // when it equals the total rounded up to whole blocks (RJ 20 gives 24), or, for a total above
    // 248, exactly 248 units; one block more or fewer never agrees, and no blocks never agree.
    const Case cases[] = {
        {"RZ exactly", Family::RZ, 68, 68, 0, true},
        {"RZ with a rest shorter than a block", Family::RZ, 68, 68, 129, true},
        {"RZ one block short", Family::RZ, 68, 67, 129, false},
        {"RZ one block more", Family::RZ, 68, 69, 0, false},
        {"no blocks at all", Family::RZ, 1, 0, 5, false},
        {"RJ rounds 20 up to 24", Family::RJ, 20, 3, 0, true},
        {"RJ a block short", Family::RJ, 20, 2, 1039, false},
        {"RJ a block more", Family::RJ, 20, 4, 0, false},
        {"total 261 held whole", Family::RZ, 261, 261, 0, true},
        {"total 261 held to the 248-unit end", Family::RZ, 261, 248, 0, true},
        {"total 261 held short of the end", Family::RZ, 261, 247, 0, false},
        {"total 261 with more blocks", Family::RZ, 261, 262, 0, false},
        {"total 248 exactly", Family::RZ, 248, 248, 0, true},
        {"total 248 with more blocks", Family::RZ, 248, 250, 0, false},
        {"RJ total 300 held to the end", Family::RJ, 300, 31, 0, true},
        {"RJ total 300 held whole", Family::RJ, 300, 38, 0, true},
        {"RJ total 300 short of the end", Family::RJ, 300, 30, 0, false},
    };
    for (const Case& c : cases) {
        // Four header bytes, then the whole blocks, then the rest.
        const std::size_t bytes = 4 + static_cast<std::size_t>(c.wholeBlocks * blockBytes(c.family) + c.rest);
        const FileFit fit = fileFit(bytes, headerFor(c.total, 0x77, 0x88), c.family);
        EXPECT_EQ(fit.agrees, c.agrees) << c.what;
        EXPECT_EQ(fit.fileUnits, c.wholeBlocks * unitsPerBlock(c.family)) << c.what;
        EXPECT_EQ(fit.total, c.total) << c.what;
    }
}

TEST(FirmwarePack, RefusesWhatAnUploadCouldNotCarryWholeWithOneLimitForBothFamilies)
{
    // The limit is 248 units of 130 bytes, 32240 bytes, the same for RZ and RJ.
    const std::string tooLarge = " байт, а память загрузчика устройства вмещает не больше 32240 байт (248 единиц по "
                                 "130 байт).";
    struct Case {
        std::size_t bytes;
        std::string problem;
    } cases[] = {
        {0, "Тело прошивки пусто: заголовок не может объявить 0 единиц."},
        {1, ""},
        {248 * 130, ""},
        {248 * 130 + 1, "Тело прошивки занимает 32241" + tooLarge},
        {60000, "Тело прошивки занимает 60000" + tooLarge},
        {100000, "Тело прошивки занимает 100000" + tooLarge},
    };
    for (const Case& c : cases) {
        // bodyProblem returns an empty string for a body that can be packed, otherwise the exact
        // text packFirmware throws in its PackError.
        EXPECT_EQ(bodyProblem(c.bytes), c.problem) << c.bytes;
        for (Family family : {Family::RZ, Family::RJ}) {
            const platform::Bytes body(c.bytes, 0x5A);
            if (c.problem.empty()) {
                // The whole body goes over: the upload plan of the packed file completes.
                const platform::Bytes file = packFirmware(body, family, 0, 0);
                EXPECT_TRUE(planUpload(file.size(), *headerOf(file), family).completes) << c.bytes;
                continue;
            }
            try {
                packFirmware(body, family, 0, 0);
                ADD_FAILURE() << c.bytes << " bytes packed";
            } catch (const PackError& e) {
                EXPECT_EQ(e.what(), c.problem);
            }
        }
    }
}

}  // namespace firmware_test
}  // namespace loader
