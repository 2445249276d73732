// The FIFO stream against Boost.Interprocess message_queue carrying the same
// messages between two processes. The writer is this program started again
// in a child process; the reader is this process.
//   fifo_bench [ROUNDS]                          the table and "@result" lines
//   fifo_bench fifo-only|mq-only SIZE COUNT [copy|busy]
//                                                one run of one side
//   fifo_bench writer-fifo|writer-fifo-copy|writer-mq NAME SIZE COUNT  (child)
//
// Every row runs the two in alternating rounds and prints the median, the
// smallest and the largest of the rounds: wall time and processor time
// (user + system of reader and writer together). Rows:
//   in place     the stream's blocks are filled and read in place, the way
//                its interface is meant to be used; the queue copies in and out
//   same copies  the stream copies each message into its block and out of it
//                again, as the queue does
//   one core busy  in place, while a spinning process started by the
//                benchmark keeps one processor busy (it is ended after the row)
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/interprocess/ipc/message_queue.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "probe/fifo/fifo_stream.h"

extern char** environ;

namespace {

namespace bip = boost::interprocess;
using Clock = std::chrono::steady_clock;

constexpr int kFifoBuffer = 4 << 20;
constexpr uint32_t kWaitMs = 10000;

enum class Load { kInPlace, kSameCopies, kBusyCore };

const char* LoadName(Load load) {
  switch (load) {
    case Load::kInPlace: return "in place";
    case Load::kSameCopies: return "same copies";
    case Load::kBusyCore: return "one core busy";
  }
  return "";
}

size_t QueueDepth(size_t size) {
  size_t depth = kFifoBuffer / (size + 64);
  return depth > 4096 ? 4096 : depth;
}

// The message: its sequence number, then a byte pattern.
void Produce(unsigned char* out, size_t size, uint64_t seq) {
  std::memset(out, 0x5A, size);
  std::memcpy(out, &seq, sizeof seq < size ? sizeof seq : size);
}

// Reads every byte once (eight at a time); false when it is not message seq.
bool Consume(const unsigned char* in, size_t size, uint64_t seq) {
  if (size < 16) return true;
  uint64_t got = 0;
  std::memcpy(&got, in, sizeof got);
  uint64_t sum = 0;
  size_t words = size / 8;
  for (size_t i = 1; i < words; ++i) {
    uint64_t w;
    std::memcpy(&w, in + 8 * i, 8);
    sum += w;
  }
  return got == seq && sum == (words - 1) * 0x5A5A5A5A5A5A5A5AULL;
}

int FifoWriter(const std::string& name, size_t size, uint64_t count, bool copy) {
  libutilos::FifoStream stream(name, true);
  if (!stream.OpenShared(kFifoBuffer, 8)) return 2;
  std::vector<unsigned char> message(size);
  for (uint64_t seq = 0; seq < count; ++seq) {
    void* p = nullptr;
    while (!p) {
      p = stream.AcquireWriteBlockWait(kWaitMs, static_cast<int32_t>(size));
      if (!p && stream.StopFlag()) return 3;
    }
    if (copy) {
      Produce(message.data(), size, seq);
      std::memcpy(p, message.data(), size);
    } else {
      Produce(static_cast<unsigned char*>(p), size, seq);
    }
    stream.CommitWriteBlock(0);
  }
  return 0;
}

int MqWriter(const std::string& name, size_t size, uint64_t count) {
  bip::message_queue queue(bip::open_only, name.c_str());
  std::vector<unsigned char> message(size);
  for (uint64_t seq = 0; seq < count; ++seq) {
    Produce(message.data(), size, seq);
    queue.send(message.data(), size, 0);
  }
  return 0;
}

pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

double Seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }
double CpuSeconds(const rusage& r) { return Seconds(r.ru_utime) + Seconds(r.ru_stime); }

double OwnCpu() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return CpuSeconds(r);
}

// Waits for the writer; its processor time goes to cpu.
bool Reap(pid_t pid, double* cpu) {
  int status = 0;
  rusage r{};
  bool ok = wait4(pid, &status, 0, &r) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  *cpu += CpuSeconds(r);
  return ok;
}

