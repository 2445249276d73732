/* The program's version as an ELF note (name "Ferrona", type 1, four 16-bit
 * numbers: major, minor, build, revision). FileVersionText reads it back. */
#include <stdint.h>

#ifndef FERRONA_VERSION_MAJOR
#define FERRONA_VERSION_MAJOR 0
#define FERRONA_VERSION_MINOR 0
#define FERRONA_VERSION_BUILD 0
#define FERRONA_VERSION_REVISION 0
#endif

struct ferrona_version_note {
  uint32_t namesz;
  uint32_t descsz;
  uint32_t type;
  char name[8];
  uint16_t version[4];
};

__attribute__((section(".note.ferrona.version"), aligned(4), used))
const struct ferrona_version_note ferrona_version_note = {
    8, 8, 1, "Ferrona",
    {FERRONA_VERSION_MAJOR, FERRONA_VERSION_MINOR, FERRONA_VERSION_BUILD, FERRONA_VERSION_REVISION}};
