// The AMD OpenCL probe's lookup of the AMD codec class in the registry.
#pragma once

#include <string>

namespace kov {

// The default value of HKEY_CLASSES_ROOT\CLSID\{758C0F02-DF95-11D2-8E75-00104B93CF06}\InprocServer32
// (the in-process server library of the class) from the registry store;
// false when the key or a text value is missing.
bool LookupAmdCodecServer(std::string& library);

}  // namespace kov
