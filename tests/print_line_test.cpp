#include "capture_stdout.hpp"
#include "case_name.hpp"
#include "kartoteka.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

struct PrintCase {
  // cppcheck-suppress unusedStructMember ; read by CaseName, a template
  const char *name;
  const char *jmeno;
  const char *prijmeni;
  // Stored as the record stores it: a double here lets a row show which
  // precision the record keeps.
  double prumer;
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
  os.prumer = static_cast<decltype(os.prumer)>(c.prumer);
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
    {"Student", "Ota", "Kolomaz", 4.5, "01/01/1990", STUDENT,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"Teacher", "Emil", "Tykev", 3.5, "02/02/2000", UCITEL,
     "Emil Tykev, ucitel, nar. 02/02/2000, prumer=3.50\n"},
    {"RoleTwoIsStudent", "Ota", "Kolomaz", 4.5, "01/01/1990",
     static_cast<Ttyp>(2),
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"NegativeRoleIsStudent", "Ota", "Kolomaz", 4.5, "01/01/1990",
     static_cast<Ttyp>(INT32_MIN),
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"EmptyGivenName", "", "Kolomaz", 4.5, "01/01/1990", STUDENT,
     " Kolomaz, student, nar. 01/01/1990, prumer=4.50\n"},
    {"EmptyDate", "Ota", "Kolomaz", 4.5, "", STUDENT,
     "Ota Kolomaz, student, nar. , prumer=4.50\n"},
    {"ZeroAverage", "Ota", "Kolomaz", 0.0, "01/01/1990", STUDENT,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=0.00\n"},
    {"NegativeAverageRoundingToZero", "Ota", "Kolomaz", -0.001, "01/01/1990",
     STUDENT, "Ota Kolomaz, student, nar. 01/01/1990, prumer=-0.00\n"},
    {"WholeAverage", "Ota", "Kolomaz", 2.0, "01/01/1990", STUDENT,
     "Ota Kolomaz, student, nar. 01/01/1990, prumer=2.00\n"},
    // The float nearest 1.345 lies above it, the double nearest below it:
    // the line rounds the stored single-precision value, 1.34 would show a
    // record that keeps a double.
    {"AverageRoundedFromItsFloatValue", "Ota", "Kolomaz", 1.345, "01/01/1990",
     STUDENT, "Ota Kolomaz, student, nar. 01/01/1990, prumer=1.35\n"},
    {"LongestTerminatedTexts", "Maximilian-Bohuslav", "Svatopluk-Hromadkov",
     1.0, "1. ledna 1990.", UCITEL,
     "Maximilian-Bohuslav Svatopluk-Hromadkov, ucitel, nar. 1. ledna 1990., "
     "prumer=1.00\n"},
    // No NUL in any text. No byte of 1.1 is zero either, so a surname read
    // past its field would run on into the average.
    {"UnterminatedTextsStopAtTheirFieldWidth", "JJJJJJJJJJJJJJJJJJJJ",
     "PPPPPPPPPPPPPPPPPPPP", 1.1, "DDDDDDDDDDDDDDD", STUDENT,
     "JJJJJJJJJJJJJJJJJJJJ PPPPPPPPPPPPPPPPPPPP, student, "
     "nar. DDDDDDDDDDDDDDD, prumer=1.10\n"},
};

INSTANTIATE_TEST_SUITE_P(Records, PrintLine, testing::ValuesIn(print_cases),
                         CaseName());

// The record's layout is part of what it is: the fields in their order,
// the texts at their fixed widths, the average a 4-byte IEEE 754 float and
// the role a 4-byte integer, the whole a plain block of bytes.
TEST(PersonRecord, HasTheFixedLayout) {
  using Field = std::tuple<std::string, std::size_t, std::size_t>;
  const std::vector<Field> fields = {
      {"jmeno", offsetof(Tosoba, jmeno), sizeof(Tosoba::jmeno)},
      {"prijmeni", offsetof(Tosoba, prijmeni), sizeof(Tosoba::prijmeni)},
      {"prumer", offsetof(Tosoba, prumer), sizeof(Tosoba::prumer)},
      {"datum", offsetof(Tosoba, datum), sizeof(Tosoba::datum)},
      {"typ", offsetof(Tosoba, typ), sizeof(Tosoba::typ)},
  };
  EXPECT_EQ(fields, (std::vector<Field>{{"jmeno", 0, 20},
                                        {"prijmeni", 20, 20},
                                        {"prumer", 40, 4},
                                        {"datum", 44, 15},
                                        {"typ", 60, 4}}));
  EXPECT_EQ(sizeof(Tosoba), 64U);
  EXPECT_TRUE((std::is_same_v<decltype(Tosoba::prumer), float>));
  EXPECT_TRUE(std::numeric_limits<float>::is_iec559);
  EXPECT_TRUE(std::is_trivially_copyable_v<Tosoba>);
}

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
