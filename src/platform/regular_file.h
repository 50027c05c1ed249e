#pragma once
#include <cstdint>
#include <string>

#include "platform/error.h"

// Every file the programs read (configuration, caption files, firmware, the
// logo) goes through here: only a regular file of a size such a file can
// have is read. A device (/dev/zero), a named pipe, a folder, a socket or an
// oversized file is refused before any byte of it is read, so nothing can
// block the program or fill its memory. Refusals are platform::Error with a
// plain description that names the file.
namespace platform {

// Refuses the path unless it names a regular file (symbolic links followed)
// of at most maxBytes. Never opens the file.
void checkRegularFile(const std::string& path, std::uintmax_t maxBytes);

// The bytes of a file that passes checkRegularFile. The file is opened
// without waiting and checked again once open, so a file swapped for a pipe
// in between is refused too.
std::string readRegularFile(const std::string& path, std::uintmax_t maxBytes);

// Refuses a path that a saved file may not replace: a folder, a device, a
// named pipe, a socket. Nothing there yet, or a regular file, is fine.
void checkReplaceable(const std::string& path);

// The error for a failed file operation on `path`, from its errno value.
Error fileError(int errnoValue, const std::string& path);

}  // namespace platform
