// A stand-in libmtp.so.9 for tests: the functions Ambrill's MTP provider
// calls, over a device described by the text file that FAKEMTP_STATE names.
// Every change is written back to that file, and each object's bytes to
// FAKEMTP_STATE.d/<id>, so a test reads the device after the process ends.
//
// State lines (absent "device": no device is attached):
//   device <friendly name>\t<model name>
//   default_video <folder id>          0: the device names none
//   fail_after <bytes>                 a send stops after that many bytes
//   storage <id>
//   object <id> <parent> <storage> <0 file|1 folder> <name>
// A device opens one session at a time. The structures are libmtp's own,
// from its header.
#include <libmtp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Object {
  uint32_t id;
  uint32_t parent;
  uint32_t storage;
  bool folder;
  std::string name;
};

struct State {
  bool present = false;
  std::string friendly, model;
  uint32_t defaultVideo = 0;
  long long failAfter = -1;
  std::vector<uint32_t> storages;
  std::vector<Object> objects;
};

std::string StatePath() {
  const char* path = std::getenv("FAKEMTP_STATE");
  return path ? path : "";
}

State Load() {
  State state;
  std::ifstream in(StatePath());
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "device") {
      state.present = true;
      std::string rest;
      std::getline(words, rest);
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      const size_t tab = rest.find('\t');
      state.friendly = rest.substr(0, tab);
      state.model = tab == std::string::npos ? "" : rest.substr(tab + 1);
    } else if (key == "default_video") {
      words >> state.defaultVideo;
    } else if (key == "fail_after") {
      words >> state.failAfter;
    } else if (key == "storage") {
      uint32_t id = 0;
      words >> id;
      state.storages.push_back(id);
    } else if (key == "object") {
      Object o{};
      int folder = 0;
      words >> o.id >> o.parent >> o.storage >> folder;
      o.folder = folder != 0;
      std::getline(words, o.name);
      if (!o.name.empty() && o.name[0] == ' ') o.name.erase(0, 1);
      state.objects.push_back(o);
    }
  }
  return state;
}

void Save(const State& state) {
  std::ofstream out(StatePath(), std::ios::trunc);
  if (state.present) out << "device " << state.friendly << "\t" << state.model << "\n";
  out << "default_video " << state.defaultVideo << "\n";
  if (state.failAfter >= 0) out << "fail_after " << state.failAfter << "\n";
  for (uint32_t id : state.storages) out << "storage " << id << "\n";
  for (const Object& o : state.objects) {
    out << "object " << o.id << " " << o.parent << " " << o.storage << " " << (o.folder ? 1 : 0) << " " << o.name
        << "\n";
  }
}

// A device takes one session at a time, as a real one does.
int g_sessions = 0;

uint32_t NextId(const State& state) {
  uint32_t next = 1000;
  for (const Object& o : state.objects) next = o.id >= next ? o.id + 1 : next;
  return next;
}

std::string DataPath(uint32_t id) { return StatePath() + ".d/" + std::to_string(id); }

LIBMTP_file_t* FileOf(const Object& o) {
  LIBMTP_file_t* file = LIBMTP_new_file_t();
  file->item_id = o.id;
  file->parent_id = o.parent;
  file->storage_id = o.storage;
  file->filename = strdup(o.name.c_str());
  file->filetype = o.folder ? LIBMTP_FILETYPE_FOLDER : LIBMTP_FILETYPE_UNKNOWN;
  return file;
}

}  // namespace

