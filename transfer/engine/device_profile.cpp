/*
 * Compares device profiles field by field and interprets two of their texts. The write type word
 * is matched case-insensitively and becomes a WriteType number. The write path text is split into
 * key and folder entries.
 */
#include "transfer/engine/device_profile.h"

#include <cctype>

bool DeviceProfile::operator==(const DeviceProfile& other) const {
  return name == other.name && deviceName == other.deviceName && firmware == other.firmware &&
         writeType == other.writeType && extensionList == other.extensionList && writePath == other.writePath;
}

namespace vesk {

int writeTypeFromText(const std::string& text) {
  std::string upper;
  upper.reserve(text.size());
  for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == "COPYWITHFILENAME") return kWriteWithFileName;
  if (upper == "COPYWITHFILECONTENT") return kWriteWithFileContent;
  if (upper == "COPYFILETONET") return kWriteFileToNet;
  return kWriteOther;
}

std::vector<WritePathEntry> parseWritePath(const std::string& writePath) {
  std::vector<WritePathEntry> entries;
  size_t start = 0;
  // Only text up to the last '|' is read. The key ends at the first colon, so a path may contain
  // colons. Example: "MP4:/a|X|B:/b" yields only MP4 with "/a".
  for (size_t bar = writePath.find('|'); bar != std::string::npos; bar = writePath.find('|', start)) {
    size_t colon = writePath.find(':', start);
    if (colon < bar) {
      entries.push_back({writePath.substr(start, colon - start), writePath.substr(colon + 1, bar - colon - 1)});
    }
    start = bar + 1;
  }
  return entries;
}

}  // namespace vesk
