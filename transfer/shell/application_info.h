// Brand information: which of the maker's two brands this copy presents, its
// web links and the build information. The brand is read once per process
// from appcfg.xml inside the encrypted archive appcfg.zip beside the program.
#pragma once

#include <memory>
#include <string>

class IApplicationInfo {
 public:
  IApplicationInfo(std::string version, std::string releaseDate, std::string buildType);
  virtual ~IApplicationInfo();
  // kind 0: the brand's home page, kind 1: its tutorial page, else "".
  virtual std::string link(int kind) const = 0;
  virtual std::string text(int kind) const = 0;
  // 1 for brand A (Orvex), 0 for brand B (Tamsel).
  virtual int brandNumber() const = 0;
  virtual std::string processName() const = 0;
  virtual std::string version() const;
  virtual std::string releaseDate() const;
  virtual std::string buildType() const;

 private:
  std::string version_;
  std::string releaseDate_;
  std::string buildType_;
};

class OrvexApplicationInfo : public IApplicationInfo {
 public:
  OrvexApplicationInfo();
  std::string link(int kind) const override;
  std::string text(int kind) const override;
  int brandNumber() const override;
  std::string processName() const override;
};

class TamselApplicationInfo : public IApplicationInfo {
 public:
  TamselApplicationInfo();
  std::string link(int kind) const override;
  std::string text(int kind) const override;
  int brandNumber() const override;
  std::string processName() const override;
};

namespace shell {

// The productid of appcfg.xml inside the archive at path, opened with
// password; -1 when the archive, the entry or the number cannot be read.
int ReadBrandNumber(const std::string& archivePath, const std::string& password);
// Brand B for product id 1, brand A for every other value.
std::unique_ptr<IApplicationInfo> MakeApplicationInfo(int productId);
// Replaces the process-wide instance (tests choose a brand this way).
void SetApplicationInfo(std::unique_ptr<IApplicationInfo> info);

}  // namespace shell

// The process-wide brand information: on first use read from appcfg.zip in
// the program folder with the archive password of the settings; kept until
// the process ends.
IApplicationInfo& getApplicationInfo();
