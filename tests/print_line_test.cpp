#include "capture_stdout.hpp"
#include "case_name.hpp"
#include "kartoteka.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

struct PrintCase {
  // cppcheck-suppress unusedStructMember ; read by CaseName, a template
  const char *name;
  const char *jmeno;
  const char *prijmeni;
  float prumer;
  const char *datum;
  Ttyp typ;
  const char *line;
};

// Copies text with its NUL into field; a text as long as the field is
// stored without one.
template <std::size_t N> void put(char (&field)[N], const char *text) {
  const std::size_t length = std::strlen(text);
  if (length > N) {
    throw std::length_error(text);
  }
  std::memcpy(field, text, std::min(length + 1, N));
}

// Every byte of the record is non-NUL before the fields are set, so each
// text is followed by junk, inside its field and beyond it: the line shows
// that every text is read up to its NUL, and never past its field.
Tosoba record(const PrintCase &c) {
  Tosoba os;
  // cppcheck-suppress memsetClassFloat ; the average is set right after
  std::memset(&os, '#', sizeof os);
  put(os.jmeno, c.jmeno);
  put(os.prijmeni, c.prijmeni);
  os.prumer = c.prumer;
  put(os.datum, c.datum);
  os.typ = c.typ;
  return os;
}

class PrintLine : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintLine, WritesTheRecordAsOneLine) {
  const PrintCase &c = GetParam();
  const Tosoba os = record(c);
  EXPECT_EQ(capture_stdout([&] { vypis(os); }), c.line);
}

const PrintCase print_cases[] = {
    {"Student", "Ota", "Kolomaz", 4.5F, "01/01/1990", STUDENT,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"Teacher", "Emil", "Tykev", 3.5F, "02/02/2000", UCITEL,
     "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n"},
    {"RoleTwoIsStudent", "Ota", "Kolomaz", 4.5F, "01/01/1990",
     static_cast<Ttyp>(2),
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"NegativeRoleIsStudent", "Ota", "Kolomaz", 4.5F, "01/01/1990",
     static_cast<Ttyp>(INT32_MIN),
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"EmptyGivenName", "", "Kolomaz", 4.5F, "01/01/1990", STUDENT,
     " Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"EmptyDate", "Ota", "Kolomaz", 4.5F, "", STUDENT,
     "Ota Kolomaz, student, nar. , prumer=4.50\n"},
    {"ZeroAverage", "Ota", "Kolomaz", 0.0F, "01/01/1990", STUDENT,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=0.00\n"},
    {"NegativeAverageRoundingToZero", "Ota", "Kolomaz", -0.001F, "01/01/1990",
     STUDENT, "Ota Kolomaz, student, nar. 01/01/1990, prumer=-0.00\n"},
    {"WholeAverage", "Ota", "Kolomaz", 2.0F, "01/01/1990", STUDENT,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=2.00\n"},
    // The float nearest 1.345 lies above it, the double nearest below it:
    // the line rounds the stored single-precision value.
    {"AverageRoundedFromItsFloatValue", "Ota", "Kolomaz", 1.345F, "01/01/1990",
     STUDENT, "Ota Kolomaz, student, nar. 01/01/1990, prumer=1.35\n"},
    {"LongestTerminatedTexts", "Maximilian-Bohuslav", "Svatopluk-Hromadkov",
     1.0F, "1. ledna 1990.", UCITEL,
     "Maximilian-Bohuslav Svatopluk-Hromadkov, ucitel, nar. 1. ledna 1990., "
     "prumer=1.00\n"},
    // No NUL in any text. No byte of 1.1F is zero either, so a surname read
    // past its field would run on into the average.
    {"UnterminatedTextsStopAtTheirFieldWidth", "JJJJJJJJJJJJJJJJJJJJ",
     "PPPPPPPPPPPPPPPPPPPP", 1.1F, "DDDDDDDDDDDDDDD", STUDENT,
     "JJJJJJJJJJJJJJJJJJJJ PPPPPPPPPPPPPPPPPPPP, student, "
     "nar. DDDDDDDDDDDDDDD, prumer=1.10\n"},
};

INSTANTIATE_TEST_SUITE_P(Records, PrintLine, testing::ValuesIn(print_cases),
                         CaseName());

// A line made from the record alone: nothing carries over from one print to
// the next.
TEST(PrintLineRepeat, PrintingTwiceGivesTheSameLineTwice) {
  const Tosoba os{"Ota", "Kolomaz", 4.5F, "01/01/1990", STUDENT};
  const std::string twice = capture_stdout([&] {
    vypis(os);
    vypis(os);
  });
  EXPECT_EQ(twice, "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"
                   "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n");
}

} // namespace
