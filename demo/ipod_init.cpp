// Lays out an empty iPod on a folder for the demo, with libgpod's own
// initialisation: ipod-demo-init FOLDER MODEL NAME (for example MA446, a
// 30 GB iPod Video). Exit 0 when the folder holds an iPod that parses.
#include <gpod/itdb.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: ipod-demo-init FOLDER MODEL NAME\n");
    return 2;
  }
  GError* error = nullptr;
  if (!itdb_init_ipod(argv[1], argv[2], argv[3], &error)) {
    std::fprintf(stderr, "ipod-demo-init: %s\n", error && error->message ? error->message : "failed");
    return 1;
  }
  Itdb_iTunesDB* db = itdb_parse(argv[1], &error);
  if (!db) {
    std::fprintf(stderr, "ipod-demo-init: %s\n", error && error->message ? error->message : "does not parse");
    return 1;
  }
  itdb_free(db);
  return 0;
}
