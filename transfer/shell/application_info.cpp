/*
 * Defines the two brand classes, which differ in their links and brand number, and the
 * process-wide instance that getApplicationInfo builds on first use. The choice of brand starts in
 * ReadBrandNumber, which opens the archive with the settings' password and parses the productid
 * element of its XML entry. MakeApplicationInfo then maps that number to a class.
 * SetApplicationInfo replaces the instance directly, so calling it before the first
 * getApplicationInfo skips the archive entirely.
 */
#include "transfer/shell/application_info.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "transfer/documents/app_context.h"
#include "transfer/documents/zip_archive.h"
#include "transfer/shell/control_styles.h"

namespace {

const char* const kVersion = "9.1.3.7";
const char* const kReleaseDate = "1/04/2014";
const char* const kBuildType = "Official";
// The brand file is a few bytes; anything larger is not ours.
constexpr uint32_t kMaxBrandFileSize = 64 * 1024;

std::unique_ptr<IApplicationInfo>& Instance() {
  // This is the one owner of the process-wide object. It stays empty until getApplicationInfo or
  // SetApplicationInfo fills it.
  static std::unique_ptr<IApplicationInfo> instance;
  return instance;
}

}  // namespace

IApplicationInfo::IApplicationInfo(std::string version, std::string releaseDate, std::string buildType)
    : version_(std::move(version)), releaseDate_(std::move(releaseDate)), buildType_(std::move(buildType)) {}

IApplicationInfo::~IApplicationInfo() = default;

std::string IApplicationInfo::version() const { return version_; }
std::string IApplicationInfo::releaseDate() const { return releaseDate_; }
std::string IApplicationInfo::buildType() const { return buildType_; }

OrvexApplicationInfo::OrvexApplicationInfo() : IApplicationInfo(kVersion, kReleaseDate, kBuildType) {}

std::string OrvexApplicationInfo::link(int kind) const {
  if (kind == 0) return "https://www.orvex.example.com/";
  if (kind == 1) return "https://www.orvex.example.com/ambrosk/tutorial.html";
  return std::string();
}

// This brand has no text for any kind, so the result is always empty.
std::string OrvexApplicationInfo::text(int) const { return std::string(); }
int OrvexApplicationInfo::brandNumber() const { return 1; }
std::string OrvexApplicationInfo::processName() const { return "Orvex_Process"; }

TamselApplicationInfo::TamselApplicationInfo() : IApplicationInfo(kVersion, kReleaseDate, kBuildType) {}

std::string TamselApplicationInfo::link(int kind) const {
  if (kind == 0) return "https://www.tamsel.example.org/";
  if (kind == 1) return "https://www.tamsel.example.org/help/ambrosk-guide.html";
  return std::string();
}

std::string TamselApplicationInfo::text(int) const { return std::string(); }
int TamselApplicationInfo::brandNumber() const { return 0; }
std::string TamselApplicationInfo::processName() const { return "Orvex_Process"; }

namespace shell {

int ReadBrandNumber(const std::string& archivePath, const std::string& password) {
  if (!platform::FileExists(archivePath)) return -1;
  ZipArchive archive(password.c_str());
  if (!archive.open(archivePath)) return -1;
  const ZipEntry* entry = archive.find("appcfg.xml");
  // The size is checked before anything is allocated, so an entry claiming a huge size is rejected
  // without being read.
  if (entry == nullptr || entry->uncompressedSize > kMaxBrandFileSize) return -1;
  // The buffer is one byte larger than the entry and zero-filled; only the entry's own bytes are
  // handed to the parser.
  std::vector<char> buffer(static_cast<size_t>(entry->uncompressedSize) + 1, '\0');
  if (!archive.read(entry, buffer.data(), buffer.size())) return -1;
  try {
    std::istringstream stream(std::string(buffer.data(), entry->uncompressedSize));
    boost::property_tree::ptree tree;
    // read_xml throws on malformed XML, and get<int> throws when productid is absent or not an
    // integer; both give -1. trim_whitespace lets "<productid> 1 </productid>" parse as 1.
    boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
    return tree.get<int>("productid");
  } catch (const std::exception&) { return -1; }
}

std::unique_ptr<IApplicationInfo> MakeApplicationInfo(int productId) {
  // An unreadable archive (-1) and every id other than 1 fall to the default class.
  if (productId == 1) return std::make_unique<TamselApplicationInfo>();
  return std::make_unique<OrvexApplicationInfo>();
}

void SetApplicationInfo(std::unique_ptr<IApplicationInfo> info) { Instance() = std::move(info); }

}  // namespace shell

IApplicationInfo& getApplicationInfo() {
  std::unique_ptr<IApplicationInfo>& instance = Instance();
  // The instance is built only once; later calls reuse it even if the archive changes.
  if (!instance) {
    // The folder comes from AppDirectory, so a folder set with SetAppDirectory also moves where
    // the archive is looked for.
    const std::string path = shell::AppDirectory().toLocal8Bit().toStdString() + "/appcfg.zip";
    const std::string password = AppContext::instance().settings().brandArchivePassword();
    instance = shell::MakeApplicationInfo(shell::ReadBrandNumber(path, password));
  }
  return *instance;
}
