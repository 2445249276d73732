// Taskreg: applies the registry tasks of its task file, then marks them done.
// Prints nothing and always exits with 0, except for -h/--help, which prints
// the usage and changes nothing.
#include <cstdio>
#include <cstring>

#include "regtask/task_manager.h"

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
    std::printf(
        "Usage: Taskreg [FILE]\n"
        "Applies the registry operations listed in FILE (default $TMPDIR/OP_RegList.dat,\n"
        "only a private file owned by the user), then marks them done.\n");
    return 0;
  }
  DRegTaskManager manager;
  manager.LocateTaskFile();
  manager.LoadTasks(argc > 1 ? argv[1] : nullptr);
  manager.Execute();
  manager.Finish();
  return 0;
}
