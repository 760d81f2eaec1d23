// The program's standard streams on Windows: a console stands where a
// terminal would on Linux, file names go to Windows in UTF-16, and the
// system's errors are told in the same words as on Linux.

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/standard_streams.h"
#include "app/win32/utf16.h"
#include "app/window/message_text.h"

namespace solvance {
namespace {

bool isConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

// The errno value that a Windows error stands for in the program's messages,
// so that a broken pipe says "Broken pipe" as it does on Linux.
int causeOf(DWORD error) {
  switch (error) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED: return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    default: return EIO;
  }
}

bool isOpen(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

class HandleInput final : public InputBuffer {
 public:
  explicit HandleInput(HANDLE handle) : handle_(handle) {}

 protected:
  std::size_t readSome(char* bytes, std::size_t size) override {
    DWORD got = 0;
    if (ReadFile(handle_, bytes, static_cast<DWORD>(size), &got, nullptr) != 0) {
      return got;
    }
    const DWORD error = GetLastError();
    // A pipe whose writer has closed it has ended, as a Linux pipe does.
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) {
      return 0;
    }
    throw InputFailure(causeOf(error));
  }

 private:
  HANDLE handle_;
};

class HandleOutput final : public OutputBuffer {
 public:
  explicit HandleOutput(HANDLE handle, bool owned = false) : handle_(handle), owned_(owned) {}
  ~HandleOutput() override {
    pubsync();
    if (owned_) {
      CloseHandle(handle_);
    }
  }
  HandleOutput(const HandleOutput&) = delete;
  HandleOutput& operator=(const HandleOutput&) = delete;

 protected:
  int writeAll(const char* bytes, std::size_t size) override {
    while (size > 0) {
      DWORD put = 0;
      if (WriteFile(handle_, bytes, static_cast<DWORD>(size), &put, nullptr) == 0) {
        return causeOf(GetLastError());
      }
      bytes += put;
      size -= put;
    }
    return 0;
  }

 private:
  HANDLE handle_;
  bool owned_;
};

// The identity of the file behind a handle on a disk, or none for a pipe, a
// console or a device. Wine knows the volume of a standard handle it was
// handed by Linux as 0: a volume of 0 matches any.
struct FileIdentity {
  bool known = false;
  ULONGLONG volume = 0;
  FILE_ID_128 id{};

  bool operator==(const FileIdentity& other) const {
    return known && other.known && std::memcmp(&id, &other.id, sizeof id) == 0 &&
           (volume == 0 || other.volume == 0 || volume == other.volume);
  }
};

FileIdentity identityOf(HANDLE handle) {
  FILE_ID_INFO information{};
  if (!isOpen(handle) || GetFileType(handle) != FILE_TYPE_DISK ||
      GetFileInformationByHandleEx(handle, FileIdInfo, &information, sizeof information) == 0) {
    return {};
  }
  constexpr FILE_ID_128 none{};
  if (std::memcmp(&information.FileId, &none, sizeof none) == 0) {
    return {};
  }
  return {true, information.VolumeSerialNumber, information.FileId};
}

// The identity of the file at `path`, if one is there.
FileIdentity identityAt(const std::wstring& path) {
  const HANDLE handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  const FileIdentity identity = identityOf(handle);
  if (isOpen(handle)) {
    CloseHandle(handle);
  }
  return identity;
}

}  // namespace

StandardStreams inspectStandardStreams() {
  return {isConsole(STD_INPUT_HANDLE), isConsole(STD_OUTPUT_HANDLE)};
}

std::string standardInputProblem() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (!isOpen(input)) {
    return "standard input is closed";
  }
  const FileIdentity file = identityOf(input);
  if (file == identityOf(GetStdHandle(STD_OUTPUT_HANDLE))) {
    return "standard input and standard output are the same file";
  }
  return "";
}

std::unique_ptr<InputBuffer> openStandardInput() {
  return std::make_unique<HandleInput>(GetStdHandle(STD_INPUT_HANDLE));
}

std::unique_ptr<OutputBuffer> openStandardOutput() {
  return std::make_unique<HandleOutput>(GetStdHandle(STD_OUTPUT_HANDLE));
}

TranscriptFile openTranscriptFile(const std::string& path) {
  // The path arrives in UTF-8; the wide-character name opens any file Windows can name.
  const std::wstring wide = utf16FromUtf8(path);
  const std::string named = "the transcript " + quotedForMessage(path);
  TranscriptFile opened;
  if (const FileIdentity file = identityAt(wide); file.known) {
    if (file == identityOf(GetStdHandle(STD_INPUT_HANDLE))) {
      opened.problem =
          named + " is the file standard input reads, and writing it would destroy that input";
      return opened;
    }
    if (file == identityOf(GetStdHandle(STD_OUTPUT_HANDLE))) {
      opened.problem =
          named + " is the file standard output writes, and the two would overwrite each other";
      return opened;
    }
  }
  const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (!isOpen(handle)) {
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    const bool folder =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    opened.problem = "cannot open " + named + ": " + reasonText(folder ? EISDIR : causeOf(error));
    return opened;
  }
  opened.buffer = std::make_unique<HandleOutput>(handle, true);
  return opened;
}

// Windows has no SIGPIPE: a write to a pipe whose reader has gone fails.
BrokenPipesAsFailures::BrokenPipesAsFailures() = default;

BrokenPipesAsFailures::~BrokenPipesAsFailures() { static_cast<void>(before_); }

}  // namespace solvance
