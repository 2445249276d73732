// The six texts that describe a target device, and what the engine reads
// from them. Loading and saving profile files lives elsewhere.
#pragma once

#include <string>
#include <vector>

struct DeviceProfile {
  std::string name;           // profile name, also the target's registration name
  std::string deviceName;     // device kind word, also the name shown in messages
  std::string firmware;       // free text
  std::string writeType;      // COPYWITHFILENAME, COPYWITHFILECONTENT, COPYFILETONET, ...
  std::string extensionList;  // e.g. ".MP4|.M4V|"
  std::string writePath;      // entries "TAG:folder|"

  bool operator==(const DeviceProfile& other) const;
  bool operator!=(const DeviceProfile& other) const { return !(*this == other); }
};

namespace vesk {

enum WriteType : int {
  kWriteWithFileName = 1,
  kWriteWithFileContent = 2,
  kWriteFileToNet = 3,
  kWriteOther = 4,
};

// The write type number of a write type text, compared upper-cased.
int writeTypeFromText(const std::string& text);

// One "key:path|" entry of a write path text.
struct WritePathEntry {
  std::string key;
  std::string path;
};

// The entries of a write path text, in order. An entry without ":" is not a
// rule and is left out.
std::vector<WritePathEntry> parseWritePath(const std::string& writePath);

}  // namespace vesk
