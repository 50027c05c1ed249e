// The sentences the programs say: places filled by their numbers whatever
// order a translation puts them in, and said through the translation the
// program speaks.
#include <gtest/gtest.h>

#include "platform/say.h"

namespace say_test {

struct Filling {
    const char* name;
    std::string pattern;
    std::vector<std::string> values;
    std::string said;
};

class SaidSentence : public ::testing::TestWithParam<Filling> {};

TEST_P(SaidSentence, FillsItsPlacesByTheirNumbers)
{
    platform::Said said(GetParam().pattern);
    for (const std::string& value : GetParam().values)
        said.arg(value);
    EXPECT_EQ(said.str(), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SaidSentence,
    ::testing::Values(
        Filling{"NoPlaces", "Порт закрыт", {}, "Порт закрыт"},
        Filling{"OnePlaceTwice", "%1: порт %1 закрыт", {"COM1"}, "COM1: порт COM1 закрыт"},
        Filling{"InOrder", "Файл %1, строка %2", {"a.cfq", "7"}, "Файл a.cfq, строка 7"},
        // A translation may turn the order round; the values follow the numbers.
        Filling{"TurnedRound", "рядок %2 файлу %1", {"a.cfq", "7"}, "рядок 7 файлу a.cfq"},
        Filling{"NumbersWithGaps", "%3 после %1", {"первое", "третье"}, "третье после первое"},
        // A value is never read for places: a file may be named "%2.cfq".
        Filling{"ValueHoldingAPlace", "Файл %1 из %2", {"%2.cfq", "3"}, "Файл %2.cfq из 3"},
        Filling{"PlaceWithoutValue", "%1 из %2", {"5"}, "5 из %2"},
        Filling{"PercentThatIsNoPlace", "50% из %1, %", {"8"}, "50% из 8, %"},
        Filling{"TwoDigitPlace", "%10 и %2", {"два", "десять"}, "десять и два"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaidSentence, TakesNumbersAndGoesIntoText)
{
    const std::string text = "Принято: " + platform::Said("%1 из %2 блоков").arg(68).arg(std::size_t{248});
    EXPECT_EQ(text, "Принято: 68 из 248 блоков");
}

class Upper : public platform::Translation {
public:
    std::string shown(std::string_view area, const std::string& russian) const override
    {
        return std::string(area) + "|" + (russian == "Порт %1 закрыт" ? "Port %1 closed" : russian);
    }
};

TEST(Say, SpeaksThroughTheChosenTranslationAndRussianOtherwise)
{
    Upper translation;
    EXPECT_EQ(platform::say("link", "Порт %1 закрыт").arg("COM2").str(), "Порт COM2 закрыт");
    platform::sayThrough(translation);
    EXPECT_EQ(platform::say("link", "Порт %1 закрыт").arg("COM2").str(), "link|Port COM2 closed");
    constexpr platform::Phrase kept = platform::phrase("loader", "Готово");
    EXPECT_EQ(platform::say(kept).str(), "loader|Готово");
    EXPECT_EQ(platform::shownInWindow("Form1", "Отбой"), "Form1|Отбой");
    platform::sayInRussian();
    EXPECT_EQ(platform::say(kept).str(), "Готово");
    EXPECT_EQ(platform::shownInWindow("Form1", "Отбой"), "Отбой");
}

}  // namespace say_test
