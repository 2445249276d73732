/*
 * Exercises the animation settings reader and the button manager that caches its items, then
 * checks the shipped style file and bitmaps. Reader tests write a settings text into a scratch
 * folder, open it with QAnimationSettingReader and ask ReadItem for one control name, comparing
 * the resulting item with a table row. Manager tests hand a reader to QAnimationButtonManager,
 * whose LoadItem parses and caches by name while FindItem only looks in that cache, and round-trip
 * its three display settings through an INI QSettings. The last two tests need a Qt application
 * and look up the shipped controls and images in the resource bundle.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QSettings>
#include <string>
#include <vector>

#include "tests/support/gui/qt_test_app.h"
#include "tests/support/scratch.h"
#include "transfer/shell/animation_manager.h"
#include "transfer/shell/control_styles.h"

namespace {

// One table row: the settings text written to disk, the control name asked for, whether ReadItem
// should succeed, and the fields the item must then hold; the fields are compared only when found
// is true, and 0 or empty means the block sets none.
struct ReaderCase {
  const char* what;
  const char* file;
  const char* name;
  bool found;
  const char* style;
  int fileCount;
  const char* resourcePath;
};

// Each row isolates one parsing rule. Values stop at the semicolon, so RESOURCEPATH=:/x/; yields
// :/x/. In the comment row, 'QLabel{} // note' keeps the text before the slashes including its
// trailing space, and the whole-line comment leaves an empty line, so the style is 'QLabel{} \n\n'
// with CRLF turned into plain newlines.
const ReaderCase kReaderCases[] = {
    {"plain block",
     "BEGINSETTING()\nCONTROLNAME=A;\nANIMATIONFILECOUNT=12;\nRESOURCEPATH=:/x/"
     ";\nBEGINCSS\nQPushButton{}\nENDCSS\nENDSETTING\n",
     "A", true, "QPushButton{}\n", 12, ":/x/"},
    {"first complete block wins",
     "BEGINSETTING()\nCONTROLNAME=A;\nBEGINCSS\none\nENDCSS\nENDSETTING\nBEGINSETTING()\nCONTROLNAME=A;"
     "\nBEGINCSS\ntwo\nENDCSS\n",
     "A", true, "one\n", 0, ""},
    {"a block without BEGINCSS gives way to a later one",
     "BEGINSETTING()\nCONTROLNAME=A;\nRESOURCEPATH=p;\nENDSETTING\nBEGINSETTING()\nCONTROLNAME=A;"
     "\nBEGINCSS\nlater\nENDCSS\n",
     "A", true, "later\n", 0, ""},
    {"a block without BEGINCSS alone is not found",
     "BEGINSETTING()\nCONTROLNAME=A;\nANIMATIONFILECOUNT=3;\nENDSETTING\n", "A", false, "", 0, ""},
    {"style text never closed is not found", "BEGINSETTING()\nCONTROLNAME=A;\nBEGINCSS\nx\n", "A", false, "", 0, ""},
    {"keywords ignore case, comments are cut, CRLF lines",
     "beginSetting()\r\nControlName=A;\r\nresourcePath=r;\r\nbegincss\r\nQLabel{} // note\r\n// whole "
     "line\r\nendCss\r\n",
     "A", true, "QLabel{} \n\n", 0, "r"},
    {"names compare exactly", "BEGINSETTING()\nCONTROLNAME=ButtonUp;\nBEGINCSS\nx\nENDCSS\n", "ButtonUP", false, "", 0,
     ""},
    {"the line after the opener must name the control",
     "BEGINSETTING()\nBEGINCSS\nx\nENDCSS\nBEGINSETTING()\nCONTROLNAME=A;\nBEGINCSS\ny\nENDCSS\n", "A", true, "y\n", 0,
     ""},
    {"other blocks are passed over",
     "BEGINSETTING()\nCONTROLNAME=B;\nBEGINCSS\nb\nENDCSS\nENDSETTING\nBEGINSETTING()\nCONTROLNAME=A;"
     "\nBEGINCSS\na\nENDCSS\n",
     "A", true, "a\n", 0, ""},
    {"empty file", "", "A", false, "", 0, ""},
};

// One scratch folder serves all rows: each pass overwrites settings.txt and builds a fresh reader
// and item, so nothing carries from one case to the next.
TEST(AnimationSettingReader, ReadsBlocksByTheFileRules) {
  testsupport::ScratchDir dir;
  for (const ReaderCase& c : kReaderCases) {
    SCOPED_TRACE(c.what);
    testsupport::WriteFile(dir / "settings.txt", c.file);
    anime::QAnimationSettingReader reader;
    // Open succeeds even for the empty file; only ReadItem reports whether the name is present.
    ASSERT_TRUE(reader.Open(dir / "settings.txt"));
    anime::QAnimationItem item;
    EXPECT_EQ(reader.ReadItem(c.name, item), c.found);
    if (c.found) {
      EXPECT_EQ(item.name, c.name);
      EXPECT_EQ(item.styleText, c.style);
      EXPECT_EQ(item.fileCount, c.fileCount);
      EXPECT_EQ(item.resourcePath, c.resourcePath);
    }
  }
}

// Six nested folders of 60 characters each push the path past 260 characters to show Open is not
// capped there; the final two calls show that a failed Open leaves the reader unable to read the
// file opened before.
TEST(AnimationSettingReader, OpensPathsLongerThanAWindowsBuffer) {
  testsupport::ScratchDir dir;
  std::string folder = dir.path();
  for (int i = 0; i < 6; ++i) folder += std::string(60, 'd') + "/";
  testsupport::WriteFile(folder + "s.txt", "BEGINSETTING()\nCONTROLNAME=A;\nBEGINCSS\nx\nENDCSS\n");
  ASSERT_GT(folder.size(), 260u);
  anime::QAnimationSettingReader reader;
  ASSERT_TRUE(reader.Open(folder + "s.txt"));
  anime::QAnimationItem item;
  EXPECT_TRUE(reader.ReadItem("A", item));
  EXPECT_FALSE(reader.Open(folder + "missing.txt"));
  EXPECT_FALSE(reader.ReadItem("A", item));
}

// A found name is cached at its first LoadItem; a miss is not cached, so FindItem still returns
// null for it.
TEST(AnimationButtonManager, CachesFoundNamesOnceAndNotMissingOnes) {
  testsupport::ScratchDir dir;
  testsupport::WriteFile(dir / "s.txt", "BEGINSETTING()\nCONTROLNAME=A;\nBEGINCSS\nfirst\nENDCSS\n");
  anime::QAnimationSettingReader reader;
  ASSERT_TRUE(reader.Open(dir / "s.txt"));
  anime::QAnimationButtonManager manager(&reader);

  ASSERT_NE(manager.LoadItem("A"), nullptr);
  EXPECT_EQ(manager.LoadItem("B"), nullptr);
  EXPECT_EQ(manager.FindItem("B"), nullptr);

  // The file changes: a cached name keeps its first item, a missing name is read again.
  testsupport::WriteFile(dir / "s.txt",
                         "BEGINSETTING()\nCONTROLNAME=A;\nBEGINCSS\nsecond\nENDCSS\nBEGINSETTING()\nCONTROLNAME=B;"
                         "\nBEGINCSS\nb\nENDCSS\n");
  ASSERT_TRUE(reader.Open(dir / "s.txt"));
  // LoadItem returns null for a name already cached instead of reparsing, while FindItem keeps
  // returning the item parsed from the first file.
  EXPECT_EQ(manager.LoadItem("A"), nullptr);
  EXPECT_EQ(manager.FindItem("A")->styleText, "first\n");
  // B missed earlier and was not cached, so it is read from the reopened file now, making two
  // cached items.
  ASSERT_NE(manager.LoadItem("B"), nullptr);
  EXPECT_EQ(manager.Count(), 2u);
  manager.Clear();
  EXPECT_EQ(manager.FindItem("A"), nullptr);
}

// A fresh manager starts with bold on, zoom 2 and time 70; loading from an INI without the keys
// overwrites all three with false or zero rather than keeping those defaults.
TEST(AnimationButtonManager, SettingsRoundTripAndMissingKeysReadAsZero) {
  testsupport::QtTestApp();
  testsupport::ScratchDir dir;
  anime::QAnimationButtonManager manager(nullptr);
  EXPECT_TRUE(manager.fontBold);
  EXPECT_EQ(manager.zoomSize, 2);
  EXPECT_EQ(manager.animationTime, 70);
  {
    QSettings empty(QString::fromStdString(dir / "empty.ini"), QSettings::IniFormat);
    manager.LoadSettings(&empty);
  }
  EXPECT_FALSE(manager.fontBold);
  EXPECT_EQ(manager.zoomSize, 0);
  EXPECT_EQ(manager.animationTime, 0);

  manager.zoomSize = 5;
  manager.animationTime = 90;
  manager.fontBold = true;
  QSettings stored(QString::fromStdString(dir / "s.ini"), QSettings::IniFormat);
  manager.SaveSettings(&stored);
  // The zoom value is checked under its literal group and key, which LoadSettings on the second
  // manager must read back.
  EXPECT_EQ(stored.value("AnimationButton/ZommSize").toInt(), 5);
  anime::QAnimationButtonManager other(nullptr);
  other.LoadSettings(&stored);
  EXPECT_TRUE(other.fontBold);
  EXPECT_EQ(other.animationTime, 90);
  manager.LoadSettings(nullptr);  // nothing given: nothing read
  EXPECT_EQ(manager.zoomSize, 5);
}

// The shipped style file dresses all fifteen controls, and every image it
// names is in the shipped resource bundle.
TEST(ShippedControlStyles, CoverEveryControlWithImagesThatExist) {
  testsupport::QtTestApp();
  // LoadControlStyles fills the process-wide ButtonManager from the shipped settings file; each
  // name in kControlStyleNames must then be cached, and every url(...) in its style must name an
  // existing file or resource.
  ASSERT_TRUE(shell::LoadControlStyles());
  for (const char* name : shell::kControlStyleNames) {
    SCOPED_TRACE(name);
    const anime::QAnimationItem* item = anime::ButtonManager().FindItem(name);
    ASSERT_NE(item, nullptr);
    const QString style = QString::fromStdString(item->styleText);
    // The capture takes everything between 'url(' and the next ')', so a quoted url would keep its
    // quotes in the path handed to QFile::exists.
    QRegularExpressionMatchIterator urls = QRegularExpression("url\\(([^)]*)\\)").globalMatch(style);
    while (urls.hasNext()) {
      const QString url = urls.next().captured(1);
      EXPECT_TRUE(QFile::exists(url)) << url.toStdString();
    }
  }
  // The application style sheet in the built program folder must open read-only and be non-empty.
  QFile css(QStringLiteral(FERRONA_APP_DIR "/Ambrel_style.css"));
  ASSERT_TRUE(css.open(QIODevice::ReadOnly));
  EXPECT_FALSE(css.readAll().isEmpty());
}

TEST(ShippedArtwork, EveryBitmapTheWindowLoadsIsBundled) {
  testsupport::QtTestApp();
  const char* names[] = {"tittleLeft",
                         "tittleMiddle",
                         "tittleRight",
                         "logo",
                         "bg1Border",
                         "bg",
                         "leftBottom",
                         "rightBottom",
                         "leftBorderPixBg",
                         "rightBorderPixBg",
                         "bottomBorderPixBg",
                         "transfer_pos1",
                         "transfer_pos2",
                         "start",
                         "radio",
                         "unradio",
                         "Orvex"};
  for (const char* name : names) {
    // Each name becomes :/Resources/<name>.png; a null QPixmap means the resource is absent or
    // cannot be decoded.
    const QString path = QString(":/Resources/%1.png").arg(name);
    EXPECT_FALSE(QPixmap(path).isNull()) << name;
  }
  // The short form used by the form's icons resolves too.
  EXPECT_FALSE(QPixmap(":Resources/start.png").isNull());
}

}  // namespace
