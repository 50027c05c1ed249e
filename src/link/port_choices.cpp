/*
 * Builds the port list's entries and keeps the list in step with the system's serial devices.
 * PortChoices rebuilds the entries after the numbered ports from given_ and the system's list each
 * time the list drops down. It matches typed text against the numbered ports and the offered
 * devices, and adds unmatched text to given_.
 */
#include "link/port_choices.h"

#include <algorithm>
#include <cctype>

namespace devlink {
namespace {
const std::string kDash = " \xE2\x80\x94 ";  // " — "
}  // namespace

std::string portChoiceText(const platform::SerialDevice& device)
{
    return device.description.empty() ? device.path : device.path + kDash + device.description;
}

std::string numberedPortEntry(int number)
{
    const std::string name = "COM" + std::to_string(number) + ":";
    const std::string path = platform::numberedPortPath(number);
    // When the platform's path for port n is "COMn" itself, the entry is just the name, with no
    // dash.
    return path + ":" == name ? name : name + kDash + path;
}

std::string devicePathOf(const std::string& entry) { return ui::List::nameOf(entry); }

PortChoices::PortChoices(ui::List& ports, int numbered, const platform::SerialDevices& system)
    : ports_(ports), numbered_(numbered), system_(system)
{
    ports_.onDropDown.listen([this] { refresh(); });
    ports_.onEnter.listen([this](const std::string& typed) { chooseTyped(typed); });
}

void PortChoices::chooseTyped(const std::string& typed)
{
    const auto first = typed.find_first_not_of(" \t");
    if (first == std::string::npos)
        return;
    // Blanks are cut from both ends; text of blanks only chooses nothing.
    const std::string text = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
    std::string upper = text;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A bare device name is one in /dev.
    const std::string path = text.find('/') == std::string::npos ? "/dev/" + text : text;
    for (int n = 1; n <= numbered_ && n <= ports_.count(); ++n) {
        const std::string com = "COM" + std::to_string(n);
        if (upper == com || upper == com + ":" || path == platform::numberedPortPath(n) ||
            text == ports_.item(n - 1)) {
            ports_.setListIndex(n - 1);
            return;
        }
    }
    for (int i = numbered_; i < ports_.count(); ++i) {
        if (text == ports_.item(i) || path == devicePathOf(ports_.item(i))) {
            ports_.setListIndex(i);
            return;
        }
    }
    // Text that matches nothing is taken as a device path, then added and chosen.
    addGiven(path, true);
}

void PortChoices::addGiven(const std::string& path, bool select)
{
    // given_ holds each path once; adding one twice only refreshes the list and, if asked, selects
    // it.
    if (std::find(given_.begin(), given_.end(), path) == given_.end())
        given_.push_back(path);
    refresh();
    if (!select)
        return;
    for (int i = numbered_; i < ports_.count(); ++i)
        if (devicePathOf(ports_.item(i)) == path)
            ports_.setListIndex(i);
}

void PortChoices::refresh()
{
    int chosen = ports_.listIndex();
    // The chosen device is remembered by its path, since its index may move once the list is
    // rebuilt.
    std::string chosenPath = chosen >= numbered_ ? devicePathOf(ports_.item(chosen)) : "";

    std::vector<std::string> entries(ports_.items().begin(), ports_.items().begin() + std::min(numbered_, ports_.count()));
    std::vector<std::string> paths;
    auto offer = [&](const std::string& path, const std::string& text) {
        // A path is offered once: a given path that the system also lists keeps the given entry's
        // plain text.
        if (std::find(paths.begin(), paths.end(), path) != paths.end())
            return;
        paths.push_back(path);
        entries.push_back(text);
    };
    for (const std::string& path : given_)
        offer(path, path);
    for (const platform::SerialDevice& device : system_.list())
        offer(device.path, portChoiceText(device));

    // Nothing changes for the user when nothing changed on the system.
    if (entries == ports_.items())
        return;
    ports_.setItems(entries);
    if (chosen < numbered_) {
        ports_.setListIndex(chosen);
        return;
    }
    auto at = std::find(paths.begin(), paths.end(), chosenPath);
    // paths runs parallel to the entries after the numbered ones, so the row is numbered_ plus the
    // path's index: with numbered_ 16 and the path second, row 17.
    ports_.setListIndex(at == paths.end() ? 0 : numbered_ + static_cast<int>(at - paths.begin()));
}

}  // namespace devlink
