// Pieces the main dialog's files share (kov_move_it_dlg.cpp, the form and the
// run): the texts of a stopped run and of a skipped file, and the lookup of a
// queued file's entry.
#pragma once

#include <QString>
#include <string>

class DeviceModel;
struct FileEntry;

namespace workbench {

QString StoppedText();
QString SkippedText();

// The entry queued for target under the name name (nullptr when none).
FileEntry* EntryByTargetName(DeviceModel* model, const std::string& name, const std::string& target);

}  // namespace workbench
