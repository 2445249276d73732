#include "platform/dynlib.h"

#include <dlfcn.h>

namespace platform {

LibraryHandle LoadLibrary(const char* name) {
  if (!name || !*name) return nullptr;
  return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

void* GetProcAddress(LibraryHandle library, const char* symbol) {
  if (!library || !symbol) return nullptr;
  return dlsym(library, symbol);
}

void FreeLibrary(LibraryHandle library) {
  if (library) dlclose(library);
}

}  // namespace platform
