#pragma once
#include <string>
#include <string_view>
#include <vector>

// Writing the programs' text files, and the text in files they read
// (reading itself: platform/regular_file.h). Failures raise platform::Error
// with the number and a description that names the file.
namespace files {

// Who may read a file written. A file that holds owners' numbers or codes
// (a configuration, its summary, a backup) is the user's alone: 0600
// whatever the umask, also when it replaces a file that others could read.
// Any other file (the caption file) is made as the umask allows, or keeps
// the permissions of the file it replaces.
enum class Readers { OwnerOnly, AsUmaskAllows };

// Writes the bytes to a new file beside `path` and only when it is complete
// renames it over `path`; a failed write leaves any old file untouched.
// A symbolic link at `path` stays: the file it points to is replaced.
// A folder, device or named pipe at `path` is refused.
void replaceFile(const std::string& path, std::string_view bytes, Readers readers);

// Raises what replaceFile would raise before it writes anything (a missing
// or read-only folder, a folder or device in the file's place), so that a
// long task can learn first that its result could not be saved. Leaves
// nothing behind.
void checkCanReplace(const std::string& path);

// Whether anything has this name, a symbolic link that leads nowhere included.
bool fileExists(const std::string& path);

// The lines of a text, without their ends. A line ends with CR LF, a lone
// LF or a lone CR; the empty piece after a final line end is not a line.
std::vector<std::string_view> splitLines(std::string_view text);

// The text of a file's bytes in UTF-8. Files are written in Windows-1251;
// one edited in a modern editor may be UTF-8, with or without a byte-order
// mark: a file that is valid UTF-8 and holds non-ASCII text is taken as
// UTF-8. A byte-order mark is dropped.
std::string textOfFile(std::string_view bytes);

}  // namespace files
