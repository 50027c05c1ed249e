#include "link/port_choices.h"

#include <algorithm>

namespace devlink {
namespace {
const std::string kDash = " \xE2\x80\x94 ";  // " — "
}  // namespace

std::string portChoiceText(const platform::SerialDevice& device)
{
    return device.description.empty() ? device.path : device.path + kDash + device.description;
}

std::string devicePathOf(const std::string& entry)
{
    auto dash = entry.find(kDash);
    return dash == std::string::npos ? entry : entry.substr(0, dash);
}

PortChoices::PortChoices(ui::List& ports, int numbered, const platform::SerialDevices& system)
    : ports_(ports), numbered_(numbered), system_(system)
{
    ports_.onDropDown = [this] { refresh(); };
}

void PortChoices::addGiven(const std::string& path, bool select)
{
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
    std::string chosenPath = chosen >= numbered_ ? devicePathOf(ports_.item(chosen)) : "";

    std::vector<std::string> entries(ports_.items().begin(), ports_.items().begin() + std::min(numbered_, ports_.count()));
    std::vector<std::string> paths;
    auto offer = [&](const std::string& path, const std::string& text) {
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
    ports_.clear();
    for (const std::string& e : entries)
        ports_.addItem(e);
    if (chosen < numbered_) {
        ports_.setListIndex(chosen);
        return;
    }
    auto at = std::find(paths.begin(), paths.end(), chosenPath);
    ports_.setListIndex(at == paths.end() ? 0 : numbered_ + static_cast<int>(at - paths.begin()));
}

}  // namespace devlink
