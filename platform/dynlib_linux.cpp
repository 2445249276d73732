/*
 * Maps library loading onto dlopen, dlsym and dlclose, binding every symbol at load time and
 * keeping it local. Null arguments return nullptr or do nothing.
 */
#include "platform/dynlib.h"

#include <dlfcn.h>

namespace platform {

LibraryHandle LoadLibraryFile(const char* name) {
  if (!name || !*name) return nullptr;
  return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

void* LibrarySymbol(LibraryHandle library, const char* symbol) {
  if (!library || !symbol) return nullptr;
  return dlsym(library, symbol);
}

void FreeLibraryFile(LibraryHandle library) {
  if (library) dlclose(library);
}

}  // namespace platform
