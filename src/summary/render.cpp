/*
 * Renders a finished Document as plain text or as an HTML page. Both walk the same structure: the
 * title, a warnings block, then each section's title and items. Sentences of an item with an empty
 * heading sit at the outer indent, and those of a headed item sit under its heading. The warnings
 * block is always present and shows a "no remarks" line when the list is empty.
 */
#include "summary/summary.h"

#include "platform/say.h"

namespace summary {
namespace {

// Replaces the characters that are special in element text and in double-quoted attributes. Each
// character is handled once, so an existing "&amp;" in the input becomes "&amp;amp;".
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string toText(const Document& d)
{
    // The layout is the title and a blank line, then the warnings, then a blank line and the title
    // for each section. Sentences are indented four spaces under a heading and two without one.
    std::string out = d.title + "\n\n";
    if (d.warnings.empty()) {
        out += platform::say("summary", "Проверьте: замечаний нет.") + "\n";
    } else {
        out += platform::say("summary", "Проверьте:") + "\n";
        for (const std::string& w : d.warnings)
            out += "  ! " + w + "\n";
    }
    for (const Section& section : d.sections) {
        out += "\n" + section.title + "\n";
        for (const Item& item : section.items) {
            const bool headed = !item.heading.empty();
            if (headed)
                out += "  " + item.heading + "\n";
            for (const std::string& sentence : item.sentences)
                out += (headed ? "    " : "  ") + sentence + "\n";
        }
    }
    return out;
}

std::string toHtml(const Document& d)
{
    // All document text passes through escaped(), and the title is used twice, in title and h1.
    // The markup and stylesheet are literal.
    std::string out =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escaped(d.title) +
        "</title>\n<style>\nbody { font-family: sans-serif; font-size: 10pt; }\nh1 { font-size: 15pt; }\n"
        "h2 { font-size: 12pt; margin-top: 12pt; border-bottom: 1px solid #888; }\n"
        "h3 { font-size: 10pt; margin-top: 6pt; margin-bottom: 2pt; }\n"
        "p { margin-top: 0; margin-bottom: 0; }\n"
        ".warnings { background-color: #fff3cd; border: 1px solid #c9a227; padding: 4pt; }\n"
        "</style></head>\n<body>\n<h1>" +
        escaped(d.title) + "</h1>\n";
    out += "<div class=\"warnings\"><h2>" + escaped(platform::say("summary", "Проверьте")) + "</h2>\n";
    if (d.warnings.empty())
        out += "<p>" + escaped(platform::say("summary", "Замечаний нет.")) + "</p>\n";
    else {
        out += "<ul>\n";
        for (const std::string& w : d.warnings)
            out += "<li>" + escaped(w) + "</li>\n";
        out += "</ul>\n";
    }
    out += "</div>\n";
    for (const Section& section : d.sections) {
        out += "<h2>" + escaped(section.title) + "</h2>\n";
        for (const Item& item : section.items) {
            const bool headed = !item.heading.empty();
            if (headed)
                out += "<h3>" + escaped(item.heading) + "</h3>\n";
            for (const std::string& sentence : item.sentences)
                out += (headed ? "<p style=\"-qt-block-indent:1\">" : "<p>") + escaped(sentence) + "</p>\n";
        }
    }
    return out + "</body></html>\n";
}

}  // namespace summary
