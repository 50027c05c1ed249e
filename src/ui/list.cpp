/*
 * Keeps a drop-down list's entries and its selected index, notifying observers on every change.
 * setListIndex runs onSelect after notifying, even when the index stays the same. The user*
 * methods do nothing while the list is disabled.
 */
#include "ui/list.h"

#include <utility>

#include "platform/error.h"

namespace ui {
namespace {
[[noreturn]] void refuse() { throw platform::Error(platform::errc::InvalidPropertyValue); }
}  // namespace

const std::string& List::item(int index) const
{
    if (index < 0 || index >= count())
        refuse();
    return items_[static_cast<std::size_t>(index)];
}

void List::setItem(int index, const std::string& text)
{
    if (index < 0 || index >= count())
        refuse();
    items_[static_cast<std::size_t>(index)] = text;
    notify();
}

void List::addItem(const std::string& text)
{
    items_.push_back(text);
    notify();
}

void List::clear()
{
    items_.clear();
    // The selection is dropped because the old index may no longer exist.
    listIndex_ = -1;
    notify();
}

void List::setItems(std::vector<std::string> texts)
{
    items_ = std::move(texts);
    listIndex_ = -1;
    notify();
}

void List::setListIndex(int index)
{
    // -1 selects nothing, and with an empty list it is the only value accepted.
    if (index < -1 || index >= count())
        refuse();
    listIndex_ = index;
    notify();
    onSelect();
}

void List::userSelect(int index)
{
    if (enabled())
        setListIndex(index);
}

void List::userDropDown()
{
    if (enabled())
        onDropDown();
}

void List::userEnter(const std::string& text)
{
    // With "COM1: — /dev/ttyS0" selected, typing "COM1:" or the whole entry fires nothing.
    if (!enabled() || !design().editable || text == fieldText() || text == this->text())
        return;
    onEnter(text);
}

std::string List::text() const
{
    // With nothing selected, the design caption is shown.
    return listIndex_ >= 0 ? items_[static_cast<std::size_t>(listIndex_)] : designText_;
}

std::string List::nameOf(const std::string& entry)
{
    // Only the first " — " counts; an entry without one is its own name.
    const auto dash = entry.find(" \xE2\x80\x94 ");  // " — "
    return dash == std::string::npos ? entry : entry.substr(0, dash);
}

}  // namespace ui
