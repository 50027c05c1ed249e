// Both programs in Ukrainian and English: every text their windows show
// from their tables has its translation, and the caption file holds the
// window in Russian only where the user changed a caption.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "configurator/app/texts_to_translate.h"
#include "loader/texts_to_translate.h"
#include "platform/cp1251.h"
#include "platform/language.h"
#include "qt/translations.h"
#include "qt/window_view.h"
#include "program_speaks.h"
#include "support/editor_window.h"

namespace translations_test {

using platform::Language;

// The texts a program's translation leaves as they stand.
std::vector<std::string> untranslated(const char* program, Language language,
                                      const std::vector<platform::TextsToTranslate>& texts)
{
    QTranslator translation;
    const QString file = QString(":/i18n/%1_%2.qm").arg(program, QString::fromUtf8(platform::languageCode(language)));
    EXPECT_TRUE(translation.load(file)) << file.toStdString();
    std::vector<std::string> missing;
    for (const platform::TextsToTranslate& context : texts)
        for (const std::string& text : context.texts)
            if (translation.translate(context.context.c_str(), text.c_str()).isEmpty())
                missing.push_back(context.context + ": " + text);
    return missing;
}

class EveryText : public ::testing::TestWithParam<Language> {
protected:
    EveryText() { qtApp(); }
};

TEST_P(EveryText, OfTheConfiguratorsWindowsIsTranslated)
{
    support::WorkFolder folder({.logo = true});
    platform::VirtualEventLoop loop;
    platform::FixedClock clock;
    platform::FixedRegional regional{"."};
    const std::vector<platform::TextsToTranslate> texts = configurator::app::textsToTranslate(loop, clock, regional);
    ASSERT_EQ(texts.size(), 4u);  // the main window, the help, the backups, the book of panels
    EXPECT_GT(texts[0].texts.size(), 100u);  // the main window's texts were found
    const std::vector<std::string> missing = untranslated("panelsetup", GetParam(), texts);
    EXPECT_TRUE(missing.empty()) << missing.size() << " untranslated, the first: " << missing.front();
}

TEST_P(EveryText, OfTheLoadersWindowIsTranslated)
{
    platform::VirtualEventLoop loop;
    const platform::TextsToTranslate texts = loader::textsToTranslate(loop);
    EXPECT_GT(texts.texts.size(), 10u);
    const std::vector<std::string> missing = untranslated("fwflasher", GetParam(), {texts});
    EXPECT_TRUE(missing.empty()) << missing.size() << " untranslated, the first: " << missing.front();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryText, ::testing::Values(Language::Ukrainian, Language::English),
                         [](const auto& info) { return std::string(platform::languageCode(info.param)); });

// The caption file as the first start writes it, with the caption of `key`
// replaced by `caption` when one is given.
std::string captionFileWith(const std::string& key = "", const std::string& caption = "")
{
    std::string bytes = support::firstStartCaptionFile();
    if (!key.empty()) {
        const std::size_t start = bytes.find(key + "\t");
        const std::size_t end = bytes.find("\r\n", start);
        bytes.replace(start, end - start, key + "\t" + platform::cp1251::fromUtf8(caption));
    }
    return bytes;
}

class CaptionFileInUkrainian : public ::testing::Test {
protected:
    ProgramSpeaks speaks_{Language::Ukrainian, "panelsetup"};

    static QString buttonText(qt::WindowView& view, const char* name)
    {
        auto* button = qobject_cast<QPushButton*>(view.widget(name));
        return button ? button->text() : QString();
    }
};

TEST_F(CaptionFileInUkrainian, CaptionsAsTheProgramWroteThemShowInUkrainian)
{
    support::WorkFolder folder({.logo = true, .captionFile = captionFileWith()});
    support::Program p;
    p.start();
    qt::WindowView view(p.w.form1);
    EXPECT_EQ(p.w.button("Cmd_ath").caption(), "Отбой");  // the window's own text is Russian
    EXPECT_EQ(buttonText(view, "Cmd_ath"), "Відбій");
    EXPECT_EQ(buttonText(view, "Cmd(0)"), qt::translated("Form1", p.w.button("Cmd(0)").caption()));
    EXPECT_NE(buttonText(view, "Cmd(0)"), QString::fromStdString(p.w.button("Cmd(0)").caption()));
}

TEST_F(CaptionFileInUkrainian, ACaptionTheUserChangedShowsAsHeWroteItAndTheOthersInUkrainian)
{
    support::WorkFolder folder({.logo = true, .captionFile = captionFileWith("Form1.Cmd_atd.Caption", "Дзвонить!")});
    support::Program p;
    p.start();
    qt::WindowView view(p.w.form1);
    EXPECT_EQ(buttonText(view, "Cmd_atd"), "Дзвонить!");
    EXPECT_EQ(buttonText(view, "Cmd_ath"), "Відбій");
    // The file the program writes keeps the captions as the window holds them.
    EXPECT_EQ(configurator::files::captionFileText(p.w), captionFileWith("Form1.Cmd_atd.Caption", "Дзвонить!"));
}

}  // namespace translations_test
