// Run-time loading of shared libraries, shaped like LoadLibraryA,
// GetProcAddress and FreeLibrary (named apart from them, so that a Windows
// build can include the Windows headers beside this one). Libraries are
// searched the usual way (LD_LIBRARY_PATH first), so tests can put fake
// driver libraries in front.
#pragma once

namespace platform {

using LibraryHandle = void*;

// Loads a library by file name ("libcuda.so.1"); nullptr when it cannot be loaded.
LibraryHandle LoadLibraryFile(const char* name);

// The address of an exported symbol; nullptr when the library lacks it.
void* LibrarySymbol(LibraryHandle library, const char* symbol);

// Drops one reference to a loaded library; nullptr is ignored.
void FreeLibraryFile(LibraryHandle library);

// Resolves symbol into a typed function pointer; false when it is missing.
template <typename Fn>
bool ResolveProc(LibraryHandle library, const char* symbol, Fn& out) {
  void* address = LibrarySymbol(library, symbol);
  out = reinterpret_cast<Fn>(address);
  return address != nullptr;
}

}  // namespace platform
