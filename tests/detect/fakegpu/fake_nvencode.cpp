// A fake libnvidia-encode.so.1: the encoder's one entry point, present but unused.
extern "C" int NvEncodeAPICreateInstance(void*) { return 1; }
