#include "capture_stdout.hpp"
#include "case_name.hpp"
#include "kartoteka.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct PrintCase {
  // cppcheck-suppress unusedStructMember ; read by CaseName, a template
  const char *name;
  Tosoba record; // jmeno, prijmeni, prumer, datum, typ
  const char *line;
};

class PrintLine : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintLine, WritesTheRecordAsOneLine) {
  const PrintCase &c = GetParam();
  EXPECT_EQ(capture_stdout([&] { vypis(c.record); }), c.line);
}

const PrintCase print_cases[] = {
    {"Student",
     {"Ota", "Kolomaz", 4.5F, "01/01/1990", STUDENT},
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"Teacher",
     {"Emil", "Tykev", 3.5F, "02/02/2000", UCITEL},
     "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n"},
    {"RoleTwoIsStudent",
     {"Ota", "Kolomaz", 4.5F, "01/01/1990", static_cast<Ttyp>(2)},
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"NegativeRoleIsStudent",
     {"Ota", "Kolomaz", 4.5F, "01/01/1990", static_cast<Ttyp>(INT32_MIN)},
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"EmptyGivenName",
     {"", "Kolomaz", 4.5F, "01/01/1990", STUDENT},
     " Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"EmptyDate",
     {"Ota", "Kolomaz", 4.5F, "", STUDENT},
     "Ota Kolomaz, student, nar. , prumer=4.50\n"},
    {"ZeroAverage",
     {"Ota", "Kolomaz", 0.0F, "01/01/1990", STUDENT},
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=0.00\n"},
    {"NegativeAverageRoundingToZero",
     {"Ota", "Kolomaz", -0.001F, "01/01/1990", STUDENT},
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=-0.00\n"},
    {"WholeAverage",
     {"Ota", "Kolomaz", 2.0F, "01/01/1990", STUDENT},
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=2.00\n"},
    // The float nearest 1.345 lies above it, the double nearest below it:
    // the line rounds the stored single-precision value.
    {"AverageRoundedFromItsFloatValue",
     {"Ota", "Kolomaz", 1.345F, "01/01/1990", STUDENT},
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=1.35\n"},
    {"FullWidthTexts",
     {"Maximilian-Bohuslav", "Svatopluk-Hromadkov", 1.0F, "1. ledna 1990.",
      UCITEL},
     "Maximilian-Bohuslav Svatopluk-Hromadkov, ucitel, nar. 1. ledna 1990., "
     "prumer=1.00\n"},
};

INSTANTIATE_TEST_SUITE_P(Records, PrintLine, testing::ValuesIn(print_cases),
                         CaseName());

TEST(PrintLineLimits, UnterminatedTextsStopAtTheirFieldWidth) {
  Tosoba os{};
  std::memset(os.jmeno, 'J', sizeof os.jmeno);
  std::memset(os.prijmeni, 'P', sizeof os.prijmeni);
  std::memset(os.datum, 'D', sizeof os.datum);
  os.typ = STUDENT;
  EXPECT_EQ(capture_stdout([&] { vypis(os); }),
            "JJJJJJJJJJJJJJJJJJJJ PPPPPPPPPPPPPPPPPPPP, student, "
            "nar. DDDDDDDDDDDDDDD, prumer=0.00\n");
}

TEST(PrintLineRepeat, PrintingTwiceGivesTheSameLineAndKeepsTheRecord) {
  Tosoba os{"Ota", "Kolomaz", 4.5F, "01/01/1990", STUDENT};
  const std::string twice = capture_stdout([&] {
    vypis(os);
    vypis(os);
  });
  EXPECT_EQ(twice, "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
                   "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n");
  // Field by field: the record's padding bytes carry no value.
  EXPECT_STREQ(os.jmeno, "Ota");
  EXPECT_STREQ(os.prijmeni, "Kolomaz");
  EXPECT_EQ(os.prumer, 4.5F);
  EXPECT_STREQ(os.datum, "01/01/1990");
  EXPECT_EQ(os.typ, STUDENT);
}

} // namespace