extern "C" {

void LIBMTP_Init(void) {}

LIBMTP_error_number_t LIBMTP_Detect_Raw_Devices(LIBMTP_raw_device_t** devices, int* count) {
  *devices = nullptr;
  *count = 0;
  if (!Load().present) return LIBMTP_ERROR_NO_DEVICE_ATTACHED;
  *devices = static_cast<LIBMTP_raw_device_t*>(calloc(1, sizeof(LIBMTP_raw_device_t)));
  *count = 1;
  return LIBMTP_ERROR_NONE;
}

LIBMTP_mtpdevice_t* LIBMTP_Open_Raw_Device_Uncached(LIBMTP_raw_device_t*) {
  State state = Load();
  if (!state.present || g_sessions > 0) return nullptr;
  ++g_sessions;
  auto* device = static_cast<LIBMTP_mtpdevice_t*>(calloc(1, sizeof(LIBMTP_mtpdevice_t)));
  device->default_video_folder = state.defaultVideo;
  return device;
}

void LIBMTP_Release_Device(LIBMTP_mtpdevice_t* device) {
  --g_sessions;
  for (LIBMTP_devicestorage_t* s = device->storage; s;) {
    LIBMTP_devicestorage_t* next = s->next;
    free(s);
    s = next;
  }
  free(device);
}

char* LIBMTP_Get_Friendlyname(LIBMTP_mtpdevice_t*) {
  State state = Load();
  return state.friendly.empty() ? nullptr : strdup(state.friendly.c_str());
}

char* LIBMTP_Get_Modelname(LIBMTP_mtpdevice_t*) {
  State state = Load();
  return state.model.empty() ? nullptr : strdup(state.model.c_str());
}

int LIBMTP_Get_Storage(LIBMTP_mtpdevice_t* device, int const) {
  State state = Load();
  if (!state.present) return -1;                           // unplugged
  for (LIBMTP_devicestorage_t* s = device->storage; s;) {  // the list is made anew
    LIBMTP_devicestorage_t* next = s->next;
    free(s);
    s = next;
  }
  device->storage = nullptr;
  LIBMTP_devicestorage_t* last = nullptr;
  for (uint32_t id : state.storages) {
    auto* s = static_cast<LIBMTP_devicestorage_t*>(calloc(1, sizeof(LIBMTP_devicestorage_t)));
    s->id = id;
    s->prev = last;
    if (last) last->next = s;
    else device->storage = s;
    last = s;
  }
  return 0;
}

LIBMTP_file_t* LIBMTP_new_file_t(void) { return static_cast<LIBMTP_file_t*>(calloc(1, sizeof(LIBMTP_file_t))); }

void LIBMTP_destroy_file_t(LIBMTP_file_t* file) {
  if (!file) return;
  free(file->filename);
  free(file);
}

void LIBMTP_Clear_Errorstack(LIBMTP_mtpdevice_t*) {}

LIBMTP_file_t* LIBMTP_Get_Files_And_Folders(LIBMTP_mtpdevice_t*, uint32_t const storage, uint32_t const parent) {
  State state = Load();
  LIBMTP_file_t* first = nullptr;
  LIBMTP_file_t* last = nullptr;
  const uint32_t wanted = parent == LIBMTP_FILES_AND_FOLDERS_ROOT ? 0 : parent;
  for (const Object& o : state.objects) {
    if (o.parent != wanted || o.storage != storage) continue;
    LIBMTP_file_t* file = FileOf(o);
    if (last) last->next = file;
    else first = file;
    last = file;
  }
  return first;
}

LIBMTP_file_t* LIBMTP_Get_Filemetadata(LIBMTP_mtpdevice_t*, uint32_t const id) {
  for (const Object& o : Load().objects) {
    if (o.id == id) return FileOf(o);
  }
  return nullptr;
}

uint32_t LIBMTP_Create_Folder(LIBMTP_mtpdevice_t*, char* name, uint32_t parent, uint32_t storage) {
  State state = Load();
  Object o{NextId(state), parent == LIBMTP_FILES_AND_FOLDERS_ROOT ? 0 : parent, storage, true, name};
  state.objects.push_back(o);
  Save(state);
  return o.id;
}

int LIBMTP_Delete_Object(LIBMTP_mtpdevice_t*, uint32_t id) {
  State state = Load();
  for (auto it = state.objects.begin(); it != state.objects.end(); ++it) {
    if (it->id == id) {
      state.objects.erase(it);
      Save(state);
      std::remove(DataPath(id).c_str());
      return 0;
    }
  }
  return -1;
}

// The object is made first (as the device does on the object's info), then
// the bytes go over in 64 KiB pieces; a stop leaves the object as it is.
int LIBMTP_Send_File_From_File(LIBMTP_mtpdevice_t*, char const* const path, LIBMTP_file_t* const file,
                               LIBMTP_progressfunc_t const progress, void const* const data) {
  State state = Load();
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  Object o{NextId(state), file->parent_id, file->storage_id, false, file->filename ? file->filename : ""};
  state.objects.push_back(o);
  Save(state);
  file->item_id = o.id;
  std::ofstream out(DataPath(o.id), std::ios::binary | std::ios::trunc);
  char buffer[65536];
  uint64_t sent = 0;
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    std::streamsize got = in.gcount();
    if (state.failAfter >= 0 && sent + static_cast<uint64_t>(got) > static_cast<uint64_t>(state.failAfter)) {
      out.write(buffer, static_cast<std::streamsize>(static_cast<uint64_t>(state.failAfter) - sent));
      return -1;
    }
    out.write(buffer, got);
    sent += static_cast<uint64_t>(got);
    if (progress) progress(sent, file->filesize, data);
  }
  return 0;
}

}  // extern "C"
