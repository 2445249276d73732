// A libva-drm.so.2 without its entry point: the probe must treat VA-API as missing.
extern "C" int fakeVaDrmPlaceholder() { return 0; }
