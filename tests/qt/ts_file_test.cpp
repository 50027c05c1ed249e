// The translation files brought up to date with the texts the programs show.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/error.h"
#include "qt/ts_file.h"
#include "qt_app.h"
#include "support/work_folder.h"

namespace ts_file_test {

std::string contentsOf(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file's elements without the line breaks and indents between them.
std::string elementsOf(const std::string& xml)
{
    std::string flat;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] == '\n') {
            while (i + 1 < xml.size() && xml[i + 1] == ' ')
                ++i;
            continue;
        }
        flat += xml[i];
    }
    return flat;
}

// A translation file as translators leave it: one finished, one unfinished
// and one vanished message, and a context the update is not given.
constexpr const char* Translated = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru_RU">
<context>
    <name>Form1</name>
    <message>
        <source>Охрана</source>
        <translation>Охорона</translation>
    </message>
    <message>
        <source>Вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="vanished">Вихід</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Нет связи</source>
        <translation>Немає зв'язку</translation>
    </message>
</context>
</TS>
)";

TEST(TsFile, KeepsTranslationsAddsNewTextsUnfinishedAndKeepsTheGoneOnesVanished)
{
    qtApp();
    support::WorkFolder folder;
    std::ofstream("t_uk.ts", std::ios::binary) << Translated;
    const qt::TsUpdate update = qt::updateTsFile("t_uk.ts", "uk_UA", {{"Form1", {"Вход", "Выход", "Новый текст"}}});
    EXPECT_EQ(update.added, 1);
    EXPECT_EQ(update.unfinished, 2);  // "Вход" still waits, "Новый текст" is new
    EXPECT_EQ(update.vanished, 1);    // "Охрана" is no longer shown

    const std::string written = contentsOf("t_uk.ts");
    const std::string xml = elementsOf(written);
    EXPECT_NE(xml.find("<source>Выход</source><translation>Вихід</translation>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<source>Новый текст</source><translation type=\"unfinished\"></translation>"),
              std::string::npos) << xml;
    EXPECT_NE(xml.find("<source>Охрана</source><translation type=\"vanished\">Охорона</translation>"),
              std::string::npos) << xml;
    EXPECT_NE(xml.find("<name>Messages</name>"), std::string::npos) << xml;  // kept as it stood
    EXPECT_NE(xml.find("Немає зв"), std::string::npos) << xml;
    EXPECT_NE(xml.find("language=\"uk_UA\" sourcelanguage=\"ru_RU\""), std::string::npos) << xml;

    // A second update with the same texts changes nothing.
    qt::updateTsFile("t_uk.ts", "uk_UA", {{"Form1", {"Вход", "Выход", "Новый текст"}}});
    EXPECT_EQ(contentsOf("t_uk.ts"), written);
}

TEST(TsFile, AMissingFileIsMadeForItsLanguageAndTextsKeepTheirLineBreaksAndQuotes)
{
    qtApp();
    support::WorkFolder folder;
    const std::string text = "Строка 1:\r\n\"Соединиться\" & <далее>";
    qt::updateTsFile("n_en.ts", "en_US", {{"Form_help", {text}}});
    const qt::TsUpdate again = qt::updateTsFile("n_en.ts", "en_US", {{"Form_help", {text}}});
    EXPECT_EQ(again.added, 0);  // the text read back is the text written
    EXPECT_EQ(again.unfinished, 1);
    EXPECT_NE(contentsOf("n_en.ts").find("language=\"en_US\""), std::string::npos);
}

TEST(TsFile, AFileThatIsNoTranslationIsRefusedAndLeftAlone)
{
    qtApp();
    support::WorkFolder folder;
    std::ofstream("bad_uk.ts", std::ios::binary) << "<TS><context><name>Form1</name><message>";
    EXPECT_THROW(qt::updateTsFile("bad_uk.ts", "uk_UA", {{"Form1", {"Вход"}}}), platform::Error);
    EXPECT_EQ(contentsOf("bad_uk.ts"), "<TS><context><name>Form1</name><message>");
}

}  // namespace ts_file_test
