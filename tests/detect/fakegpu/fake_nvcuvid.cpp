// A fake libnvcuvid.so.1: the video decoder entry points, present but unused.
extern "C" {
#define FAKE_STUB(name) \
  int name() { return 999; }
FAKE_STUB(cuvidCreateDecoder)
FAKE_STUB(cuvidDestroyDecoder)
FAKE_STUB(cuvidMapVideoFrame)
FAKE_STUB(cuvidUnmapVideoFrame)
FAKE_STUB(cuvidCreateVideoParser)
FAKE_STUB(cuvidParseVideoData)
FAKE_STUB(cuvidDecodePicture)
FAKE_STUB(cuvidDestroyVideoParser)
}
