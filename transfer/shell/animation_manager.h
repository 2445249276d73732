// Per-control entries of the control style settings file
// (Ambrel_AnimationSetting.txt): the control's style text and the description
// of its button animation, kept by name for the life of the process.
//
// File format: blocks of lines; a line matches a keyword when it contains it,
// ignoring case. "BEGINSETTING()" opens a block, the next line must hold
// "CONTROLNAME=name;", then "ANIMATIONFILECOUNT=n;" and "RESOURCEPATH=path;"
// in any order, then the lines between "BEGINCSS" and "ENDCSS" (with "//"
// comments cut) are the style text. "ENDSETTING" before "BEGINCSS" abandons
// the block. The first complete block of a name wins.
#pragma once

#include <QSettings>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace anime {

struct QAnimationItem {
  std::string name;
  int fileCount = 0;
  std::string resourcePath;
  std::string styleText;
};

// Reads entries from the settings file; the file is searched from its start
// for every name.
class QAnimationSettingReader {
 public:
  // Remembers path and opens it; true when open. Paths of any length.
  bool Open(const std::string& path);
  bool IsOpen() const { return in_.is_open(); }
  const std::string& Path() const { return path_; }
  // Fills item from the first complete block named name; true when found.
  bool ReadItem(const std::string& name, QAnimationItem& item);

 private:
  std::ifstream in_;
  std::string path_;
};

template <typename Item>
class QBasicAnimationManager {
 public:
  explicit QBasicAnimationManager(QAnimationSettingReader* reader) : reader_(reader) {}
  virtual ~QBasicAnimationManager() = default;
  virtual void SaveSettings(QSettings* settings) = 0;
  virtual void LoadSettings(QSettings* settings) = 0;

  // Reads name through the reader and keeps it. Returns nothing when the name
  // is already kept (the first item stays) or when the reader has no block.
  Item* LoadItem(const std::string& name) {
    if (items_.count(name) != 0 || reader_ == nullptr) return nullptr;
    auto item = std::make_unique<Item>();
    if (!reader_->ReadItem(name, *item)) return nullptr;
    Item* kept = item.get();
    items_.emplace(name, std::move(item));
    return kept;
  }
  Item* FindItem(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second.get();
  }
  void Clear() { items_.clear(); }
  size_t Count() const { return items_.size(); }

 private:
  std::map<std::string, std::unique_ptr<Item>> items_;
  QAnimationSettingReader* reader_;
};

class QAnimationButtonManager : public QBasicAnimationManager<QAnimationItem> {
 public:
  using QBasicAnimationManager::QBasicAnimationManager;
  void SaveSettings(QSettings* settings) override;
  void LoadSettings(QSettings* settings) override;

  bool fontBold = true;
  int zoomSize = 2;
  int animationTime = 70;
};

// The process-wide reader and the manager bound to it.
QAnimationSettingReader& SettingReader();
QAnimationButtonManager& ButtonManager();

}  // namespace anime
