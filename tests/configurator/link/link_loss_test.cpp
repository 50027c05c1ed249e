#include <gtest/gtest.h>

#include "configurator/link/poll_cycle.h"
#include "configurator/link/port_status.h"
#include "support/bracketed_language.h"
#include "support/panel_session.h"

namespace link_loss_test {

using support::PanelSession;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Without a link the window offers what needs no panel, and nothing that does.
void expectUnlockedWithoutLink(const PanelSession& s)
{
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com", "Command_flat", "Command_open_file",
                             "Command_save_file", "SSTab1"})
        EXPECT_TRUE(s.enabled(name)) << name;
    for (const char* name : {"Command_receiv", "Command_send", "Command_set_time"})
        EXPECT_FALSE(s.enabled(name)) << name;
    EXPECT_FALSE(s.w.label("Label_link").visible());
    EXPECT_FALSE(s.session.panel.nextRequest().has_value());
}

// How the panel goes away: in the middle of its dump, or in the middle of a write.
struct Vanishing {
    const char* name;
    void (*arrange)(PanelSession&);
    void (*trigger)(PanelSession&);
    const char* unanswered;
};

const Vanishing ways[] = {
    {"during the dump", [](PanelSession& s) { s.panel.vanishInDumpAfter = 400; }, [](PanelSession& s) { s.connect(); },
     "Настройки из прибора не считаны."},
    {"during a write",
     [](PanelSession& s) {
         s.linkUpAndUnlocked();
         s.panel.vanishInWriteAfter = 200;
     },
     // The panel went away after part of the write: it may hold that part.
     [](PanelSession& s) { s.w.button("Command_send").userClick(); },
     "Запись прервана на середине: прибор мог сохранить только часть настроек."},
};

TEST(PortGone, TheWindowSaysWhatIsLostOffersWhatNeedsNoPanelAndConnectsAgainWithoutARestart)
{
    for (const Vanishing& way : ways) {
        SCOPED_TRACE(way.name);
        PanelSession s;
        way.arrange(s);
        way.trigger(s);
        ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }, 30000));
        EXPECT_FALSE(s.port.isOpen());
        ASSERT_EQ(s.host.messages.size(), 1u);
        const std::string& text = s.host.messages[0].text;
        EXPECT_TRUE(contains(text, "Связь с прибором потеряна: порт COM1 закрыт")) << text;
        EXPECT_TRUE(contains(text, way.unanswered)) << text;
        EXPECT_TRUE(contains(text, "нажмите \"Соединиться (открыть порт)\"")) << text;
        EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Critical);
        expectUnlockedWithoutLink(s);
        EXPECT_EQ(s.w.label("Label_port_state").caption(), "Нет связи: порт COM1 закрыт");
        EXPECT_EQ(s.panel.writesStored(), 0);
        s.loop.runFor(45000);  // past the set-clock time-out too
        EXPECT_EQ(s.host.messages.size(), 1u) << "nothing else is reported: " << s.host.messages.back().text;
        expectUnlockedWithoutLink(s);

        // The panel is plugged in again, and the user connects.
        s.panel.vanishInDumpAfter = -1;
        s.panel.vanishInWriteAfter = -1;
        s.host.messages.clear();
        s.connect();
        ASSERT_TRUE(s.port.isOpen());
        EXPECT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    OK" && s.enabled("Command_send"); }));
        for (const auto& m : s.host.messages)
            EXPECT_EQ(m.icon, platform::MessageIcon::Information) << m.text;  // only the safety net's notice
    }
}

TEST(PortGone, AfterTheHelpWindowTheUserCanChooseAnotherPort)
{
    PanelSession s;
    s.panel.silent = true;  // the wrong port: nobody answers
    s.connect();
    EXPECT_FALSE(s.enabled("Cmd(0)"));
    ASSERT_TRUE(s.runUntil([&] { return s.w.help.shown(); }, 25000));
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com"})
        EXPECT_TRUE(s.enabled(name)) << name;

    s.panel.silent = false;
    s.w.list("cmbPort").setListIndex(2);
    s.connect();
    EXPECT_TRUE(s.host.messages.empty());
    EXPECT_TRUE(s.port.isOpen());
    EXPECT_EQ(s.port.portNumber(), 3);
    EXPECT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    OK"; }));
    EXPECT_FALSE(s.enabled("Cmd(0)"));
}

