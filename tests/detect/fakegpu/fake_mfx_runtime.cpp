// A fake Intel video runtime, built twice: as libmfx-gen.so.1.2 (the oneVPL
// GPU runtime) and as libmfxhw64.so.1 (the legacy Media SDK runtime). The
// oneVPL dispatcher loads either and opens MFXInit's session through its
// MFXInitEx. Answers from "KEY.init" (the status of MFXInit and MFXInitEx),
// "KEY.impl" (what MFXQueryIMPL reports) and "KEY.version" (MAJOR.MINOR for
// MFXQueryVersion), KEY being FAKE_MFX_KEY ("mfxgen" or "mfxhw"); calls are
// recorded as "KEY CALL". No Media SDK header: the stubs below would clash
// with its declarations.
#include <cstdint>
#include <string>

#include "fake_config.h"

namespace {

struct Version {
  uint16_t minor;
  uint16_t major;
};

// The leading fields of mfxInitParam; the dispatcher passes it by value.
struct InitParam {
  int32_t implementation;
  Version version;
  uint16_t externalThreads;
  uint64_t extParam;
  uint16_t numExtParam;
  uint16_t gpuCopy;
  uint16_t reserved[21];
};

int g_session;

std::string Key(const char* name) { return std::string(FAKE_MFX_KEY) + "." + name; }

void Record(const char* call) { fakegpu::Record((std::string(FAKE_MFX_KEY) + " " + call).c_str()); }

int Open(void** session) {
  const int status = static_cast<int>(fakegpu::Number(Key("init"), 0));
  if (status == 0) *session = &g_session;
  return status;
}

}  // namespace

extern "C" {

int MFXInit(int32_t, Version*, void** session) {
  Record("MFXInit");
  return Open(session);
}

int MFXInitEx(InitParam, void** session) {
  Record("MFXInitEx");
  return Open(session);
}

int MFXQueryIMPL(void*, int32_t* implementation) {
  Record("MFXQueryIMPL");
  *implementation = static_cast<int32_t>(fakegpu::Number(Key("impl"), 0x402));
  return 0;
}

int MFXQueryVersion(void*, Version* version) {
  Record("MFXQueryVersion");
  const std::vector<std::string> values = fakegpu::Values(Key("version"));
  const std::string text = values.empty() ? "1.35" : values.back();
  version->major = static_cast<uint16_t>(std::strtol(text.c_str(), nullptr, 10));
  const size_t dot = text.find('.');
  version->minor =
      static_cast<uint16_t>(dot == std::string::npos ? 0 : std::strtol(text.c_str() + dot + 1, nullptr, 10));
  return 0;
}

int MFXClose(void*) {
  Record("MFXClose");
  return 0;
}

}  // extern "C"

// The rest of the runtime's function table, which the dispatcher resolves
// before it uses a runtime; never called by the probe.
#define FAKE_MFX_STUB(name) \
  extern "C" int name() { return -3; }
FAKE_MFX_STUB(MFXCloneSession)
FAKE_MFX_STUB(MFXDisjoinSession)
FAKE_MFX_STUB(MFXDoWork)
FAKE_MFX_STUB(MFXGetPriority)
FAKE_MFX_STUB(MFXJoinSession)
FAKE_MFX_STUB(MFXSetPriority)
FAKE_MFX_STUB(MFXVideoCORE_GetHandle)
FAKE_MFX_STUB(MFXVideoCORE_QueryPlatform)
FAKE_MFX_STUB(MFXVideoCORE_SetBufferAllocator)
FAKE_MFX_STUB(MFXVideoCORE_SetFrameAllocator)
FAKE_MFX_STUB(MFXVideoCORE_SetHandle)
FAKE_MFX_STUB(MFXVideoCORE_SyncOperation)
FAKE_MFX_STUB(MFXVideoDECODE_Close)
FAKE_MFX_STUB(MFXVideoDECODE_DecodeFrameAsync)
FAKE_MFX_STUB(MFXVideoDECODE_DecodeHeader)
FAKE_MFX_STUB(MFXVideoDECODE_GetDecodeStat)
FAKE_MFX_STUB(MFXVideoDECODE_GetPayload)
FAKE_MFX_STUB(MFXVideoDECODE_GetVideoParam)
FAKE_MFX_STUB(MFXVideoDECODE_Init)
FAKE_MFX_STUB(MFXVideoDECODE_Query)
FAKE_MFX_STUB(MFXVideoDECODE_QueryIOSurf)
FAKE_MFX_STUB(MFXVideoDECODE_Reset)
FAKE_MFX_STUB(MFXVideoDECODE_SetSkipMode)
FAKE_MFX_STUB(MFXVideoENCODE_Close)
FAKE_MFX_STUB(MFXVideoENCODE_EncodeFrameAsync)
FAKE_MFX_STUB(MFXVideoENCODE_GetEncodeStat)
FAKE_MFX_STUB(MFXVideoENCODE_GetVideoParam)
FAKE_MFX_STUB(MFXVideoENCODE_Init)
FAKE_MFX_STUB(MFXVideoENCODE_Query)
FAKE_MFX_STUB(MFXVideoENCODE_QueryIOSurf)
FAKE_MFX_STUB(MFXVideoENCODE_Reset)
FAKE_MFX_STUB(MFXVideoENC_Close)
FAKE_MFX_STUB(MFXVideoENC_GetVideoParam)
FAKE_MFX_STUB(MFXVideoENC_Init)
FAKE_MFX_STUB(MFXVideoENC_ProcessFrameAsync)
FAKE_MFX_STUB(MFXVideoENC_Query)
FAKE_MFX_STUB(MFXVideoENC_QueryIOSurf)
FAKE_MFX_STUB(MFXVideoENC_Reset)
FAKE_MFX_STUB(MFXVideoPAK_Close)
FAKE_MFX_STUB(MFXVideoPAK_GetVideoParam)
FAKE_MFX_STUB(MFXVideoPAK_Init)
FAKE_MFX_STUB(MFXVideoPAK_ProcessFrameAsync)
FAKE_MFX_STUB(MFXVideoPAK_Query)
FAKE_MFX_STUB(MFXVideoPAK_QueryIOSurf)
FAKE_MFX_STUB(MFXVideoPAK_Reset)
FAKE_MFX_STUB(MFXVideoUSER_GetPlugin)
FAKE_MFX_STUB(MFXVideoUSER_ProcessFrameAsync)
FAKE_MFX_STUB(MFXVideoUSER_Register)
FAKE_MFX_STUB(MFXVideoUSER_Unregister)
FAKE_MFX_STUB(MFXVideoVPP_Close)
FAKE_MFX_STUB(MFXVideoVPP_GetVPPStat)
FAKE_MFX_STUB(MFXVideoVPP_GetVideoParam)
FAKE_MFX_STUB(MFXVideoVPP_Init)
FAKE_MFX_STUB(MFXVideoVPP_Query)
FAKE_MFX_STUB(MFXVideoVPP_QueryIOSurf)
FAKE_MFX_STUB(MFXVideoVPP_Reset)
FAKE_MFX_STUB(MFXVideoVPP_RunFrameVPPAsync)
FAKE_MFX_STUB(MFXVideoVPP_RunFrameVPPAsyncEx)
