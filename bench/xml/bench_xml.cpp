// Prints, in one run: the parse time of a generated 20 MB document with
// CXmlDocument, pugixml and tinyxml2 (best of several runs, each parser
// copying the text it is given), and the load+save cost of state files with
// 10,000 and 100,000 items (each in a fresh process; the ratio is taken on
// CPU time, which other jobs on the machine disturb less than wall time).
#include <pugixml.hpp>
#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <time.h>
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

// CPU time of the process (user + system): what the work itself costs,
// steadier than wall time on a machine shared with other jobs.
double CpuSeconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

struct Cost {
  double wall = 1e30;
  double cpu = 1e30;
};

Cost StateFileCost(const std::string& folder, int items) {
  const std::string path = folder + "state" + std::to_string(items) + ".ferrona";
  profileex::commandLine seed;
  seed.setSourceDevice("local");
  seed.setTargetDevices("player|other|");
  for (int i = 0; i < items; ++i)
    seed.addItem("/home/user/Videos/converted/clip_" + std::to_string(i) + ".mp4|M4V|" +
                     (i % 2 ? "player" : "other") + "|",
                 "1|", "");
  seed.save(path);
  // Each run is a fresh process, as a start of the program is: the larger
  // file must not look cheap or dear only because the allocator of a warm
  // process still holds (or has just returned) the memory of the last run.
  Cost best;
  for (int run = 0; run < 7; ++run) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      const double cpu0 = CpuSeconds();
      const auto wall0 = Clock::now();
      profileex::commandLine state;
      if (!state.load(path)) _exit(1);
      profileex::commandLine out;
      out.setSourceDevice(state.sourceDevice());
      out.setTargetDevices(state.targetDevices());
      for (const std::string& item : state.items()) out.addItem(item, "", "");
      if (!out.save(path)) _exit(1);
      const double result[2] = {CpuSeconds() - cpu0,
                                std::chrono::duration<double>(Clock::now() - wall0).count()};
      if (write(fds[1], result, sizeof result) != ssize_t(sizeof result)) _exit(1);
      _exit(0);
    }
    close(fds[1]);
    double result[2];
    const bool got = read(fds[0], result, sizeof result) == ssize_t(sizeof result);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
    best.cpu = std::min(best.cpu, result[0]);
    best.wall = std::min(best.wall, result[1]);
  }
  std::remove(path.c_str());
  return best;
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
  const Cost small = StateFileCost(dir, 10000);
  const Cost large = StateFileCost(dir, 100000);
  rmdir(folder);
  const double ratio = large.cpu / small.cpu;
  std::printf("State file load+save in a fresh process, atomic write included (best of 7)\n");
  std::printf("  %8s %12s %12s\n", "items", "cpu ms", "wall ms");
  std::printf("  %8d %12.1f %12.1f\n", 10000, small.cpu * 1e3, small.wall * 1e3);
  std::printf("  %8d %12.1f %12.1f\n", 100000, large.cpu * 1e3, large.wall * 1e3);
  std::printf("  ratio %.2f by cpu time, %.2f by wall time (target at most 12: %s)\n", ratio,
              large.wall / small.wall, ratio <= 12 ? "met" : "MISSED");
  return 0;
}
