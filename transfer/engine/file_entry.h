// One file of the session: where it comes from, where it goes and how its
// last transfer ended.
#pragma once

#include <string>

struct FileEntry {
  bool selected = false;   // the user's check mark; only selected entries move
  bool taskFlag = false;   // the state file's selection flag
  std::string sourcePath;  // full path of the source file
  std::string typeTag;     // upper-cased type tag, chooses the target folder
  std::string targetName;  // name or full path on the target
  std::string targetKey;   // name of the target this file goes to
  bool skip = false;       // set by the Skip policy when the name exists
  bool resultOk = false;   // outcome of the last run
  std::string resultText;  // message of the last run; empty on success

  // Excluded entries take no part in a run.
  bool excluded() const { return !selected || skip; }

  // An entry from a session item text "path|type|target|flag|". Missing
  // fields read as empty; targetName starts as the file name of the path.
  static FileEntry fromItemText(const std::string& itemText);
};
