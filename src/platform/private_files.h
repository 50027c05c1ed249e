#pragma once
#include <string>

// Where the programs keep what holds owners' numbers and codes (backups,
// session logs, the user folder): readable by the user alone, whatever the
// umask. Failures raise platform::Error naming the path.
namespace platform {

// Access of a file that holds owners' numbers or codes.
inline constexpr unsigned PrivateFileMode = 0600;
// Access of a folder the programs make for such files.
inline constexpr unsigned PrivateFolderMode = 0700;

// Creates the folder and any missing folders above it, each made 0700;
// the folder itself is set to 0700 also when it was already there, so that
// what it holds is the user's alone. A folder of someone else's is left
// as it is.
void makePrivateFolders(const std::string& path);

// Opens a file for appending without waiting, creating it 0600; a regular
// file already there is set to 0600 too. Returns the descriptor. A folder
// is refused; a device or a pipe (a terminal, /dev/null) is written to as
// it is.
int openPrivateForAppending(const std::string& path);

}  // namespace platform
