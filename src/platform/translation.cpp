/*
 * Keeps a context's texts free of repeats, in the order first met.
 */
#include "platform/translation.h"

#include <algorithm>

namespace platform {

void TextsToTranslate::add(const std::string& text)
{
    if (std::find(texts.begin(), texts.end(), text) == texts.end())
        texts.push_back(text);
}

}  // namespace platform