// A panel that stops answering on a port that stays open (a cable pulled
// from a plain serial port): a request that cannot be answered ends with a
// message saying why, and the link comes back by itself.
TEST(SilentPanel, EndsTheLinkWithAMessageAndTheLinkComesBackWhenThePanelAnswers)
{
    struct Case {
        const char* name;
        const char* button;  // pressed after the panel fell silent; none for nothing asked
        const char* unanswered;
    } cases[] = {
        {"nothing asked", nullptr, ""},
        {"a read asked", "Command_receiv", "Настройки из прибора не считаны."},
        {"a write asked", "Command_send", "Настройки в прибор не записаны."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        s.linkUpAndUnlocked();
        s.host.messages.clear();
        s.panel.silent = true;
        const auto silentFrom = s.loop.now();
        if (c.button)
            s.w.button(c.button).userClick();
        ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }, 30000));
        const auto after = s.loop.now() - silentFrom;
        EXPECT_GE(after.count(), configurator::link::PollCycle::SilentLinkMs - 3000);
        EXPECT_LE(after.count(), configurator::link::PollCycle::SilentLinkMs + 5000);
        ASSERT_EQ(s.host.messages.size(), 1u);
        const std::string& text = s.host.messages[0].text;
        EXPECT_TRUE(text.starts_with("Прибор не отвечает на COM1 уже 1")) << text;
        EXPECT_EQ(contains(text, "не считаны") || contains(text, "не записаны"), c.button != nullptr) << text;
        if (c.button) {
            EXPECT_TRUE(contains(text, c.unanswered)) << text;
        }
        expectUnlockedWithoutLink(s);
        EXPECT_TRUE(s.port.isOpen());
        EXPECT_EQ(s.w.label("Label_port_state").caption(), "Нет связи: прибор не отвечает на COM1");
        s.loop.runFor(20000);
        EXPECT_EQ(s.host.messages.size(), 1u) << "said once: " << s.host.messages.back().text;

        // The panel answers again: the link is back, and what was dropped
        // does not go out behind the user's back.
        s.panel.silent = false;
        const std::size_t heardBefore = s.panel.heard().size();
        ASSERT_TRUE(s.runUntil([&] { return s.enabled("Command_send") && s.enabled("Command_receiv"); }, 10000));
        EXPECT_TRUE(s.w.label("Label_link").visible());
        EXPECT_EQ(s.w.label("Label_port_state").caption(), "Прибор на связи: COM1");
        for (std::size_t i = heardBefore; i < s.panel.heard().size(); ++i)
            EXPECT_EQ(s.panel.heard()[i].command, "poll");
        EXPECT_EQ(s.panel.writesStored(), 0);
    }
}

TEST(SilentPanel, AWriteThatTakesLongerThanTheSilenceLimitIsNoSilence)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.host.messages.clear();
    s.panel.thinkTimeMs = 3000;  // a slow panel: the acknowledgement comes late
    s.w.button("Command_send").userClick();
    ASSERT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "S    OK"; }));
    s.loop.runFor(15000);
    // The one message is the read-back's that the write is whole: no word of a silent panel.
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Information) << s.host.messages[0].text;
    EXPECT_EQ(s.panel.writesStored(), 1);
    EXPECT_TRUE(s.session.link_up);
}

TEST(PortStatusLine, CountsTheWaitForTheFirstAnswerAndThenNamesThePort)
{
    struct Case {
        const char* name;
        const char* device;  // chosen in the port list; none for COM1
        bool csd;
        const char* waiting;  // after 7 s without an answer
        const char* answered;
    } cases[] = {
        {"a numbered port", nullptr, false, "Ожидание ответа прибора на COM1… 7 с", "Прибор на связи: COM1"},
        {"a device path", "/dev/pts/7", false, "Ожидание ответа прибора на /dev/pts/7… 7 с",
         "Прибор на связи: /dev/pts/7"},
        // Over a modem the wait is the modem's and the call's.
        {"a modem on the port", nullptr, true, "", "Прибор на связи: COM1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::ModemStartCount modem;  // the panel stands in for the modem's call
        PanelSession s(modem);
        if (c.device)
            s.app.addPortChoice(c.device, true);
        s.w.check("Check_csd_mode").setValue(c.csd ? 1 : 0);
        s.panel.silent = true;
        EXPECT_EQ(s.w.label("Label_port_state").caption(), "");
        s.connect();
        if (!c.csd) {
            EXPECT_EQ(s.w.label("Label_port_state").caption(),
                      configurator::link::PortStatusLine::waitingText(c.device ? c.device : "COM1", 0));
        }
        s.loop.runFor(7000);
        EXPECT_EQ(s.w.label("Label_port_state").caption(), c.waiting);

        s.panel.silent = false;
        ASSERT_TRUE(s.runUntil([&] { return s.session.link_up; }, 10000));
        EXPECT_EQ(s.w.label("Label_port_state").caption(), c.answered);
        EXPECT_EQ(s.w.timer("Timer_wait").interval(), 0);
    }
}

TEST(PortStatusLine, IsSaidAnewAtOnceWhenTheLanguageChanges)
{
    PanelSession s;
    s.panel.silent = true;
    s.connect();
    s.loop.runFor(3000);
    {
        support::BracketedLanguage other;
        EXPECT_EQ(s.w.label("Label_port_state").caption(), "[Ожидание ответа прибора на COM1… 3 с]");
        s.loop.runFor(1000);
        EXPECT_EQ(s.w.label("Label_port_state").caption(), "[Ожидание ответа прибора на COM1… 4 с]")
            << "the count goes on in the new language";
        s.panel.silent = false;
        s.runUntil([&] { return s.session.link_up; });
        EXPECT_EQ(s.w.label("Label_port_state").caption(), "[Прибор на связи: COM1]");
    }
    EXPECT_EQ(s.w.label("Label_port_state").caption(), "Прибор на связи: COM1");
}

}  // namespace link_loss_test
