// Where things are on this system: the path separator, the program's own file
// and folder, the per-user application-data folder and the temporary folder.
// Folder texts always end with the separator.
#pragma once

#include <string>

namespace platform {

constexpr char kPathSeparator = '/';
constexpr const char* kPathSeparatorText = "/";

// Full path of the running program (/proc/self/exe resolved); empty on failure.
std::string ProgramFilePath();

// Folder of the running program, ending with "/".
std::string ProgramFolder();

// The per-user roaming application-data folder: $XDG_CONFIG_HOME, else
// $HOME/.config, ending with "/".
std::string UserAppDataFolder();

// The per-user data folder: $XDG_DATA_HOME, else $HOME/.local/share, ending "/".
std::string UserDataFolder();

// $TMPDIR when set and not empty, else /tmp; ending with "/".
std::string TempFolder();

// The process's current folder, ending with "/"; "/" when it cannot be read.
std::string CurrentFolder();

// The process command line in its Windows form: the program path in double
// quotes, one blank, then the arguments joined by blanks.
std::string RawCommandLine(int argc, const char* const* argv);

// Appends "/" when the text does not already end with it (empty stays empty).
std::string WithTrailingSeparator(std::string folder);

// Creates the folder and its missing parents (mode 0700 for new ones when
// privateFolders, else 0755); true when it exists afterwards.
bool MakeFolders(const std::string& folder, bool privateFolders = false);

}  // namespace platform
