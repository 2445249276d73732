// Prints, in one run:
// - the time to parse a generated 20 MB document with CXmlDocument, pugixml
//   and tinyxml2 (each parser copying the text it is given), alone and
//   followed by a full walk that reads every element name, every attribute
//   name and decoded value and the text of every leaf element; the three
//   must see the same counts and byte sums. Rounds interleave the parsers;
//   median, min and max of the rounds are printed.
// - the peak memory growth of each parser over parse + full walk, against
//   the size of the document (in a child process, peak reset before).
// - the load+save cost of state files with 10,000 and 100,000 items (the
//   ratio taken on CPU time, which other jobs disturb less than wall time),
//   and the peak resident memory of a process loading and saving one of
//   100,000 and 1,000,000 items, against the file's size.
// "@result" lines (tab-separated) carry the verdicts for scripts/bench.
//
// Usage: bench_xml [ROUNDS]; bench_xml --state-child FILE is the child that
// loads and saves a state file and reports its costs.
#include <malloc.h>
#include <sys/wait.h>
#include <time.h>
#include <tinyxml2.h>
#include <unistd.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/documents/task_document.h"
#include "transfer/documents/xml_document.h"

namespace {

using Clock = std::chrono::steady_clock;

// CPU time of the process (user + system): what the work itself costs,
// steadier than wall time on a machine shared with other jobs.
double CpuSeconds() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Wall seconds of work; its CPU seconds are added to cpu.
double Seconds(const std::function<void()>& work, std::vector<double>& cpu) {
  const double cpu0 = CpuSeconds();
  const auto t0 = Clock::now();
  work();
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  cpu.push_back(CpuSeconds() - cpu0);
  return wall;
}

struct Spread {
  double median = 0, min = 0, max = 0;
};

Spread SpreadOf(std::vector<double> v) {
  Spread s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  s.min = v.front();
  s.max = v.back();
  s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  return s;
}

std::string MakeDocument(size_t bytes) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<library name=\"bench\">\r\n";
  text.reserve(bytes + 4096);
  for (unsigned i = 0; text.size() < bytes; ++i) {
    text += "<album id=\"" + std::to_string(i) + "\" title=\"Album &amp; songs " + std::to_string(i * 7) + "\" year='" +
            std::to_string(1960 + i % 60) + "'>\r\n";
    for (int t = 0; t < 4; ++t) {
      text += "  <track n=\"" + std::to_string(t) + "\" path=\"/media/music/a" + std::to_string(i) + "/t" +
              std::to_string(t) + ".mp3\" length=\"" + std::to_string(180 + t) + "\"/>\r\n";
    }
    text += "  <note>Recorded live; &lt;remastered&gt;</note>\r\n  <!-- kept -->\r\n</album>\r\n";
  }
  text += "</library>\r\n";
  return text;
}

// What a full walk saw: counts, and the length and byte sum of the names,
// decoded values and leaf texts (every byte is read).
struct Tally {
  uint64_t elements = 0, attributes = 0, texts = 0;
  uint64_t nameBytes = 0, valueBytes = 0, textBytes = 0;
  uint64_t byteSum = 0;

  void add(uint64_t& length, const char* p, size_t n) {
    length += n;
    uint64_t sum = 0;
    for (size_t i = 0; i < n; ++i) sum += static_cast<unsigned char>(p[i]);
    byteSum += sum;
  }
  bool operator==(const Tally& o) const {
    return elements == o.elements && attributes == o.attributes && texts == o.texts && nameBytes == o.nameBytes &&
           valueBytes == o.valueBytes && textBytes == o.textBytes && byteSum == o.byteSum;
  }
};

