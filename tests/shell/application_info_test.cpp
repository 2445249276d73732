// Brand selection from appcfg.zip archives made with Info-ZIP's traditional
// encryption at test time, and the About box of each brand.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <string>

#include "platform/registry.h"
#include "tests/support/gui/qt_test_app.h"
#include "tests/support/scratch.h"
#include "transfer/documents/app_context.h"
#include "transfer/settings/settings_store.h"
#include "transfer/shell/about_dlg.h"
#include "transfer/shell/application_info.h"
#include "transfer/shell/control_styles.h"

namespace {

using testsupport::ScopedEnv;
using testsupport::ScratchDir;

// Every archive below is encrypted with the store's default brand archive password unless a case
// passes another.
const std::string kPassword = SettingsStore::kDefaultBrandArchivePassword;

// Zips folder/<entry> (holding xml) into folder/appcfg.zip with zip -P.
std::string MakeArchive(const ScratchDir& dir, const std::string& xml, const std::string& password = kPassword,
                        const std::string& entry = "appcfg.xml") {
  // The command runs inside the scratch folder, deletes any earlier appcfg.zip so zip creates
  // rather than updates it, and adds only the one entry; -X leaves out extra file attributes and
  // -P sets the password. Path and password sit in single quotes, so neither may itself contain a
  // single quote.
  testsupport::WriteFile(dir / entry, xml);
  const std::string command = "cd '" + dir.path() + "' && rm -f appcfg.zip && zip -q -X -P '" + password +
                              "' appcfg.zip '" + entry + "' >/dev/null";
  // EXPECT rather than ASSERT, so a failed zip run is reported yet the archive path is still
  // returned.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return dir / "appcfg.zip";
}

// brandNumber is what MakeApplicationInfo picks for that product id: 0 only for id 1, and 1 for
// every other value, including the -1 that ReadBrandNumber gives on failure.
struct BrandCase {
  const char* what;
  const char* xml;
  int productId;  // what ReadBrandNumber gives
  int brandNumber;
};

// Only a whole integer, optionally padded with whitespace, in a root productid element counts;
// anything else gives -1. Example: <productid>1x</productid> gives -1, not 1, and so brand 1
// rather than brand 0.
const BrandCase kBrandCases[] = {
    {"product 1: brand B", "<productid>1</productid>", 1, 0},
    {"product 0: brand A", "<productid>0</productid>", 0, 1},
    {"product 2: brand A", "<productid>2</productid>", 2, 1},
    {"product -5: brand A", "<productid>-5</productid>", -5, 1},
    {"declaration and blanks around the number", "<?xml version=\"1.0\"?>\n<productid>\n   1 \t\n</productid>\n", 1, 0},
    {"no productid", "<config><brand>1</brand></config>", -1, 1},
    {"productid below another element", "<config><productid>1</productid></config>", -1, 1},
    {"not a number", "<productid>one</productid>", -1, 1},
    {"number with trailing text", "<productid>1x</productid>", -1, 1},
    {"malformed XML", "<productid>1</product", -1, 1},
    {"empty file", "", -1, 1},
};

TEST(BrandInfo, ProductIdOfTheArchiveChoosesTheBrand) {
  for (const BrandCase& c : kBrandCases) {
    SCOPED_TRACE(c.what);
    // A fresh scratch folder per case keeps each archive apart.
    ScratchDir dir;
    const std::string archive = MakeArchive(dir, c.xml);
    const int productId = shell::ReadBrandNumber(archive, kPassword);
    EXPECT_EQ(productId, c.productId);
    EXPECT_EQ(shell::MakeApplicationInfo(productId)->brandNumber(), c.brandNumber);
  }
}

// Every way the archive can fail to open or lack a readable appcfg.xml entry gives -1, which maps
// to brand number 1.
TEST(BrandInfo, UnreadableArchivesGiveBrandA) {
  ScratchDir dir;
  const std::string xml = "<productid>1</productid>";
  struct Case {
    const char* what;
    std::string path;
    std::string password;
  };
  ScratchDir wrongEntry;
  ScratchDir notZip;
  testsupport::WriteFile(notZip / "appcfg.zip", "<productid>1</productid>");
  // Array elements are initialized in order, so the empty-password case reuses the archive the
  // wrong-password case just built in dir; nothing is ever written at missing.zip, and notZip
  // holds plain XML under the zip name.
  const Case cases[] = {
      {"wrong password", MakeArchive(dir, xml), "QRM-7TD-WEN-KOL-PAV-HUS-DIR-MOK-ZEPHYRIX"},
      {"empty password", dir / "appcfg.zip", ""},
      {"no archive", dir / "missing.zip", kPassword},
      {"entry under another name", MakeArchive(wrongEntry, xml, kPassword, "brand.xml"), kPassword},
      {"not a zip archive", notZip / "appcfg.zip", kPassword},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int productId = shell::ReadBrandNumber(c.path, c.password);
    EXPECT_EQ(productId, -1);
    EXPECT_EQ(shell::MakeApplicationInfo(productId)->brandNumber(), 1);
  }
}

TEST(BrandInfo, BrandsDifferOnlyInNumberAndLinks) {
  OrvexApplicationInfo a;
  TamselApplicationInfo b;
  for (const IApplicationInfo* info :
       {static_cast<const IApplicationInfo*>(&a), static_cast<const IApplicationInfo*>(&b)}) {
    EXPECT_EQ(info->version(), "9.1.3.7");
    EXPECT_EQ(info->releaseDate(), "1/04/2014");
    EXPECT_EQ(info->buildType(), "Official");
    EXPECT_EQ(info->processName(), "Orvex_Process");
    EXPECT_EQ(info->text(0), "");
    EXPECT_EQ(info->link(2), "");
    EXPECT_EQ(info->link(-1), "");
    EXPECT_EQ(info->link(0).rfind("https://", 0), 0u);
    EXPECT_NE(info->link(1), info->link(0));
  }
  EXPECT_NE(a.link(0), b.link(0));
  EXPECT_NE(a.link(1), b.link(1));
}

// The process-wide instance reads appcfg.zip beside the program with the
// password of the ArchivePassword setting, once.
class ProcessBrandTest : public ::testing::Test {
 protected:
  // SetUp drops the cached application info and the AppContext so that getApplicationInfo reads
  // the archive afresh in each test; TearDown does the same and points the app directory back at
  // the built program folder.
  void SetUp() override {
    testsupport::QtTestApp();
    AppContext::destroyInstance();
    shell::SetApplicationInfo(nullptr);
  }
  void TearDown() override {
    shell::SetApplicationInfo(nullptr);
    AppContext::destroyInstance();
    shell::SetAppDirectory(QStringLiteral(FERRONA_APP_DIR));
  }
  // Stores ArchivePassword as a string value under the application's key for the current user
  // through the platform registry layer; the size passed counts the terminating null byte.
  void SetPasswordSetting(const std::string& password) {
    platform::HKEY key = nullptr;
    ASSERT_EQ(platform::RegCreateKeyA(platform::kHkeyCurrentUser, "Software\\Ferrona", &key), 0);
    ASSERT_EQ(platform::RegSetValueExA(key, "ArchivePassword", 0, platform::kRegSz,
                                       reinterpret_cast<const uint8_t*>(password.c_str()),
                                       static_cast<platform::DWORD>(password.size() + 1)),
              0);
    platform::RegCloseKey(key);
  }

