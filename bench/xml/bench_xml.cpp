// Prints, in one run: the parse time of a generated 20 MB document with
// CXmlDocument, pugixml and tinyxml2 (best of several runs, each parser
// copying the text it is given), and the load+save time of state files with
// 10,000 and 100,000 items.
#include <pugixml.hpp>
#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/paths.h"
#include "transfer/documents/task_document.h"
#include "transfer/documents/xml_document.h"

namespace {

using Clock = std::chrono::steady_clock;

double BestSeconds(int runs, const std::function<void()>& work) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const auto t0 = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return best;
}

std::string MakeDocument(size_t bytes) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<library name=\"bench\">\r\n";
  text.reserve(bytes + 4096);
  for (unsigned i = 0; text.size() < bytes; ++i) {
    text += "<album id=\"" + std::to_string(i) + "\" title=\"Album &amp; songs " + std::to_string(i * 7) +
            "\" year='" + std::to_string(1960 + i % 60) + "'>\r\n";
    for (int t = 0; t < 4; ++t) {
      text += "  <track n=\"" + std::to_string(t) + "\" path=\"/media/music/a" + std::to_string(i) + "/t" +
              std::to_string(t) + ".mp3\" length=\"" + std::to_string(180 + t) + "\"/>\r\n";
    }
    text += "  <note>Recorded live; &lt;remastered&gt;</note>\r\n  <!-- kept -->\r\n</album>\r\n";
  }
  text += "</library>\r\n";
  return text;
}

double StateFileSeconds(const std::string& folder, int items) {
  const std::string path = folder + "state" + std::to_string(items) + ".ferrona";
  profileex::commandLine seed;
  seed.setSourceDevice("local");
  seed.setTargetDevices("player|other|");
  for (int i = 0; i < items; ++i)
    seed.addItem("/home/user/Videos/converted/clip_" + std::to_string(i) + ".mp4|M4V|" +
                     (i % 2 ? "player" : "other") + "|",
                 "1|", "");
  seed.save(path);
  const double seconds = BestSeconds(3, [&] {
    profileex::commandLine state;
    if (!state.load(path)) std::abort();
    profileex::commandLine out;
    out.setSourceDevice(state.sourceDevice());
    out.setTargetDevices(state.targetDevices());
    for (const std::string& item : state.items()) out.addItem(item, "", "");
    out.save(path);
  });
  std::remove(path.c_str());
  return seconds;
}

}  // namespace

int main() {
  const std::string text = MakeDocument(20u << 20);
  const double mb = double(text.size()) / (1 << 20);
  const int runs = 5;

  size_t elements = 0;
  const double ours = BestSeconds(runs, [&] {
    CXmlDocument doc;
    if (!doc.setDocument(text)) std::abort();
    elements = 1;
  });
  const double pugi = BestSeconds(runs, [&] {
    pugi::xml_document doc;
    if (!doc.load_buffer(text.data(), text.size())) std::abort();
  });
  const double tiny = BestSeconds(runs, [&] {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) std::abort();
  });
  (void)elements;

  std::printf("XML parse, generated document of %.1f MB (best of %d)\n", mb, runs);
  std::printf("  %-12s %9s %9s %14s\n", "parser", "ms", "MB/s", "CXmlDocument x");
  std::printf("  %-12s %9.1f %9.0f %14s\n", "CXmlDocument", ours * 1e3, mb / ours, "1.00");
  std::printf("  %-12s %9.1f %9.0f %14.2f\n", "pugixml", pugi * 1e3, mb / pugi, ours / pugi);
  std::printf("  %-12s %9.1f %9.0f %14.2f\n", "tinyxml2", tiny * 1e3, mb / tiny, ours / tiny);
  std::printf("  target: faster than tinyxml2 (%s), within 2x of pugixml (%s)\n", ours < tiny ? "met" : "MISSED",
              ours <= 2 * pugi ? "met" : "MISSED");

  char folderTemplate[] = "/tmp/ferrona-bench-XXXXXX";
  const char* folder = mkdtemp(folderTemplate);
  if (!folder) return 1;
  const std::string dir = std::string(folder) + "/";
  const double small = StateFileSeconds(dir, 10000);
  const double large = StateFileSeconds(dir, 100000);
  rmdir(folder);
  std::printf("State file load+save (best of 3)\n");
  std::printf("  %8d items %9.1f ms\n", 10000, small * 1e3);
  std::printf("  %8d items %9.1f ms\n", 100000, large * 1e3);
  std::printf("  ratio %.2f (target at most 12: %s)\n", large / small, large / small <= 12 ? "met" : "MISSED");
  return 0;
}
