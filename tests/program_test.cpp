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
    {"DecimalCommaLocaleIsIgnored",
     {},
     {"LOCPATH=" TEST_LOCALES, "LANG=cs_CZ.UTF-8", "LC_ALL=cs_CZ.UTF-8"}},
    {"OrdinaryEnvironment",
     {},
     {"PATH=/usr/bin:/bin", "HOME=/nonexistent", "TERM=dumb",
      "POSIXLY_CORRECT=1"}},
};

INSTANTIATE_TEST_SUITE_P(CommandLines, ProgramRun, testing::ValuesIn(run_cases),
                         CaseName());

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
    {"FirstNodeCannotBeAllocated",
     KARTOTEKA_FAILING_NEW_PATH,
     {"KARTOTEKA_TEST_ALLOCATIONS=0"},
     Output::File,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n",
     "kartoteka: nedostatek pameti\n"},
    {"SecondNodeCannotBeAllocated",
     KARTOTEKA_FAILING_NEW_PATH,
     {"KARTOTEKA_TEST_ALLOCATIONS=1"},
     Output::File,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
     "Vypis seznamu:\n"
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
     "---\n"
     "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n",
     "kartoteka: nedostatek pameti\n"},
};

INSTANTIATE_TEST_SUITE_P(Failures, ProgramFailure,
                         testing::ValuesIn(failure_cases), CaseName());

} // namespace