  ScratchDir scratch_;
  // Points the registry layer at a folder inside this test's scratch directory; it is declared
  // after scratch_ because members are constructed in declaration order and its value is built
  // from that folder.
  ScopedEnv registry_{"FERRONA_REGISTRY_DIR", scratch_ / "registry"};
};

// The archive uses a password other than the default, so the first read fails and gives brand 1;
// once the info and context are reset and the setting holds the right password, product 1 gives
// brand 0.
TEST_F(ProcessBrandTest, ArchivePasswordComesFromTheSettings) {
  ScratchDir program;
  MakeArchive(program, "<productid>1</productid>", "another-password");
  // chopped(1) removes the last character of the scratch path, its trailing separator.
  shell::SetAppDirectory(QString::fromStdString(program.path()).chopped(1));
  EXPECT_EQ(getApplicationInfo().brandNumber(), 1);  // the default password does not open it
  shell::SetApplicationInfo(nullptr);
  AppContext::destroyInstance();
  SetPasswordSetting("another-password");
  EXPECT_EQ(getApplicationInfo().brandNumber(), 0);
  // Read once: a changed archive has no effect on the running process.
  MakeArchive(program, "<productid>0</productid>", "another-password");
  EXPECT_EQ(getApplicationInfo().brandNumber(), 0);
}

// The built archive holds product 0 under the default password, so the process-wide instance picks
// brand 1.
TEST_F(ProcessBrandTest, BuiltArchiveSelectsBrandA) {
  shell::SetAppDirectory(QStringLiteral(FERRONA_APP_DIR));
  ASSERT_TRUE(QFile::exists(QStringLiteral(FERRONA_APP_DIR "/appcfg.zip")));
  EXPECT_EQ(shell::ReadBrandNumber(FERRONA_APP_DIR "/appcfg.zip", kPassword), 0);
  EXPECT_EQ(getApplicationInfo().brandNumber(), 1);
}

TEST_F(ProcessBrandTest, AboutBoxShowsVersionLinkAndNoticeOfTheBrand) {
  OrvexApplicationInfo brandA;
  TamselApplicationInfo brandB;
  struct Case {
    const IApplicationInfo* info;
    const char* company;
  };
  for (const Case& c : {Case{&brandA, "Orvex Software"}, Case{&brandB, "Tamsel Media"}}) {
    SCOPED_TRACE(c.company);
    // Each brand's About box is built without a parent from that brand's info; its label texts are
    // checked before and after show, and clicking OK must hide it.
    CAboutDlg about(nullptr, *c.info);
    auto* link = about.findChild<QLabel*>("m_pLabelLink");
    auto* company = about.findChild<QLabel*>("m_pLabelCompany");
    auto* version = about.findChild<QLabel*>("m_pLabelVersion");
    const QString address = QString::fromStdString(c.info->link(0));
    EXPECT_EQ(link->text(), QString("<a href='%1'>%1</a>").arg(address));  // before it is shown
    EXPECT_TRUE(company->text().contains(c.company)) << company->text().toStdString();
    about.show();
    EXPECT_EQ(link->text(), address);
    // The version label is a fixed word followed by the version text from the settings of the
    // AppContext.
    EXPECT_EQ(version->text().toStdString(), "Ambrosk " + AppContext::instance().settings().versionText());
    EXPECT_TRUE(company->text().contains(c.company));
    EXPECT_EQ(about.windowTitle(), "Ambrosk");
    EXPECT_EQ(about.findChild<QPushButton*>("m_pButtonOK")->text(), "OK");
    EXPECT_FALSE(about.findChild<QLabel*>("m_pLabelIcon")->pixmap(Qt::ReturnByValue).isNull());
    about.findChild<QPushButton*>("m_pButtonOK")->click();
    EXPECT_FALSE(about.isVisible());
  }
}

}  // namespace
