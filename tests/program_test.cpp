#include "case_name.hpp"
#include "child_process.hpp"
#include "nine_lines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string nine_lines = NINE_LINES;

struct RunCase {
  // cppcheck-suppress unusedStructMember ; read by CaseName, a template
  const char *name;
  std::vector<std::string> args;
  std::vector<std::string> env;
};

class ProgramRun : public testing::TestWithParam<RunCase> {};

TEST_P(ProgramRun, WritesTheNineLinesAndSucceeds) {
  const RunCase &c = GetParam();
  const Outcome run = run_program(KARTOTEKA_PATH, c.args, c.env, Output::File);
  EXPECT_EQ(run.out, nine_lines);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

const RunCase run_cases[] = {
    {"NoArgumentsNoEnvironment", {}, {}},
    {"ArgumentsAreIgnored", {"--help", "-v", "soubor.txt", ""}, {}},
    {"OrdinaryEnvironment",
     {},
     {"PATH=/usr/bin:/bin", "HOME=/nonexistent", "TERM=dumb",
      "POSIXLY_CORRECT=1"}},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, ProgramRun, testing::ValuesIn(run_cases),
                         CaseName());

// The build makes the locale where the machine has locale sources. Whether
// it loads is asked of locale(1) in the same environment: without a decimal
// comma there, the run below would show nothing.
TEST(ProgramLocale, DecimalCommaLocaleIsIgnored) {
  const std::vector<std::string> env = {
      "LOCPATH=" TEST_LOCALES, "LANG=cs_CZ.UTF-8", "LC_ALL=cs_CZ.UTF-8"};
  const Outcome probe = run_program("/usr/bin/locale", {"-k", "decimal_point"},
                                    env, Output::File);
  if (probe.out != "decimal_point=\",\"\n") {
    GTEST_SKIP() << "the test locale cs_CZ.UTF-8 in " TEST_LOCALES
                    " was not built or does not load: "
                 << probe.out << probe.err;
  }
  const Outcome run = run_program(KARTOTEKA_PATH, {}, env, Output::File);
  EXPECT_EQ(run.out, nine_lines);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, 0);
}

// Run under a sanitizer, the programs must get its options: a child's
// environment is the one given plus exactly the sanitizer variables set here.
TEST(ChildEnvironment, AddsOnlyTheSanitizerVariablesThatAreSet) {
  std::string expected = "KARTOTEKA=1\n";
  for (const std::string &variable : child_environment({})) {
    expected += variable + "\n";
  }
  const Outcome run =
      run_program("/usr/bin/env", {}, {"KARTOTEKA=1"}, Output::File);
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.status, 0);
}

struct FailureCase {
  // cppcheck-suppress unusedStructMember ; read by CaseName, a template
  const char *name;
  const char *program;
  std::vector<std::string> env;
  Output output;
  std::string out; // what reached standard output before the failure
  std::string err;
};

class ProgramFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ProgramFailure, ReportsOnStandardErrorAndFails) {
  const FailureCase &c = GetParam();
  const Outcome run = run_program(c.program, {}, c.env, c.output);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.status, 1);
}

const std::string write_error = "kartoteka: chyba zapisu: ";
const std::string no_memory = "kartoteka: nedostatek pameti\n";
const std::string up_to_second_node =
    "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
    "Vypis seznamu:\n"
    "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
    "---\n"
    "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n";

const FailureCase failure_cases[] = {
    {"OutputDeviceFull",
     KARTOTEKA_PATH,
     {},
     Output::DevFull,
     "",
     write_error + std::strerror(ENOSPC) + "\n"},
    {"OutputClosed",
     KARTOTEKA_PATH,
     {},
     Output::Closed,
     "",
     write_error + std::strerror(EBADF) + "\n"},
    // Every line is written, and fails, as it ends: the final flush has
    // nothing left to write and succeeds.
    {"OutputTerminalHungUp",
     KARTOTEKA_PATH,
     {},
     Output::HungUpTerminal,
     "",
     write_error + std::strerror(EIO) + "\n"},
    // The failed allocation leaves ENOMEM in errno after the failed writes;
    // the reason given is still that of the writes.
    {"OutputTerminalHungUpAndNoMemory",
     KARTOTEKA_FAILING_NEW_PATH,
     {"KARTOTEKA_TEST_ALLOCATIONS=1"},
     Output::HungUpTerminal,
     "",
     no_memory + write_error + std::strerror(EIO) + "\n"},
    {"FirstNodeCannotBeAllocated",
     KARTOTEKA_FAILING_NEW_PATH,
     {"KARTOTEKA_TEST_ALLOCATIONS=0"},
     Output::File,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n",
     no_memory},
    {"SecondNodeCannotBeAllocated",
     KARTOTEKA_FAILING_NEW_PATH,
     {"KARTOTEKA_TEST_ALLOCATIONS=1"},
     Output::File,
     up_to_second_node,
     no_memory},
    // As with >log 2>&1: the message comes after the lines before it.
    {"NoMemoryMessageFollowsTheLinesInOneFile",
     KARTOTEKA_FAILING_NEW_PATH,
     {"KARTOTEKA_TEST_ALLOCATIONS=1"},
     Output::SharedWithErr,
     up_to_second_node + no_memory,
     ""},
};

INSTANTIATE_TEST_SUITE_P(Failures, ProgramFailure,
                         testing::ValuesIn(failure_cases), CaseName());

} // namespace
