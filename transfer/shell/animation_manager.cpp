/*
 * Parses the control style settings file line by line into QAnimationItem entries, and stores the
 * button animation options in QSettings. QAnimationSettingReader keeps one open stream. Each
 * ReadItem call rewinds it and scans for a "BEGINSETTING()" opener. It then checks that the next
 * line names the wanted control and passes the rest of the block to ReadBlockBody, which fills the
 * count, the path and the style text. SettingReader and ButtonManager give one reader and one
 * manager per process, and the manager holds a pointer to that reader. Open must therefore succeed
 * before LoadItem can find anything.
 */
#include "transfer/shell/animation_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace anime {

namespace {

// Only the line is upper-cased, not the keyword, so the match ignores case only for upper-case
// keywords; "controlName=x;" matches "CONTROLNAME".
bool Contains(const std::string& line, const char* keyword) {
  std::string upper(line);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper.find(keyword) != std::string::npos;
}

// The text between the first "=" and the first ";" after it (to the end of
// the line when there is no ";").
std::string KeyValue(const std::string& line) {
  // Nothing is trimmed. "CONTROLNAME= TabSource;" gives " TabSource", which does not equal
  // "TabSource". "RESOURCEPATH=a/b" with no ";" gives "a/b".
  size_t eq = line.find('=');
  if (eq == std::string::npos) return std::string();
  size_t semi = line.find(';', eq + 1);
  return line.substr(eq + 1, semi == std::string::npos ? std::string::npos : semi - eq - 1);
}

std::string WithoutComment(const std::string& line) {
  // Cuts at the first "//" anywhere on the line, including one inside a path in the style text.
  size_t cut = line.find("//");
  return cut == std::string::npos ? line : line.substr(0, cut);
}

bool NextLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  // The file is opened in binary mode, so a CRLF line end leaves a trailing '\r'. Without this
  // step it would end up in the values and the names.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

enum class BlockEnd { Complete, Abandoned, EndOfFile };

// Reads the rest of a block whose name line has been read: key lines, then
// the style text. A new "BEGINSETTING()" before "BEGINCSS" is handed back in
// reopen so the caller can start over with it.
BlockEnd ReadBlockBody(std::istream& in, QAnimationItem& item, bool& reopen) {
  std::string line;
  reopen = false;
  while (NextLine(in, line)) {
    if (Contains(line, "ENDSETTING")) return BlockEnd::Abandoned;
    if (Contains(line, "BEGINSETTING()")) {
      reopen = true;
      return BlockEnd::Abandoned;
    }
    if (Contains(line, "BEGINCSS")) {
      std::string css;
      while (NextLine(in, line)) {
        // ENDCSS is tested on the raw line before comments are cut, so even a "// ENDCSS" line
        // closes the style text.
        if (Contains(line, "ENDCSS")) {
          item.styleText = css;
          return BlockEnd::Complete;
        }
        css += WithoutComment(line);
        css += "\n";
      }
      return BlockEnd::EndOfFile;  // a style text never closed does not count
    }
    // A line holding both keywords sets only the count. atoi gives 0 for a value that is not a
    // number.
    if (Contains(line, "ANIMATIONFILECOUNT")) {
      item.fileCount = std::atoi(KeyValue(line).c_str());
    } else if (Contains(line, "RESOURCEPATH")) {
      item.resourcePath = KeyValue(line);
    }
  }
  return BlockEnd::EndOfFile;
}

}  // namespace

bool QAnimationSettingReader::Open(const std::string& path) {
  path_ = path;
  if (in_.is_open()) in_.close();
  // Drops the state flags left by reads on the earlier file.
  in_.clear();
  in_.open(path, std::ios::in | std::ios::binary);
  return in_.is_open();
}

bool QAnimationSettingReader::ReadItem(const std::string& name, QAnimationItem& item) {
  if (!in_.is_open()) return false;
  // Every earlier search ended at end of file, which sets the eof and fail bits. The flags are
  // cleared first because seekg does nothing on a stream in a failed state.
  in_.clear();
  in_.seekg(0);
  std::string line;
  bool haveOpener = false;
  for (;;) {
    if (!haveOpener) {
      if (!NextLine(in_, line)) return false;
      // Only lines containing the opener start a block; anything between blocks is ignored.
      if (!Contains(line, "BEGINSETTING()")) continue;
    }
    haveOpener = false;
    if (!NextLine(in_, line)) return false;
    if (!Contains(line, "CONTROLNAME")) {
      // The line after an opener is not a name line. If it is itself an opener, it is kept so the
      // next pass starts a block with it instead of skipping it.
      haveOpener = Contains(line, "BEGINSETTING()");
      continue;
    }
    // This is another control's block. The opener search resumes from here and skips its lines.
    if (KeyValue(line) != name) continue;
    QAnimationItem found;
    found.name = name;
    bool reopen = false;
    switch (ReadBlockBody(in_, found, reopen)) {
      // Only a block whose style text reaches ENDCSS fills item. The caller's item is untouched on
      // every other outcome.
      case BlockEnd::Complete: item = found; return true;
      case BlockEnd::EndOfFile: return false;
      // After an ENDSETTING the search goes on to the next opener. A new opener inside the block
      // starts that block at once.
      case BlockEnd::Abandoned: haveOpener = reopen; break;
    }
  }
}

void QAnimationButtonManager::SaveSettings(QSettings* settings) {
  if (settings == nullptr) return;
  settings->setValue("AnimationButton/FontBold", fontBold);
  settings->setValue("AnimationButton/ZommSize", zoomSize);
  settings->setValue("AnimationButton/AnimationTime", animationTime);
}

void QAnimationButtonManager::LoadSettings(QSettings* settings) {
  if (settings == nullptr) return;
  // A missing key sets the member to false or 0, not to its initial true, 2 or 70.
  fontBold = settings->value("AnimationButton/FontBold", false).toBool();
  zoomSize = settings->value("AnimationButton/ZommSize", 0).toInt();
  animationTime = settings->value("AnimationButton/AnimationTime", 0).toInt();
}

QAnimationSettingReader& SettingReader() {
  // This is a function-local static, built on the first call and shared by every caller.
  static QAnimationSettingReader reader;
  return reader;
}

QAnimationButtonManager& ButtonManager() {
  // SettingReader runs before the manager is built, so the reader exists first and outlives
  // nothing it depends on.
  static QAnimationButtonManager manager(&SettingReader());
  return manager;
}

}  // namespace anime
