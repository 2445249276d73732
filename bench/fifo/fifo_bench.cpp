// Blocks per second and MB/s between two processes: the FIFO stream against
// Boost.Interprocess message_queue carrying the same messages. The writer is
// this program started again in a child process.
//   fifo_bench [ROUNDS]                      prints the table (medians)
//   fifo_bench fifo-only|mq-only SIZE COUNT  one run of one side, in seconds
//   fifo_bench writer-fifo NAME SIZE COUNT   (child)
//   fifo_bench writer-mq NAME SIZE COUNT     (child)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/interprocess/ipc/message_queue.hpp>
#include <algorithm>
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

int FifoWriter(const std::string& name, size_t size, uint64_t count) {
  libutilos::FifoStream stream(name, true);
  if (!stream.OpenShared(kFifoBuffer, 8)) return 2;
  for (uint64_t seq = 0; seq < count; ++seq) {
    void* p = nullptr;
    while (!p) {
      p = stream.AcquireWriteBlockWait(kWaitMs, static_cast<int32_t>(size));
      if (!p && stream.StopFlag()) return 3;
    }
    // Each side uses its interface the way it is meant to be used: the
    // stream's blocks are filled and read in place, message_queue copies.
    Produce(static_cast<unsigned char*>(p), size, seq);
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

bool Reap(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Seconds for count messages of size bytes, read and copied out; < 0 on failure.
double RunFifo(const std::string& self, size_t size, uint64_t count) {
  std::string name = "ferrona-bench-fifo-" + std::to_string(getpid());
  libutilos::FifoStream stream(name, true);
  if (!stream.OpenShared(kFifoBuffer, 8)) return -1;
  auto start = Clock::now();
  pid_t pid = Spawn({self, "writer-fifo", name, std::to_string(size), std::to_string(count)});
  if (pid < 0) return -1;
  bool ok = true;
  for (uint64_t seq = 0; seq < count && ok; ++seq) {
    int index = -1;
    void* p = stream.AcquireReadBlock(kWaitMs, index, 0);
    if (!p) {
      ok = false;
      break;
    }
    ok = Consume(static_cast<const unsigned char*>(p), size, seq);
    stream.ReleaseReadBlock(index);
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (!ok) stream.SetStopFlag(1);
  return Reap(pid) && ok ? seconds : -1;
}

double RunMq(const std::string& self, size_t size, uint64_t count) {
  std::string name = "ferrona-bench-mq-" + std::to_string(getpid());
  bip::message_queue::remove(name.c_str());
  double seconds = -1;
  try {
    bip::message_queue queue(bip::create_only, name.c_str(), QueueDepth(size), size);
    auto start = Clock::now();
    pid_t pid = Spawn({self, "writer-mq", name, std::to_string(size), std::to_string(count)});
    if (pid >= 0) {
      std::vector<unsigned char> out(size);
      bool ok = true;
      for (uint64_t seq = 0; seq < count && ok; ++seq) {
        bip::message_queue::size_type received = 0;
        unsigned int priority = 0;
        if (!queue.timed_receive(out.data(), size, received, priority,
                                 boost::posix_time::microsec_clock::universal_time() +
                                     boost::posix_time::milliseconds(kWaitMs))) {
          ok = false;
          break;
        }
        ok = received == size && Consume(out.data(), size, seq);
      }
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
      if (!ok) {
        kill(pid, SIGKILL);
        seconds = -1;
      }
      if (!Reap(pid)) seconds = -1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "message_queue: %s\n", e.what());
  }
  bip::message_queue::remove(name.c_str());
  return seconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5) {
    std::string mode = argv[1];
    size_t size = std::strtoul(argv[3], nullptr, 10);
    uint64_t count = std::strtoull(argv[4], nullptr, 10);
    if (mode == "writer-fifo") return FifoWriter(argv[2], size, count);
    if (mode == "writer-mq") return MqWriter(argv[2], size, count);
    return 64;
  }
  if (argc == 4 && (std::string(argv[1]) == "fifo-only" || std::string(argv[1]) == "mq-only")) {
    auto run = std::string(argv[1]) == "mq-only" ? RunMq : RunFifo;
    double t = run(platform::ProgramFilePath(), std::strtoul(argv[2], nullptr, 10), std::strtoull(argv[3], nullptr, 10));
    std::printf("%.3f s\n", t);
    return t > 0 ? 0 : 1;
  }
  int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
  if (rounds < 1) rounds = 1;
  std::string self = platform::ProgramFilePath();
  struct Case {
    size_t size;
    uint64_t count;
  } cases[] = {{64, 400000}, {1024, 200000}, {65536, 20000}};
  std::printf("%-8s %9s %14s %10s %14s %10s %7s\n", "block", "count", "fifo blocks/s", "fifo MB/s", "mq msgs/s",
              "mq MB/s", "ratio");
  int status = 0;
  for (const auto& c : cases) {
    // The median of the rounds for each, the two alternating so that both
    // see the same load; any failed run fails the case.
    std::vector<double> fifoTimes, mqTimes;
    bool failed = false;
    for (int r = 0; r < rounds; ++r) {
      double f = RunFifo(self, c.size, c.count);
      double m = RunMq(self, c.size, c.count);
      failed = failed || f <= 0 || m <= 0;
      fifoTimes.push_back(f);
      mqTimes.push_back(m);
    }
    double fifo = failed ? -1 : Median(fifoTimes), mq = failed ? -1 : Median(mqTimes);
    if (fifo <= 0 || mq <= 0) {
      std::printf("%-8zu failed (fifo %.3f s, mq %.3f s)\n", c.size, fifo, mq);
      status = 1;
      continue;
    }
    double fifoRate = c.count / fifo, mqRate = c.count / mq;
    std::printf("%-8zu %9llu %14.0f %10.1f %14.0f %10.1f %6.2fx\n", c.size, static_cast<unsigned long long>(c.count),
                fifoRate, fifoRate * c.size / 1e6, mqRate, mqRate * c.size / 1e6, fifoRate / mqRate);
  }
  return status;
}
