/*
 * Runs the vyqtool pack command on bodies of several sizes and checks that only a body of at most
 * 32240 bytes is packed, while a larger one ends with status 2, one fixed message and no output
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "programs/run_program.h"
#include "support/work_folder.h"

namespace vyqtool_pack_test {

// One limit, said once, whatever the size of a body too large: the boot
// loader's memory of 248 units of 130 bytes.
TEST(VyqtoolPack, RefusesABodyTooLargeForTheBootLoaderWithItsOneLimit)
{
    // 32240 is 248 × 130, so 32241 is the smallest body refused and 32240 the largest packed;
    // 100000 and 60000 show the message keeps the same limit.
    const struct {
        std::size_t bytes;
        int status;
    } cases[] = {{100000, 2}, {60000, 2}, {32241, 2}, {32240, 0}};
    for (const auto& c : cases) {
        support::WorkFolder folder;
        std::ofstream("body.bin", std::ios::binary) << std::string(c.bytes, '\x5A');
        const programs::ProgramRun run = programs::runProgram(VYQTOOL, {"pack", "--family", "RJ", "body.bin", "out.vyq"});
        EXPECT_EQ(run.status, c.status) << c.bytes << ": " << run.output;
        if (c.status == 0)
            continue;
        EXPECT_EQ(run.output, "vyqtool: body.bin: Тело прошивки занимает " + std::to_string(c.bytes) +
                                  " байт, а память загрузчика устройства вмещает не больше 32240 байт (248 единиц по "
                                  "130 байт).\n");
        EXPECT_FALSE(std::filesystem::exists("out.vyq"));
    }
}

}  // namespace vyqtool_pack_test
