/*
 * Builds a FileEntry from a bar-separated session item text, reading at most four fields.
 */
#include "transfer/engine/file_entry.h"

#include <cctype>

#include "platform/files.h"

FileEntry FileEntry::fromItemText(const std::string& itemText) {
  std::string fields[4];
  size_t start = 0;
  for (std::string& field : fields) {
    // After a last field that has no '|', start lies past the end, so the remaining fields stay
    // empty. For example, "a.mp4|mp4" gives tag "MP4", an empty key and a false flag.
    if (start > itemText.size()) break;
    size_t bar = itemText.find('|', start);
    if (bar == std::string::npos) {
      field = itemText.substr(start);
      start = itemText.size() + 1;
    } else {
      field = itemText.substr(start, bar - start);
      start = bar + 1;
    }
  }
  FileEntry entry;
  entry.sourcePath = fields[0];
  for (char c : fields[1]) entry.typeTag += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  entry.targetKey = fields[2];
  entry.taskFlag = fields[3] == "1";
  entry.targetName = platform::FileNamePart(entry.sourcePath);
  return entry;
}
