// kartoteka: a register of people (students and teachers) kept in memory as
// a singly linked list of fixed-size person records.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

// Role of a person. The underlying integer is fixed, so every 32-bit value
// is a valid Ttyp; anything other than UCITEL counts as a student. The
// typedef (not an alias) gives the unnamed enumeration its name for linkage.
// NOLINTNEXTLINE(modernize-use-using): the linkage name, as above
typedef enum : std::int32_t { UCITEL = 0, STUDENT = 1 } Ttyp;

// One person. The texts live inside the record, so a copy of the record
// copies everything and owns nothing. A text ends at its first NUL, or at
// the end of its field when it fills the field whole.
struct osoba {
  char jmeno[20];
  char prijmeni[20];
  float prumer;   // printed with two decimals
  char datum[15]; // date of birth as free text
  Ttyp typ;
};
using Tosoba = osoba;

// A list is a pointer to its first node, null when empty.
struct polozka {
  Tosoba data; // the node's own copy, never changed after insertion
  polozka *dalsi;
};
using Ppolozka = polozka *;

static_assert(sizeof(Ttyp) == 4, "the role is a 4-byte integer");
static_assert(sizeof(osoba::jmeno) == 20 && sizeof(osoba::prijmeni) == 20 &&
                  sizeof(osoba::datum) == 15,
              "the text fields keep their fixed widths");
static_assert(std::is_trivial_v<polozka>,
              "a node lives in memory from malloc as it is");

// Prints one record as one line.
inline void vypis(Tosoba p1) {
  const char *role = p1.typ == UCITEL ? "ucitel" : "student";
  std::printf("%.*s %.*s, %s, nar. %.*s, prumer=%.2f\n",
              static_cast<int>(sizeof p1.jmeno), p1.jmeno,
              static_cast<int>(sizeof p1.prijmeni), p1.prijmeni, role,
              static_cast<int>(sizeof p1.datum), p1.datum,
              static_cast<double>(p1.prumer));
}

// Prints every record from the head on, newest first; nothing for an empty
// list. Headings around the listing are the caller's.
inline void vypis_seznam(Ppolozka start) {
  for (; start != nullptr; start = start->dalsi) {
    vypis(start->data);
  }
}

// Puts a copy of os in front of the list and returns the new head, which the
// caller stores in place of start. Returns null, leaving the list as it was,
// when the node cannot be allocated: the allocator's null result is the
// failure, so no exception run-time is needed to report it, even when memory
// is short from the start.
[[nodiscard]] inline Ppolozka vloz(Ppolozka start, Tosoba os) {
  // A node is a plain record, so malloc's memory holds one as it is.
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): freed in uvolni_seznam
  auto *nova = static_cast<Ppolozka>(std::malloc(sizeof(polozka)));
  if (nova != nullptr) {
    *nova = polozka{os, start};
  }
  return nova;
}

// Frees every node of the list; start is dangling afterwards.
inline void uvolni_seznam(Ppolozka start) {
  while (start != nullptr) {
    Ppolozka dalsi = start->dalsi;
    std::free(start); // NOLINT(cppcoreguidelines-no-malloc): from vloz
    start = dalsi;
  }
}
