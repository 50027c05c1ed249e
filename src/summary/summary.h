#pragma once
#include <optional>
#include <string>
#include <vector>

#include "image/setting_values.h"

// The configuration told in plain words, in the program's language: what the panel does when an input
// triggers, what each output and owner is for, how it is armed, what it
// reports and where. Built from the setting values alone (key to value, as
// the configuration file writes them), so it reads the same for a file, the
// panel and the window; a missing key reads as an empty value. What the
// user wrote (names, numbers, SMS texts) is quoted as it stands.
namespace summary {

// The panel's own facts, when the settings were read from it.
struct PanelFacts {
    std::string serialNumber;
    std::string firmware;
    std::string readAt;  // when the settings were read, as the computer's clock showed it
};

// One thing told: a heading ("Вход 1 «Dver»") and its sentences.
struct Item {
    std::string heading;
    std::vector<std::string> sentences;
};

struct Section {
    std::string title;
    std::vector<Item> items;
};

struct Document {
    std::string title;
    // What a person checking the grids would likely miss, each a sentence.
    std::vector<std::string> warnings;
    std::vector<Section> sections;
};

Document summarize(const image::SettingValues& values, const std::optional<PanelFacts>& facts = std::nullopt);

// Plain text, UTF-8, lines up to the reader; warnings first.
std::string toText(const Document& d);
// A whole HTML page, UTF-8, for the screen, printing and PDF.
std::string toHtml(const Document& d);

}  // namespace summary
