// The child process helper on Windows: CreateProcessW with the standard
// handles given, a command line quoted as the C run-time splits it, and an
// environment block of its own, both in UTF-16, as Windows keeps them: the
// tests' UTF-8 reaches the child as the characters it stands for, not
// through a code page.
#include "child_process.hpp"

#include "temp_file.hpp"

#include <io.h>
#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

namespace {
[[noreturn]] void fail(const char *what) {
  throw std::system_error(static_cast<int>(GetLastError()),
                          std::system_category(), what);
}

// A handle, closed when this goes.
class Handle {
public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) {
      CloseHandle(handle_);
    }
  }
  Handle(const Handle &) = delete;
  Handle &operator=(const Handle &) = delete;
  Handle(Handle &&) = delete;
  Handle &operator=(Handle &&) = delete;
  [[nodiscard]] HANDLE get() const { return handle_; }

private:
  HANDLE handle_;
};

// The handle of file, which the child inherits.
HANDLE inherited(std::FILE *file) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): what the C run-time gives
  auto *handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  if (SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT) ==
      0) {
    fail("SetHandleInformation");
  }
  return handle;
}

// text, which the tests write in UTF-8, in UTF-16; a text that is not
// UTF-8 is a fault of the test, not something to pass on as '?'.
std::wstring utf16(const std::string &text) {
  if (text.empty()) {
    return {};
  }
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS,
                                         text.data(), size, nullptr, 0);
  std::wstring result(static_cast<std::size_t>(length), L'\0');
  if (length == 0 ||
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size,
                          result.data(), length) != length) {
    fail("MultiByteToWideChar");
  }
  return result;
}

// One argument as the C run-time's command-line parser takes it back:
// quoted where it is empty or has blanks or quotes, with the backslashes
// before a quote, or before the closing one, doubled.
std::string quoted(const std::string &argument) {
  if (!argument.empty() &&
      argument.find_first_of(" \t\n\v\"") == std::string::npos) {
    return argument;
  }
  std::string result = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    result.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    result.push_back(c);
  }
  result.append(2 * backslashes, '\\');
  result.push_back('"');
  return result;
}

// Under Wine, drive Z is the Unix file system, so /dev/full is there to
// write to, and fails as on Linux; Windows itself has no such device.
HANDLE dev_full(SECURITY_ATTRIBUTES *attributes) {
  return CreateFileA("Z:\\dev\\full", GENERIC_WRITE,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, attributes,
                     OPEN_EXISTING, 0, nullptr);
}
} // namespace

std::string unavailable(Output output) {
  switch (output) {
  case Output::DevFull:
  case Output::DevFullWithErr:
    if (const Handle full(dev_full(nullptr));
        full.get() != INVALID_HANDLE_VALUE) {
      return "";
    }
    return "Windows has no /dev/full, a device on which every write fails";
  case Output::HungUpTerminal:
    return "Windows has no pseudo-terminal whose other side can hang up";
  case Output::FullPipe:
    return "the tests make no pipe on Windows that fails when it is full";
  default:
    return "";
  }
}

Outcome run_program(const std::string &path, std::vector<std::string> args,
                    std::vector<std::string> env, Output output) {
  const TempFile out = temp_file();
  const TempFile err = temp_file();
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  const Handle input(CreateFileA("NUL", GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inheritable, OPEN_EXISTING, 0, nullptr));
  if (input.get() == INVALID_HANDLE_VALUE) {
    fail("NUL");
  }

  std::optional<Handle> full; // /dev/full, for as long as the child runs
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.get();
  startup.hStdError = inherited(err.get());
  switch (output) {
  case Output::File:
    startup.hStdOutput = inherited(out.get());
    break;
  case Output::SharedWithErr:
    startup.hStdOutput = inherited(out.get());
    startup.hStdError = startup.hStdOutput;
    break;
  case Output::Closed:
    startup.hStdOutput = nullptr;
    break;
  case Output::DevFull:
  case Output::DevFullWithErr:
    full.emplace(dev_full(&inheritable));
    if (full->get() == INVALID_HANDLE_VALUE) {
      fail("Z:\\dev\\full");
    }
    startup.hStdOutput = full->get();
    if (output == Output::DevFullWithErr) {
      startup.hStdError = full->get();
    }
    break;
  case Output::HungUpTerminal:
  case Output::FullPipe:
    throw std::logic_error(unavailable(output));
  }

  // Quoting adds only ASCII, so the line can be quoted in UTF-8 first.
  std::string command_line = quoted(path);
  for (const std::string &argument : args) {
    command_line += ' ' + quoted(argument);
  }
  std::wstring line = utf16(command_line);
  // Each variable ends in a NUL, and the block in one more.
  std::string block;
  env = child_environment(std::move(env));
  for (const std::string &variable : env) {
    block += variable + '\0';
  }
  block += std::string(block.empty() ? 2 : 1, '\0');
  std::wstring wide_block = utf16(block);

  PROCESS_INFORMATION process{};
  if (CreateProcessW(utf16(path).c_str(), line.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT, wide_block.data(), nullptr,
                     &startup, &process) == 0) {
    fail(path.c_str());
  }
  const Handle child(process.hProcess);
  const Handle thread(process.hThread);
  DWORD status = 0;
  if (WaitForSingleObject(child.get(), INFINITE) != WAIT_OBJECT_0 ||
      GetExitCodeProcess(child.get(), &status) == 0) {
    fail("GetExitCodeProcess");
  }
  return {static_cast<int>(status), read_all(out.get()), read_all(err.get())};
}
