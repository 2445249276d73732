// Taskreg: applies the registry tasks of its task file, then marks them done.
// Prints nothing and always exits with 0.
#include "regtask/task_manager.h"

int main(int argc, char** argv) {
  DRegTaskManager manager;
  manager.LocateTaskFile();
  manager.LoadTasks(argc > 1 ? argv[1] : nullptr);
  manager.Execute();
  manager.Finish();
  return 0;
}
