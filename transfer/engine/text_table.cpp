/*
 * Keeps the built-in English texts in a constant table sorted by id and looks them up by binary
 * search; SubstituteArgs fills the %1 and %2 placeholders of such a text in a single left-to-right
 * pass.
 */
#include "transfer/engine/text_table.h"

#include <algorithm>
#include <iterator>

namespace vesk {

namespace {

struct TextRow {
  int id;
  const char* text;
};

// Sorted by id.
constexpr TextRow kTexts[] = {
    {101, "&About Ambrosk..."},
    {102, "Status..."},
    {103, "Name"},
    {104, "Size"},
    {105, "Path"},
    {106, "Source"},
    {107, "Target"},
    {108, "Please connect %s."},
    {109, "Common"},
    {110, "PSP"},
    {111, "iPod"},
    {112, "Zune"},
    {113, "Windows Mobile"},
    {114, "BlackBerry"},
    {115, "Nokia"},
    {116, "Ready to transfer to %s."},
    {117, "Looking for the iPod..."},
    {118, "No iPod was found.\nPlease connect your iPod and wait until its drive is mounted."},
    {119, "Zune software is not found.\nPlease download and install Zune software at first."},
    {120, "No selected file to transfer to %s."},
    {121, "Device"},
    {122, "Information"},
    {123,
     "No file was transferred.\nIt may because connection was lost.\nYou can try to transfer again to see the result."},
    {124, "%1 files were transferred successfully.\n%2\nYou can transfer the remaining files later."},
    {125, "All files were transfered successfully.\n%1"},
    {126, "Please disconnect PSP device and enjoy it."},
    {127, "There is't enough free space on %s.\nPlease delete some files on %s or don't transfer some files."},
    {128, "Please remove your iPod safely before you unplug it."},
    {129, "Please connect Zune to your PC,and sync with Zune software."},
    {130, "Are you sure to delete the files"},
    {131, "Transfer finished."},
    {132,
     "The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be "
     "reached.\nEject it in your file manager before you unplug it."},
    {10011, "Error when opening"},
    {10012, "File type (%1) is not supported by %2."},
    {10013, "Error when opening file %1 on %2."},
    {10014, "Connection to %1 was lost."},
    {10015, "Transfer was cancelled."},
};

}  // namespace

// lower_bound relies on kTexts staying sorted by id; a row added out of order can make lookups
// miss. Example: 10014 lands on its own row; 133 lands on the 10011 row, whose id differs, so the
// answer is false.
bool BuiltinAppString(int id, std::string& out) {
  auto it = std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                             [](const TextRow& row, int key) { return row.id < key; });
  // Covers both an id above the last row and an id that falls between two rows.
  if (it == std::end(kTexts) || it->id != id) return false;
  out = it->text;
  return true;
}

// Example: ("%1 files were transferred", "3") gives "3 files were transferred", and a "%2" with
// the default empty arg2 simply disappears.
std::string SubstituteArgs(const std::string& text, const std::string& arg1, const std::string& arg2) {
  std::string result;
  // Only a capacity guess; result still grows as needed when one placeholder occurs several times.
  result.reserve(text.size() + arg1.size() + arg2.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Any other character after "%", such as the printf-style "%s" of rows 108 and 127, or a "%"
    // at the very end, is copied unchanged.
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      result += text[i + 1] == '1' ? arg1 : arg2;
      // Skips the digit as well, so an argument that itself contains "%1" is never expanded again.
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace vesk