void WalkOurs(CXmlDocument& doc, Tally& t, std::string& scratch, std::string& text) {
  while (doc.findElement()) {
    ++t.elements;
    const std::string_view tag = doc.tagNameView();
    t.add(t.nameBytes, tag.data(), tag.size());
    std::string_view name, raw;
    for (size_t cursor = 0; doc.nextAttribute(cursor, name, raw);) {
      ++t.attributes;
      t.add(t.nameBytes, name.data(), name.size());
      const std::string_view value = CXmlDocument::decoded(raw, scratch);
      t.add(t.valueBytes, value.data(), value.size());
    }
    const uint64_t before = t.elements;
    doc.intoElement();
    WalkOurs(doc, t, scratch, text);
    doc.outOfElement();
    if (t.elements == before) {
      doc.getData(text);
      if (!text.empty()) {
        ++t.texts;
        t.add(t.textBytes, text.data(), text.size());
      }
    }
  }
}

void WalkPugi(const pugi::xml_node& node, Tally& t) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    ++t.elements;
    t.add(t.nameBytes, c.name(), std::strlen(c.name()));
    for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute()) {
      ++t.attributes;
      t.add(t.nameBytes, a.name(), std::strlen(a.name()));
      t.add(t.valueBytes, a.value(), std::strlen(a.value()));
    }
    const uint64_t before = t.elements;
    WalkPugi(c, t);
    if (t.elements == before) {
      const char* text = c.child_value();
      if (*text) {
        ++t.texts;
        t.add(t.textBytes, text, std::strlen(text));
      }
    }
  }
}

void WalkTiny(const tinyxml2::XMLNode& node, Tally& t) {
  for (const tinyxml2::XMLElement* c = node.FirstChildElement(); c; c = c->NextSiblingElement()) {
    ++t.elements;
    t.add(t.nameBytes, c->Name(), std::strlen(c->Name()));
    for (const tinyxml2::XMLAttribute* a = c->FirstAttribute(); a; a = a->Next()) {
      ++t.attributes;
      t.add(t.nameBytes, a->Name(), std::strlen(a->Name()));
      t.add(t.valueBytes, a->Value(), std::strlen(a->Value()));
    }
    const uint64_t before = t.elements;
    WalkTiny(*c, t);
    if (t.elements == before) {
      const char* text = c->GetText();
      if (text && *text) {
        ++t.texts;
        t.add(t.textBytes, text, std::strlen(text));
      }
    }
  }
}

enum Library { kOurs, kPugi, kTiny, kLibraries };
const char* const kNames[kLibraries] = {"CXmlDocument", "pugixml", "tinyxml2"};

// Parses text with one library, then walks it when tally is given.
void ParseAndWalk(Library lib, const std::string& text, Tally* tally) {
  switch (lib) {
    case kOurs: {
      CXmlDocument doc;
      if (!doc.setDocument(text)) std::abort();
      if (tally) {
        std::string scratch, leaf;
        WalkOurs(doc, *tally, scratch, leaf);
      }
      break;
    }
    case kPugi: {
      pugi::xml_document doc;
      if (!doc.load_buffer(text.data(), text.size())) std::abort();
      if (tally) WalkPugi(doc, *tally);
      break;
    }
    default: {
      tinyxml2::XMLDocument doc;
      if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) std::abort();
      if (tally) WalkTiny(doc, *tally);
      break;
    }
  }
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 when absent.
uint64_t StatusBytes(const char* field) {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  uint64_t kb = 0;
  const size_t n = std::strlen(field);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, field, n) == 0 && line[n] == ':') kb = std::strtoull(line + n + 1, nullptr, 10);
  std::fclose(f);
  return kb * 1024;
}

// Peak resident growth of parse + full walk with one library, in a forked
// child whose freed heap is handed back and whose peak is reset first; 0 when
// the peak cannot be reset.
uint64_t PeakGrowth(Library lib, const std::string& text) {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    malloc_trim(0);
    uint64_t growth = 0;
    FILE* clear = std::fopen("/proc/self/clear_refs", "w");
    if (clear && std::fputs("5", clear) >= 0 && std::fclose(clear) == 0) {
      const uint64_t base = StatusBytes("VmRSS");
      Tally t;
      ParseAndWalk(lib, text, &t);
      const uint64_t peak = StatusBytes("VmHWM");
      growth = peak > base ? peak - base : 0;
    }
    if (write(fds[1], &growth, sizeof growth) != ssize_t(sizeof growth)) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  uint64_t growth = 0;
  const bool got = read(fds[0], &growth, sizeof growth) == ssize_t(sizeof growth);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return growth;
}

