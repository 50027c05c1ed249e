/*
 * Checks WalkTest, which takes the inputs in use and the names of inputs and outputs from a
 * configuration's setting values, then follows status frames fed with their loop times. For each
 * input it keeps the first alarm and the first return to normal, and for each output when its
 * switch was asked and when the panel first reported it on. The second test turns that record into
 * a summary section, using a SessionClock anchored at a wall time to print the loop times.
 */
#include <gtest/gtest.h>

#include "configurator/monitor/walk_test.h"
#include "summary/summary.h"

namespace walk_test_test {

using configurator::monitor::Millis;
using configurator::monitor::WalkTest;

// Inputs 1, 3 and 8 in use (mask 0b10000101), input 1 and output 2 named.
const image::SettingValues configuration = {
    {"Form1.MSFlexGrid_inputs_properties.Col = monitor_total_col", "133"},
    {"Form1.Text_z(0).Text", "Dver"},
    {"Form1.Text_z(9).Text", "Sirena"},
};

// Only the inputs and outputs bitmasks are set, with bit n-1 standing for input n (0x81 is inputs
// 1 and 8 in the steps below); every other status field keeps its default.
devlink::StatusFields frame(std::uint8_t inputs, std::uint8_t outputs = 0)
{
    devlink::StatusFields f;
    f.inputs = inputs;
    f.outputs = outputs;
    return f;
}

// Reduces the list to input numbers so that its order and membership compare as a plain vector.
std::vector<int> numbers(const std::vector<WalkTest::Input>& inputs)
{
    std::vector<int> n;
    for (const auto& i : inputs)
        n.push_back(i.number);
    return n;
}

TEST(WalkTest, TicksEachInputInUseAtItsFirstAlarmAndItsReturnAndIsDoneWhenAllAre)
{
    // Input 1 takes its name from Form1.Text_z(0) and shows it in guillemets after its number.
    WalkTest test(configuration);
    EXPECT_EQ(numbers(test.inputs()), (std::vector<int>{1, 3, 8}));
    EXPECT_EQ(test.inputs()[0].name, "Вход 1 «Dver»");

    struct Step {
        int atMs;
        std::uint8_t inputs, outputs;
        std::vector<int> untested;
    } steps[] = {
        {0, 0x80, 0, {1, 3, 8}},     // input 8 in alarm as the test starts: its alarm counts
        {2000, 0x81, 0, {1, 3, 8}},  // input 1 trips
        {4000, 0x02, 0, {3}},        // 1 and 8 back; input 2 is not in use and is not listed
        {6000, 0x05, 0x02, {3}},     // input 1 trips again: its first times stay; output 2 reported on
        {8000, 0x00, 0x00, {}},      // input 3 back: every input in use is ticked
    };
    // After each frame the untested list must match the step, and done() must be true exactly when
    // that list is empty.
    for (const Step& s : steps) {
        test.take(frame(s.inputs, s.outputs), Millis(s.atMs));
        EXPECT_EQ(test.untested(), s.untested) << s.atMs;
        EXPECT_EQ(test.done(), s.untested.empty()) << s.atMs;
    }
    // inputs()[1] is input 3, because the list holds only the inputs in use. Input 1's second trip
    // at 6000 leaves its times of 2000 and 4000 unchanged.
    EXPECT_EQ(test.inputs()[0].firstAlarm, Millis(2000));
    EXPECT_EQ(test.inputs()[0].backToNormal, Millis(4000));
    EXPECT_EQ(test.inputs()[1].firstAlarm, Millis(6000));
    EXPECT_EQ(test.inputs()[1].backToNormal, Millis(8000));
    // outputs() holds every output, not only the named ones, so [1] is output 2, first reported on
    // at 6000 when bit 0x02 appeared; output 1 never was.
    EXPECT_EQ(test.outputs()[1].reportedOn, Millis(6000));
    EXPECT_FALSE(test.outputs()[0].reportedOn.has_value());
}

TEST(WalkTest, ItsRecordIsASectionOfTheSummaryWithTheTimesAndWhatWasNotTested)
{
    WalkTest test(configuration);
    configurator::monitor::SessionClock clock;
    // Loop time 0 reads 14:05:33, so 2000 ms reads 14:05:35 and 62000 ms reads 14:06:35, which are
    // the times in the expected sentences.
    clock.begin({2010, 12, 9, 14, 5, 33}, Millis(0));
    test.take(frame(0x00), Millis(0));
    // Output 2 is asked at 1000 ms, which appears below as 14:05:34.
    test.switchAsked(2, Millis(1000));
    test.take(frame(0x01, 0x02), Millis(2000));
    test.take(frame(0x00, 0x02), Millis(62000));

    const summary::Section s = test.section("Q0012345", clock);
    EXPECT_EQ(s.title, "Проверка входов");
    // One general item, then one per input in use (1, 3, 8), then three outputs; items[4] is
    // therefore output 1 and items[5] is output 2.
    ASSERT_EQ(s.items.size(), 1u + 3 + 3);
    EXPECT_EQ(s.items[0].sentences,
              (std::vector<std::string>{"Серийный номер Q0012345.", "Проверка шла с 09.12.2010 14:05:33 до 14:06:35.",
                                        "Не проверены входы: 3, 8."}));
    EXPECT_EQ(s.items[1].heading, "Вход 1 «Dver»");
    EXPECT_EQ(s.items[1].sentences, (std::vector<std::string>{"Тревога в 14:05:35.", "Норма в 14:06:35."}));
    // Input 3 never tripped in these frames, so its item says it was not tested.
    EXPECT_EQ(s.items[2].sentences, (std::vector<std::string>{"Не срабатывал: не проверен."}));
    EXPECT_EQ(s.items[5].heading, "Выход 2 «Sirena»");
    EXPECT_EQ(s.items[5].sentences,
              (std::vector<std::string>{"Включение запрошено в 14:05:34.", "Прибор сообщил о включении в 14:05:35."}));
    EXPECT_EQ(s.items[4].sentences, (std::vector<std::string>{"Включённым не был."}));

    // The summary's page carries it like any other section.
    summary::Document d{"Сводка", {}, {s}};
    EXPECT_NE(summary::toHtml(d).find("Проверка входов"), std::string::npos);
}

}  // namespace walk_test_test
