#include "build_paths.hpp"
#include "case_name.hpp"
#include "child_process.hpp"
#include "nine_lines.h"
#include "temp_file.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A sanitizer's run-time takes the place of the allocator and needs memory
// to start, so a program with none at all runs only without one.
#if defined(__SANITIZE_ADDRESS__)
#define KARTOTEKA_SANITIZED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KARTOTEKA_SANITIZED
#endif
#endif

namespace {

const std::string nine_lines = NINE_LINES;

// What a program that writes text with "\n" line ends leaves in a file
// through its standard streams: on Windows, the C run-time writes each one
// as CR LF, as every console program there does.
std::string as_written(std::string text) {
#ifdef _WIN32
  for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;
       at += 2) {
    text.insert(at, 1, '\r');
  }
#endif
  return text;
}

struct RunCase {
  // cppcheck-suppress unusedStructMember ; read by CaseName, a template
  std::string name;
  std::vector<std::string> args;
  std::vector<std::string> env;
};

class ProgramRun : public testing::TestWithParam<RunCase> {};

TEST_P(ProgramRun, WritesTheNineLinesAndSucceeds) {
  const RunCase &c = GetParam();
  const Outcome run =
      run_program(kartoteka_path(), c.args, c.env, Output::File);
  EXPECT_EQ(run.out, as_written(nine_lines));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

const RunCase run_cases[] = {
    {"NoArgumentsNoEnvironment", {}, {}},
    {"ArgumentsAreIgnored", {"--help", "-v", "soubor.txt", ""}, {}},
    {"OptionAfterAnotherArgument", {"soubor.txt", "--version"}, {}},
    {"OptionNotWhole", {"--hel"}, {}},
    {"OrdinaryEnvironment",
     {},
     {"PATH=/usr/bin:/bin", "HOME=/nonexistent", "TERM=dumb",
      "POSIXLY_CORRECT=1"}},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, ProgramRun, testing::ValuesIn(run_cases),
                         CaseName());

// Arguments that only look like an option: each is ignored as any other,
// here and on Windows, where the command line is UTF-16 and a conversion to
// the ANSI code page by best fit, as the C run-time makes main's arguments,
// would turn each into the option it resembles, under the code page that
// the environment's locale gives. The literals are UTF-8, the compilers'
// execution character set.
std::vector<RunCase> lookalike_cases() {
  struct Lookalike {
    const char *name;
    const char *argument;
  };
  struct Locale {
    const char *name;
    std::vector<std::string> env;
  };
  const Lookalike lookalikes[] = {
      {"FullwidthHyphenMinuses", "\uFF0D\uFF0Dhelp"},
      {"Hyphens", "\u2010\u2010help"},
      {"MinusSigns", "\u2212\u2212help"},
      {"FullwidthH", "--\uFF48elp"},
      {"FullwidthV", "--\uFF56ersion"},
      {"LWithStroke", "--he\u0142p"},
      {"HWithCircumflex", "--\u0125elp"},
  };
  const Locale locales[] = {{"", {}}, {"InUtf8Locale", {"LANG=C.UTF-8"}}};
  std::vector<RunCase> cases;
  for (const Lookalike &l : lookalikes) {
    for (const Locale &locale : locales) {
      // cppcheck-suppress useStlAlgorithm ; a pair's case, plainer as a loop
      cases.push_back(
          {std::string(l.name) + locale.name, {l.argument}, locale.env});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Lookalikes, ProgramRun,
                         testing::ValuesIn(lookalike_cases()), CaseName());

const std::string help =
    "Usage: kartoteka [--help | --version]\n"
    "Shows a register of students and teachers kept as a linked list: two\n"
    "sample people are printed, inserted at the head of the list, and the\n"
    "whole list is listed after each insertion. Any other command line is\n"
    "ignored.\n";
const std::string version =
    std::string("kartoteka ") + project_version() +
    "\n"
    "Copyright (c) 2026 The kartoteka authors\n"
    "License MIT: <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

struct OptionCase {
  // cppcheck-suppress unusedStructMember ; read by CaseName, a template
  const char *name;
  const char *option;
  const std::string &out;
};

class ProgramOption : public testing::TestWithParam<OptionCase> {};

// Alone on the command line, each option answers instead of the run.
TEST_P(ProgramOption, AnswersAloneAndSucceeds) {
  const OptionCase &c = GetParam();
  const Outcome run =
      run_program(kartoteka_path(), {c.option}, {}, Output::File);
  EXPECT_EQ(run.out, as_written(c.out));
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

const OptionCase option_cases[] = {
    {"Help", "--help", help},
    {"Version", "--version", version},
};

INSTANTIATE_TEST_SUITE_P(Options, ProgramOption,
                         testing::ValuesIn(option_cases), CaseName());

// The build makes the locale where the machine has locale sources. Whether
// it loads is asked of a program built like this one, in the same
// environment: without a decimal comma there, the run below would show
// nothing. A port whose C library reads no such locale has no use for it.
#ifndef KARTOTEKA_NO_TEST_LOCALE
TEST(ProgramLocale, DecimalCommaLocaleIsIgnored) {
  const std::vector<std::string> env = {
      std::string("LOCPATH=") + test_locales(), "LANG=cs_CZ.UTF-8",
      "LC_ALL=cs_CZ.UTF-8"};
  const Outcome probe = run_program(kartoteka_library_probe_path(),
                                    {"decimal-point"}, env, Output::File);
  if (probe.out != ",\n") {
    GTEST_SKIP() << "the test locale cs_CZ.UTF-8 in " << test_locales()
                 << " was not built (from the locale sources, Debian's "
                    "locales) or does not load "
                 << probe.out << probe.err;
  }
  const Outcome run = run_program(kartoteka_path(), {}, env, Output::File);
  EXPECT_EQ(run.out, nine_lines);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}
#endif

#ifdef _WIN32
// Windows' C run-time has these under another name; an empty value unsets.
int setenv(const char *name, const char *value, int /*overwrite*/) {
  return _putenv_s(name, value);
}
int unsetenv(const char *name) { return _putenv_s(name, ""); }
#endif

// Sets an environment variable, or unsets it for a null value, for as long
// as this lives, and then puts back what was there.
class ScopedVariable {
public:
  // NOLINTNEXTLINE(google-explicit-constructor): a table builds these
  ScopedVariable(const char *name, const char *value) : name_(name) {
    if (const char *old = std::getenv(name)) {
      old_ = old;
    }
    check((value != nullptr ? setenv(name, value, 1) : unsetenv(name)) == 0,
          name);
  }
  ~ScopedVariable() {
    (void)(old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_));
  }
  ScopedVariable(const ScopedVariable &) = delete;
  ScopedVariable &operator=(const ScopedVariable &) = delete;
  ScopedVariable(ScopedVariable &&) = delete;
  ScopedVariable &operator=(ScopedVariable &&) = delete;

private:
  const char *name_;
  std::optional<std::string> old_;
};

// Run under a sanitizer, the programs must get its options: a child's
// environment is the one given plus the sanitizer variables set here, and
// nothing else of this process's.
TEST(ChildEnvironment, AddsOnlyTheSanitizerVariablesThatAreSet) {
  // cppcheck-suppress unreadVariable ; alive for the call below
  const ScopedVariable variables[] = {{"ASAN_OPTIONS", nullptr},
                                      {"LSAN_OPTIONS", "report_objects=1"},
                                      {"MSAN_OPTIONS", nullptr},
                                      {"TSAN_OPTIONS", nullptr},
                                      {"UBSAN_OPTIONS", "print_stacktrace=1"},
                                      {"KARTOTEKA_OTHER", "1"}};
  EXPECT_EQ(
      child_environment({"KARTOTEKA=1"}),
      (std::vector<std::string>{"KARTOTEKA=1", "LSAN_OPTIONS=report_objects=1",
                                "UBSAN_OPTIONS=print_stacktrace=1"}));
}

struct FailureCase {
  // cppcheck-suppress unusedStructMember ; read by CaseName, a template
  std::string name;
  const char *program;
  std::vector<std::string> env;
  Output output;
  std::string out; // what reached standard output before the failure
  std::string err; // then, where the C library gives a reason, its words
  int reason = 0;  // for this errno
  std::vector<std::string> args = {};
};

// The C library's words for the errno REASON, as the programs under test
// say them, asked of a program linked like them, once each: they may be
// linked with another C library than the tests.
std::string library_words(int reason) {
  static std::map<int, std::string> known;
  auto found = known.find(reason);
  if (found == known.end()) {
    const Outcome probe =
        run_program(kartoteka_library_probe_path(),
                    {"strerror", std::to_string(reason)}, {}, Output::File);
    EXPECT_EQ(probe.status, 0) << probe.err;
    // The line as written, with its platform's line end.
    std::string words = probe.out;
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) {
      words.pop_back();
    }
    found = known.emplace(reason, words).first;
  }
  return found->second;
}

class ProgramFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ProgramFailure, ReportsOnStandardErrorAndFails) {
  const FailureCase &c = GetParam();
  if (const std::string why = unavailable(c.output); !why.empty()) {
    GTEST_SKIP() << why;
  }
  const Outcome run = run_program(c.program, c.args, c.env, c.output);
  EXPECT_EQ(run.out, as_written(c.out));
  const std::string reason =
      c.reason != 0 ? library_words(c.reason) + "\n" : "";
  EXPECT_EQ(run.err, as_written(c.err + reason));
  EXPECT_EQ(run.status, 1);
}

const std::string write_error = "kartoteka: chyba zapisu: ";
const std::string no_memory = "kartoteka: nedostatek pameti\n";
const std::string close_error_eio =
    "KARTOTEKA_TEST_CLOSE_ERROR=" + std::to_string(EIO);
const std::string up_to_second_node =
    "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
    "Vypis seznamu:\n"
    "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
    "---\n"
    "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n";

const FailureCase failure_cases[] = {
    {"OutputDeviceFull",
     kartoteka_path(),
     {},
     Output::DevFull,
     "",
     write_error,
     ENOSPC},
    {"OutputClosed",
     kartoteka_path(),
     {},
     Output::Closed,
     "",
     write_error,
     EBADF},
    {"OutputTerminalHungUp",
     kartoteka_path(),
     {},
     Output::HungUpTerminal,
     "",
     write_error,
     EIO},
    // The lines fail at the flush before the message; the failed allocation
    // had left ENOMEM in errno, and the close fails again.
    {"OutputTerminalHungUpAndNoMemory",
     kartoteka_failing_path(),
     {"KARTOTEKA_TEST_ALLOCATIONS=1"},
     Output::HungUpTerminal,
     "",
     no_memory + write_error,
     EIO},
    // Every line is written; only the close reports the failure.
    {"CloseFails",
     kartoteka_failing_path(),
     {close_error_eio},
     Output::File,
     nine_lines,
     write_error,
     EIO},
    // The write fails, then the close: the write's reason is given.
    {"OutputDeviceFullAndCloseFails",
     kartoteka_failing_path(),
     {close_error_eio},
     Output::DevFull,
     "",
     write_error,
     ENOSPC},
    {"OutputClosedAndCloseFails",
     kartoteka_failing_path(),
     {close_error_eio},
     Output::Closed,
     "",
     write_error,
     EBADF},
    // The first failure's reason is given, not the close's after it.
    {"OutputDeviceFullNoMemoryAndCloseFails",
     kartoteka_failing_path(),
     {"KARTOTEKA_TEST_ALLOCATIONS=1", close_error_eio},
     Output::DevFull,
     "",
     no_memory + write_error,
     ENOSPC},
    {"UnbufferedOutputTerminalHungUp",
     kartoteka_failing_path(),
     {"KARTOTEKA_TEST_UNBUFFERED=1"},
     Output::HungUpTerminal,
     "",
     write_error,
     EIO},
    // With nowhere to say it, the status alone tells.
    {"OutputAndErrorDeviceFull",
     kartoteka_path(),
     {},
     Output::DevFullWithErr,
     "",
     ""},
    // A pipe that does not block fails when full, rather than waiting.
    {"OutputPipeFullAndNotBlocking",
     kartoteka_path(),
     {},
     Output::FullPipe,
     "",
     write_error,
     EAGAIN},
    // The options' answers are checked as the run's lines are.
    {"HelpOnOutputDeviceFull",
     kartoteka_path(),
     {},
     Output::DevFull,
     "",
     write_error,
     ENOSPC,
     {"--help"}},
    {"VersionOnClosedOutput",
     kartoteka_path(),
     {},
     Output::Closed,
     "",
     write_error,
     EBADF,
     {"--version"}},
    // Where the C library writes at once, only the stream tells: on a full
    // device, nothing is left to fail at the flush or the close.
    {"UnbufferedHelpOnOutputDeviceFull",
     kartoteka_failing_path(),
     {"KARTOTEKA_TEST_UNBUFFERED=1"},
     Output::DevFull,
     "",
     write_error,
     ENOSPC,
     {"--help"}},
    {"UnbufferedVersionOnOutputDeviceFull",
     kartoteka_failing_path(),
     {"KARTOTEKA_TEST_UNBUFFERED=1"},
     Output::DevFull,
     "",
     write_error,
     ENOSPC,
     {"--version"}},
    {"UnbufferedVersionOnClosedOutput",
     kartoteka_failing_path(),
     {"KARTOTEKA_TEST_UNBUFFERED=1"},
     Output::Closed,
     "",
     write_error,
     EBADF,
     {"--version"}},
#ifndef KARTOTEKA_SANITIZED
    // Not even the C++ run-time's start-up gets memory here.
    {"NoAllocationEverSucceeds",
     kartoteka_no_memory_path(),
     {},
     Output::File,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n",
     no_memory},
#endif
    {"FirstNodeCannotBeAllocated",
     kartoteka_failing_path(),
     {"KARTOTEKA_TEST_ALLOCATIONS=0"},
     Output::File,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n",
     no_memory},
    {"SecondNodeCannotBeAllocated",
     kartoteka_failing_path(),
     {"KARTOTEKA_TEST_ALLOCATIONS=1"},
     Output::File,
     up_to_second_node,
     no_memory},
    // As with >log 2>&1: the message comes after the lines before it.
    {"NoMemoryMessageFollowsTheLinesInOneFile",
     kartoteka_failing_path(),
     {"KARTOTEKA_TEST_ALLOCATIONS=1"},
     Output::SharedWithErr,
     up_to_second_node + no_memory,
     ""},
};

INSTANTIATE_TEST_SUITE_P(Failures, ProgramFailure,
                         testing::ValuesIn(failure_cases), CaseName());

// A failed write gives its own reason, and memory running out does not
// take its place, whether the C library writes at the end (buffered) or
// at each printf (unbuffered, as Windows' run-time does), and whether a
// node is missing before, between or after the failed writes.
std::vector<FailureCase> first_failure_cases() {
  struct Buffering {
    const char *name;
    std::vector<std::string> env;
  };
  struct Target {
    const char *name;
    Output output;
    int reason;
  };
  struct Memory {
    const char *name;
    const char *allocations;
  };
  const Buffering bufferings[] = {
      {"Buffered", {}}, {"Unbuffered", {"KARTOTEKA_TEST_UNBUFFERED=1"}}};
  const Target targets[] = {{"OnDevFull", Output::DevFull, ENOSPC},
                            {"OnClosedOutput", Output::Closed, EBADF}};
  const Memory memories[] = {
      {"", nullptr}, {"FirstNodeMissing", "0"}, {"SecondNodeMissing", "1"}};
  std::vector<FailureCase> cases;
  for (const Buffering &b : bufferings) {
    for (const Target &t : targets) {
      for (const Memory &m : memories) {
        FailureCase c{std::string(b.name) + t.name + m.name,
                      kartoteka_failing_path(),
                      b.env,
                      t.output,
                      "",
                      write_error,
                      t.reason};
        if (m.allocations != nullptr) {
          c.env.push_back(std::string("KARTOTEKA_TEST_ALLOCATIONS=") +
                          m.allocations);
          c.err = no_memory + c.err;
        }
        cases.push_back(c);
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(FirstFailure, ProgramFailure,
                         testing::ValuesIn(first_failure_cases()), CaseName());

} // namespace