// ---- state files ----

// The child: loads the state file and saves it again as the program does
// (the items taken into a new document, which is written once the loaded
// one is gone); prints CPU seconds, wall seconds and peak resident bytes.
int StateChild(const std::string& path) {
  const double cpu0 = CpuSeconds();
  const auto wall0 = Clock::now();
  profileex::commandLine out;
  {
    profileex::commandLine state;
    if (!state.load(path)) return 1;
    out.setSourceDevice(state.sourceDevice());
    out.setTargetDevices(state.targetDevices());
    size_t bytes = 0;
    for (size_t i = 0; i < state.itemCount(); ++i) bytes += state.item(i).size();
    out.reserveItems(state.itemCount(), bytes);
    for (size_t i = 0; i < state.itemCount(); ++i) out.addItem(state.item(i), "", "");
  }
  if (!out.save(path)) return 1;
  const double cpu = CpuSeconds() - cpu0;
  const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
  std::printf("%.6f %.6f %llu\n", cpu, wall, static_cast<unsigned long long>(StatusBytes("VmHWM")));
  return 0;
}

struct StateRun {
  double cpu = 0, wall = 0, peak = 0;
};

std::string WriteStateFile(const std::string& folder, int items, uint64_t& bytes) {
  const std::string path = folder + "state" + std::to_string(items) + ".ferrona";
  profileex::commandLine seed;
  seed.setSourceDevice("local");
  seed.setTargetDevices("player|other|");
  for (int i = 0; i < items; ++i)
    seed.addItem(
        "/home/user/Videos/converted/clip_" + std::to_string(i) + ".mp4|M4V|" + (i % 2 ? "player" : "other") + "|",
        "1|", "");
  if (!seed.save(path)) std::abort();
  bytes = seed.document()->document().size();
  return path;
}