// A process that spins until it is killed.
pid_t StartBusy() {
  pid_t pid = fork();
  if (pid == 0) {
    volatile uint64_t n = 0;
    for (;;) n = n + 1;
  }
  return pid;
}

void StopBusy(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

struct Run {
  double wall = -1;  // < 0: failed
  double cpu = 0;
};

// count messages of size bytes through the stream, each read and checked.
Run RunFifo(const std::string& self, size_t size, uint64_t count, bool copy) {
  Run run;
  std::string name = "ferrona-bench-fifo-" + std::to_string(getpid());
  libutilos::FifoStream stream(name, true);
  if (!stream.OpenShared(kFifoBuffer, 8)) return run;
  std::vector<unsigned char> out(size);
  double cpu0 = OwnCpu();
  auto start = Clock::now();
  pid_t pid =
      Spawn({self, copy ? "writer-fifo-copy" : "writer-fifo", name, std::to_string(size), std::to_string(count)});
  if (pid < 0) return run;
  bool ok = true;
  for (uint64_t seq = 0; seq < count && ok; ++seq) {
    int index = -1;
    void* p = stream.AcquireReadBlock(kWaitMs, index, 0);
    if (!p) {
      ok = false;
      break;
    }
    const unsigned char* in = static_cast<const unsigned char*>(p);
    if (copy) {
      std::memcpy(out.data(), p, size);
      in = out.data();
    }
    ok = Consume(in, size, seq);
    stream.ReleaseReadBlock(index);
  }
  double wall = std::chrono::duration<double>(Clock::now() - start).count();
  run.cpu = OwnCpu() - cpu0;
  if (!ok) stream.SetStopFlag(1);
  if (Reap(pid, &run.cpu) && ok) run.wall = wall;
  return run;
}

Run RunMq(const std::string& self, size_t size, uint64_t count) {
  Run run;
  std::string name = "ferrona-bench-mq-" + std::to_string(getpid());
  bip::message_queue::remove(name.c_str());
  try {
    bip::message_queue queue(bip::create_only, name.c_str(), QueueDepth(size), size);
    double cpu0 = OwnCpu();
    auto start = Clock::now();
    pid_t pid = Spawn({self, "writer-mq", name, std::to_string(size), std::to_string(count)});
    if (pid >= 0) {
      std::vector<unsigned char> out(size);
      bool ok = true;
      for (uint64_t seq = 0; seq < count && ok; ++seq) {
        bip::message_queue::size_type received = 0;
        unsigned int priority = 0;
        if (!queue.timed_receive(
                out.data(), size, received, priority,
                boost::posix_time::microsec_clock::universal_time() + boost::posix_time::milliseconds(kWaitMs))) {
          ok = false;
          break;
        }
        ok = received == size && Consume(out.data(), size, seq);
      }
      double wall = std::chrono::duration<double>(Clock::now() - start).count();
      run.cpu = OwnCpu() - cpu0;
      if (!ok) kill(pid, SIGKILL);
      if (Reap(pid, &run.cpu) && ok) run.wall = wall;
    }
  } catch (const std::exception& e) { std::fprintf(stderr, "message_queue: %s\n", e.what()); }
  bip::message_queue::remove(name.c_str());
  return run;
}

struct Spread {
  double median, min, max;
};

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

std::string Text(const Spread& s, const char* unit = "") {
  char text[96];
  std::snprintf(text, sizeof text, "%.3f%s (%.3f-%.3f)", s.median, unit, s.min, s.max);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]).rfind("writer-", 0) == 0) {
    std::string mode = argv[1];
    size_t size = std::strtoul(argv[3], nullptr, 10);
    uint64_t count = std::strtoull(argv[4], nullptr, 10);
    if (mode == "writer-fifo" || mode == "writer-fifo-copy")
      return FifoWriter(argv[2], size, count, mode != "writer-fifo");
    if (mode == "writer-mq") return MqWriter(argv[2], size, count);
    return 64;
  }
  if ((argc == 4 || argc == 5) && (std::string(argv[1]) == "fifo-only" || std::string(argv[1]) == "mq-only")) {
    std::string extra = argc == 5 ? argv[4] : "";
    pid_t busy = extra == "busy" ? StartBusy() : 0;
    size_t size = std::strtoul(argv[2], nullptr, 10);
    uint64_t count = std::strtoull(argv[3], nullptr, 10);
    Run r = std::string(argv[1]) == "mq-only" ? RunMq(platform::ProgramFilePath(), size, count)
                                              : RunFifo(platform::ProgramFilePath(), size, count, extra == "copy");
    StopBusy(busy);
    std::printf("%.3f s wall, %.3f s cpu\n", r.wall, r.cpu);
    return r.wall > 0 ? 0 : 1;
  }
  int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  if (rounds < 1) rounds = 1;
  std::string self = platform::ProgramFilePath();
  struct Case {
    size_t size;
    uint64_t count;
  } cases[] = {{64, 400000}, {1024, 200000}, {65536, 20000}};
  std::printf("median (min-max) of %d alternating rounds; cpu: user + system of both processes\n", rounds);
  std::printf("%-6s %-14s %8s %-22s %-22s %-22s %-22s %-22s %s\n", "block", "condition", "count", "fifo wall s",
              "fifo cpu s", "mq wall s", "mq cpu s", "ratio (time)", "cpu ratio");
  int status = 0;
  std::vector<std::string> results;
  for (Load load : {Load::kInPlace, Load::kSameCopies, Load::kBusyCore}) {
    for (const auto& c : cases) {
      pid_t busy = load == Load::kBusyCore ? StartBusy() : 0;
      std::vector<double> fifoWall, fifoCpu, mqWall, mqCpu, ratios;
      bool failed = busy < 0;
      for (int r = 0; r < rounds && !failed; ++r) {
        // Alternating, so that both meet the same conditions; which goes
        // first alternates too.
        Run f, m;
        if (r % 2 == 0) {
          f = RunFifo(self, c.size, c.count, load == Load::kSameCopies);
          m = RunMq(self, c.size, c.count);
        } else {
          m = RunMq(self, c.size, c.count);
          f = RunFifo(self, c.size, c.count, load == Load::kSameCopies);
        }
        failed = f.wall <= 0 || m.wall <= 0;
        fifoWall.push_back(f.wall);
        fifoCpu.push_back(f.cpu);
        mqWall.push_back(m.wall);
        mqCpu.push_back(m.cpu);
        ratios.push_back(f.wall / m.wall);
      }
      StopBusy(busy);
      std::string what = std::to_string(c.size) + "-byte blocks, " + LoadName(load);
      if (failed) {
        std::printf("%-6zu %-14s failed\n", c.size, LoadName(load));
        results.push_back("@result\tfifo\t" + what + "\tfailed\t-\t-\t<= 1.00\tMISSED");
        status = 1;
        continue;
      }
      Spread fw = SpreadOf(fifoWall), fc = SpreadOf(fifoCpu), mw = SpreadOf(mqWall), mc = SpreadOf(mqCpu);
      Spread ratio = SpreadOf(ratios);
      double cpuRatio = mc.median > 0 ? fc.median / mc.median : 0;
      std::printf("%-6zu %-14s %8llu %-22s %-22s %-22s %-22s %-22s %.2f\n", c.size, LoadName(load),
                  static_cast<unsigned long long>(c.count), Text(fw).c_str(), Text(fc).c_str(), Text(mw).c_str(),
                  Text(mc).c_str(), Text(ratio).c_str(), cpuRatio);
      char line[512];
      std::snprintf(line, sizeof line,
                    "@result\tfifo\t%s (time ratio: median, min-max of rounds)\t%.0f blocks/s, cpu %.3f s\t"
                    "message_queue %.0f msgs/s, cpu %.3f s\t%.2f (%.2f-%.2f)\t<= 1.00\t%s",
                    what.c_str(), c.count / fw.median, fc.median, c.count / mw.median, mc.median, ratio.median,
                    ratio.min, ratio.max, ratio.median <= 1.0 ? "met" : "MISSED");
      results.push_back(line);
    }
  }
  std::fflush(stdout);
  for (const auto& line : results) std::printf("%s\n", line.c_str());
  return status;
}
