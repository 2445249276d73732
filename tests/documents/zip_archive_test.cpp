#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/scratch.h"
#include "transfer/documents/zip_archive.h"

namespace {

using testsupport::ScratchDir;

bool HaveTool(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

bool RunTool(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

struct Archive {
  const char* label;
  std::string command;  // run in the folder holding the content files
  int textMethod;       // how the tool stores the (compressible) text entry
};

// Content: a text that deflates well, and pseudo-random bytes that do not.
struct Content {
  std::string text;
  std::string noise;
};

Content MakeContent(const ScratchDir& dir) {
  Content c;
  for (int i = 0; i < 400; ++i) c.text += "<brand name=\"Ferrona\" line=\"" + std::to_string(i) + "\"/>\r\n";
  c.noise = testsupport::PatternBytes(70000, 7);
  testsupport::WriteFile(dir / "in/appcfg.xml", c.text);
  testsupport::WriteFile(dir / "in/noise.bin", c.noise);
  testsupport::WriteFile(dir / "in/empty.txt", "");
  return c;
}

std::string ReadEntry(ZipArchive& zip, const char* name, bool* ok) {
  const ZipEntry* e = zip.find(name);
  *ok = false;
  if (!e) return std::string();
  std::vector<char> buffer(e->uncompressedSize + 1, 0);
  *ok = zip.read(e, buffer.data(), buffer.size());
  return std::string(buffer.data(), e->uncompressedSize);
}

TEST(ZipArchive, ReadsEncryptedArchivesOfZipAnd7Zip) {
  if (!HaveTool("zip") || !HaveTool("7z")) GTEST_SKIP() << "zip and 7z are needed";
  ScratchDir dir;
  const Content content = MakeContent(dir);
  const std::string files = "appcfg.xml noise.bin empty.txt";
  const Archive archives[] = {
      {"info-zip deflated", "zip -q -P s3cret ../a.zip " + files, 8},
      {"info-zip stored", "zip -q -0 -P s3cret ../a.zip " + files, 0},
      {"7-zip deflated", "7z a -tzip -mem=ZipCrypto -ps3cret ../a.zip " + files, 8},
      {"7-zip stored", "7z a -tzip -mem=ZipCrypto -mx0 -ps3cret ../a.zip " + files, 0},
  };
  for (const Archive& a : archives) {
    testsupport::RemoveTree(dir / "a.zip");
    ASSERT_TRUE(RunTool("cd '" + dir.path() + "in' && " + a.command)) << a.label;
    ZipArchive zip("s3cret");
    ASSERT_TRUE(zip.open(dir / "a.zip")) << a.label;
    EXPECT_FALSE(zip.open(dir / "a.zip")) << "entries are already loaded";
    ASSERT_EQ(zip.entries().size(), 3u) << a.label;
    const ZipEntry* e = zip.find("APPCFG.XML");
    ASSERT_NE(e, nullptr) << a.label;
    EXPECT_TRUE(e->flags & 1) << a.label;
    EXPECT_EQ(e->method, a.textMethod) << a.label;
    bool ok = false;
    EXPECT_EQ(ReadEntry(zip, "appcfg.xml", &ok), content.text) << a.label;
    EXPECT_TRUE(ok) << a.label;
    EXPECT_EQ(ReadEntry(zip, "Noise.bin", &ok), content.noise) << a.label;
    EXPECT_TRUE(ok) << a.label;
    EXPECT_EQ(zip.find("missing.xml"), nullptr);

    // A buffer one byte short: false, and the buffer is not touched.
    std::vector<char> small(e->uncompressedSize - 1, 'z');
    EXPECT_FALSE(zip.read(e, small.data(), small.size())) << a.label;
    EXPECT_EQ(std::string(small.begin(), small.end()), std::string(small.size(), 'z')) << a.label;
    EXPECT_FALSE(zip.read(e, nullptr, e->uncompressedSize)) << a.label;
    EXPECT_FALSE(zip.read(nullptr, small.data(), small.size())) << a.label;

    // A wrong password or none at all never yields data reported as good.
    for (const char* wrong : {"s3creT", static_cast<const char*>(nullptr)}) {
      ZipArchive bad(wrong);
      ASSERT_TRUE(bad.open(dir / "a.zip")) << a.label;
      std::string out = ReadEntry(bad, "appcfg.xml", &ok);
      EXPECT_FALSE(ok) << a.label;
      out = ReadEntry(bad, "noise.bin", &ok);
      EXPECT_FALSE(ok) << a.label;
    }
  }
}

TEST(ZipArchive, PlainArchiveAndTruncatedEndRecord) {
  if (!HaveTool("zip")) GTEST_SKIP() << "zip is needed";
  ScratchDir dir;
  const Content content = MakeContent(dir);
  ASSERT_TRUE(RunTool("cd '" + dir.path() + "in' && zip -q ../p.zip appcfg.xml empty.txt"));
  std::string bytes = testsupport::ReadFile(dir / "p.zip");
  {
    ZipArchive zip;
    ASSERT_TRUE(zip.openBytes(bytes.data(), bytes.size()));
    bool ok = false;
    EXPECT_EQ(ReadEntry(zip, "appcfg.xml", &ok), content.text);
    EXPECT_TRUE(ok);
    const ZipEntry* empty = zip.find("empty.txt");
    ASSERT_NE(empty, nullptr);
    char one = 'q';
    EXPECT_TRUE(zip.read(empty, &one, 1));
    EXPECT_EQ(one, 'q');
  }
  // The comment length at the very end is missing: it counts as zero.
  ZipArchive cut;
  EXPECT_TRUE(cut.openBytes(bytes.data(), bytes.size() - 2));
  EXPECT_EQ(cut.entries().size(), 2u);
}

TEST(ZipArchive, DamagedArchivesNeverReadOutOfBounds) {
  if (!HaveTool("zip")) GTEST_SKIP() << "zip is needed";
  ScratchDir dir;
  MakeContent(dir);
  ASSERT_TRUE(RunTool("cd '" + dir.path() + "in' && zip -q -P pw ../d.zip appcfg.xml noise.bin"));
  const std::string bytes = testsupport::ReadFile(dir / "d.zip");
  auto exercise = [](const std::string& data) {
    ZipArchive zip("pw");
    // Copy into an exactly sized heap block so that a sanitizer sees overreads.
    std::unique_ptr<char[]> block(new char[data.size() ? data.size() : 1]);
    std::memcpy(block.get(), data.data(), data.size());
    if (!zip.openBytes(block.get(), data.size())) return;
    for (const ZipEntry& e : zip.entries()) {
      if (e.uncompressedSize > (1u << 20)) continue;
      std::vector<char> out(e.uncompressedSize + 1);
      zip.read(&e, out.data(), out.size());
    }
  };
  for (size_t cut = 0; cut < bytes.size(); cut += 97) exercise(bytes.substr(0, cut));
  for (size_t at = bytes.size() - 200; at < bytes.size(); ++at) {
    for (unsigned char v : {0x00, 0x7F, 0xFF}) {
      std::string damaged = bytes;
      damaged[at] = char(v);
      exercise(damaged);
    }
  }
  SUCCEED();
}

TEST(ZipArchive, HostileDirectoryIsRefused) {
  // A hand-made archive: one central header whose local header offset lies
  // far outside the file, then one whose sizes claim more than exists.
  auto le16 = [](std::string& s, uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
  };
  auto le32 = [&](std::string& s, uint32_t v) {
    le16(s, uint16_t(v));
    le16(s, uint16_t(v >> 16));
  };
  auto build = [&](uint32_t localOffset, uint32_t compressed, uint32_t uncompressed) {
    std::string z;
    le32(z, 0x04034b50);
    z.append(22, '\0');
    le16(z, 1);  // name length
    le16(z, 0);
    z += "a";
    z += "xy";  // two data bytes
    const uint32_t cd = uint32_t(z.size());
    le32(z, 0x02014b50);
    z.append(4, '\0');
    le16(z, 0);  // flags
    le16(z, 0);  // stored
    le32(z, 0);
    le32(z, 0);  // crc
    le32(z, compressed);
    le32(z, uncompressed);
    le16(z, 1);
    le16(z, 0);
    le16(z, 0);
    z.append(8, '\0');
    le32(z, localOffset);
    z += "a";
    const uint32_t cdSize = uint32_t(z.size()) - cd;
    le32(z, 0x06054b50);
    z.append(6, '\0');
    le16(z, 1);
    le32(z, cdSize);
    le32(z, cd);
    le16(z, 0);
    return z;
  };
  ZipArchive far;
  std::string z = build(0x7FFFFFF0u, 2, 2);
  EXPECT_FALSE(far.openBytes(z.data(), z.size()));
  EXPECT_TRUE(far.entries().empty());
  ZipArchive big;
  z = build(0, 0x10000, 2);
  EXPECT_FALSE(big.openBytes(z.data(), z.size()));
  ZipArchive claims;
  z = build(0, 2, 5);  // stored with fewer bytes than it claims to hold
  ASSERT_TRUE(claims.openBytes(z.data(), z.size()));
  char out[8];
  EXPECT_FALSE(claims.read(&claims.entries()[0], out, sizeof out));
  ZipArchive huge;
  z = build(0, 2, 0xFFFFFFF0u);
  ASSERT_TRUE(huge.openBytes(z.data(), z.size()));
  EXPECT_FALSE(huge.read(&huge.entries()[0], out, 0xFFFFFFFFu));  // beyond the entry size bound
  ZipArchive tiny;
  EXPECT_FALSE(tiny.openBytes("PK\5\6", 4));
  EXPECT_FALSE(tiny.open("/nonexistent/appcfg.zip"));
}

// A folder, a FIFO without a writer or an endless device in place of the
// archive is refused at once instead of hanging or filling memory.
TEST(ZipArchive, OnlyARegularFileIsOpened) {
  testsupport::ScratchDir dir;
  const std::string fifo = dir / "pipe.zip";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {dir.path(), fifo, std::string("/dev/zero")}) {
    ZipArchive zip;
    EXPECT_FALSE(zip.open(path)) << path;
  }
}

}  // namespace