// One load+save in a fresh process (started anew, as the program is: the
// cost must not depend on what an earlier run left in the allocator).
StateRun RunStateChild(const std::string& self, const std::string& path) {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    dup2(fds[1], 1);
    close(fds[1]);
    execl(self.c_str(), self.c_str(), "--state-child", path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char buffer[256] = {};
  size_t got = 0;
  for (ssize_t n; got + 1 < sizeof buffer && (n = read(fds[0], buffer + got, sizeof buffer - 1 - got)) > 0;)
    got += size_t(n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  StateRun r;
  unsigned long long peak = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(buffer, "%lf %lf %llu", &r.cpu, &r.wall, &peak) != 3)
    std::abort();
  r.peak = double(peak);
  return r;
}

std::string Ms(const Spread& s) {
  char text[96];
  std::snprintf(text, sizeof text, "%.1f ms [%.1f-%.1f]", s.median * 1e3, s.min * 1e3, s.max * 1e3);
  return text;
}

void Result(const std::string& name, const std::string& ours, const std::string& peer, double ratio, const char* target,
            bool met) {
  std::printf("@result\txml\t%s\t%s\t%s\t%.2f\t%s\t%s\n", name.c_str(), ours.c_str(), peer.c_str(), ratio, target,
              met ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--state-child") == 0) return StateChild(argv[2]);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

  // ---- XML: parse alone, and parse + full walk ----
  const std::string text = MakeDocument(20u << 20);
  const double mb = double(text.size()) / (1 << 20);
  Tally expected;
  ParseAndWalk(kPugi, text, &expected);
  std::vector<double> parse[kLibraries], walk[kLibraries], parseCpu[kLibraries], walkCpu[kLibraries];
  for (int r = 0; r < rounds; ++r) {
    for (int k = 0; k < kLibraries; ++k) {
      // Each round starts with another library, so none always runs first.
      const Library lib = Library((k + r) % kLibraries);
      parse[lib].push_back(Seconds([&] { ParseAndWalk(lib, text, nullptr); }, parseCpu[lib]));
      Tally seen;
      walk[lib].push_back(Seconds([&] { ParseAndWalk(lib, text, &seen); }, walkCpu[lib]));
      if (!(seen == expected)) {
        std::fprintf(stderr, "%s saw another document: %llu elements, %llu attributes, %llu texts\n", kNames[lib],
                     static_cast<unsigned long long>(seen.elements), static_cast<unsigned long long>(seen.attributes),
                     static_cast<unsigned long long>(seen.texts));
        return 1;
      }
    }
  }
  Spread p[kLibraries], w[kLibraries], pc[kLibraries], wc[kLibraries];
  uint64_t growth[kLibraries];
  for (int k = 0; k < kLibraries; ++k) {
    p[k] = SpreadOf(parse[k]);
    w[k] = SpreadOf(walk[k]);
    pc[k] = SpreadOf(parseCpu[k]);
    wc[k] = SpreadOf(walkCpu[k]);
    growth[k] = PeakGrowth(Library(k), text);
  }
  std::printf(
      "XML, generated document of %.1f MB: %llu elements, %llu attributes, %llu leaf texts "
      "(median [min-max] of %d interleaved rounds)\n",
      mb, static_cast<unsigned long long>(expected.elements), static_cast<unsigned long long>(expected.attributes),
      static_cast<unsigned long long>(expected.texts), rounds);
  std::printf("  (ours x: CXmlDocument's median wall time / this one's; by cpu: the same on CPU time)\n");
  std::printf("  %-12s %24s %7s %7s %24s %7s %7s %16s\n", "parser", "parse", "ours x", "by cpu", "parse + full walk",
              "ours x", "by cpu", "peak growth");
  for (int k = 0; k < kLibraries; ++k)
    std::printf("  %-12s %24s %7.2f %7.2f %24s %7.2f %7.2f %8.1f MB %4.2fx\n", kNames[k], Ms(p[k]).c_str(),
                p[kOurs].median / p[k].median, pc[kOurs].median / pc[k].median, Ms(w[k]).c_str(),
                w[kOurs].median / w[k].median, wc[kOurs].median / wc[k].median, double(growth[k]) / (1 << 20),
                double(growth[k]) / double(text.size()));

  // ---- state files ----
  char folderTemplate[] = "/tmp/ferrona-bench-XXXXXX";
  const char* folder = mkdtemp(folderTemplate);
  if (!folder) return 1;
  const std::string dir = std::string(folder) + "/";
  char self[4096];
  const ssize_t selfLen = readlink("/proc/self/exe", self, sizeof self - 1);
  if (selfLen <= 0) return 1;
  const std::string selfPath(self, size_t(selfLen));
  const int sizes[3] = {10000, 100000, 1000000};
  const int runs[3] = {7, 7, 3};
  std::vector<double> cpu[3], wall[3], peak[3];
  uint64_t fileBytes[3];
  std::string paths[3];
  for (int s = 0; s < 3; ++s) paths[s] = WriteStateFile(dir, sizes[s], fileBytes[s]);
  for (int r = 0; r < 7; ++r) {
    for (int s = 0; s < 3; ++s) {
      if (r >= runs[s]) continue;
      const StateRun run = RunStateChild(selfPath, paths[s]);
      cpu[s].push_back(run.cpu);
      wall[s].push_back(run.wall);
      peak[s].push_back(run.peak);
    }
  }
  for (const std::string& path : paths) std::remove(path.c_str());
  rmdir(folder);
  std::printf("State file load+save in a fresh process, atomic write included (median [min-max])\n");
  std::printf("  %8s %9s %24s %24s %20s %10s\n", "items", "file MB", "cpu", "wall", "peak resident MB", "peak/file");
  Spread sc[3], sw[3], sp[3];
  for (int s = 0; s < 3; ++s) {
    sc[s] = SpreadOf(cpu[s]);
    sw[s] = SpreadOf(wall[s]);
    sp[s] = SpreadOf(peak[s]);
    char peakText[64];
    std::snprintf(peakText, sizeof peakText, "%.1f [%.1f-%.1f]", sp[s].median / (1 << 20), sp[s].min / (1 << 20),
                  sp[s].max / (1 << 20));
    std::printf("  %8d %9.1f %24s %24s %20s %10.2f\n", sizes[s], double(fileBytes[s]) / (1 << 20), Ms(sc[s]).c_str(),
                Ms(sw[s]).c_str(), peakText, sp[s].median / double(fileBytes[s]));
  }

  // ---- verdicts ----
  const double parseRatio = p[kOurs].median / p[kPugi].median;
  Result("parse (CXmlDocument vs pugixml)", Ms(p[kOurs]), "pugixml " + Ms(p[kPugi]), parseRatio, "< 1.00",
         parseRatio < 1);
  const double parseTiny = p[kOurs].median / p[kTiny].median;
  Result("parse (CXmlDocument vs tinyxml2)", Ms(p[kOurs]), "tinyxml2 " + Ms(p[kTiny]), parseTiny, "< 1.00",
         parseTiny < 1);
  const double walkRatio = w[kOurs].median / w[kPugi].median;
  Result("parse + full walk (CXmlDocument vs pugixml)", Ms(w[kOurs]), "pugixml " + Ms(w[kPugi]), walkRatio, "<= 0.90",
         walkRatio <= 0.9);
  const double walkTiny = w[kOurs].median / w[kTiny].median;
  Result("parse + full walk (CXmlDocument vs tinyxml2)", Ms(w[kOurs]), "tinyxml2 " + Ms(w[kTiny]), walkTiny, "< 1.00",
         walkTiny < 1);
  char ours[64], peers[96];
  const double growthRatio = double(growth[kOurs]) / double(text.size());
  std::snprintf(ours, sizeof ours, "%.1f MB growth, file %.1f MB", double(growth[kOurs]) / (1 << 20), mb);
  std::snprintf(peers, sizeof peers, "pugixml %.2fx, tinyxml2 %.2fx", double(growth[kPugi]) / double(text.size()),
                double(growth[kTiny]) / double(text.size()));
  Result("peak memory growth / file size, parse + full walk (CXmlDocument)", ours, peers, growthRatio, "<= 2.00",
         growth[kOurs] > 0 && growthRatio <= 2);
  char large[64], small[64];
  std::snprintf(large, sizeof large, "%.1f ms (wall %.1f)", sc[1].median * 1e3, sw[1].median * 1e3);
  std::snprintf(small, sizeof small, "%.1f ms at 10,000 (wall %.1f)", sc[0].median * 1e3, sw[0].median * 1e3);
  const double linear = sc[1].median / sc[0].median;
  Result("state file load+save, linear cost (100,000 vs 10,000 items, cpu time)", large, small, linear,
         "<= 12 (10x items)", linear <= 12);
  for (int s = 1; s < 3; ++s) {
    std::snprintf(ours, sizeof ours, "%.1f MB peak resident [%.1f-%.1f]", sp[s].median / (1 << 20),
                  sp[s].min / (1 << 20), sp[s].max / (1 << 20));
    std::snprintf(peers, sizeof peers, "file %.1f MB", double(fileBytes[s]) / (1 << 20));
    const double ratio = sp[s].median / double(fileBytes[s]);
    Result(
        std::string("state file load+save, peak memory / file size (") + (s == 1 ? "100,000" : "1,000,000") + " items)",
        ours, peers, ratio, "<= 3.00", ratio <= 3);
  }
  return 0;
}
