// The demonstration run: two people, each printed, inserted at the head of
// the list and followed by a listing of the whole list; or, for --help or
// --version alone, what the program is.
#include "kartoteka.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

namespace {

// What --help and --version answer, each alone on the command line.
constexpr const char *napoveda =
    "Usage: kartoteka [--help | --version]\n"
    "Shows a register of students and teachers kept as a linked list: two\n"
    "sample people are printed, inserted at the head of the list, and the\n"
    "whole list is listed after each insertion. Any other command line is\n"
    "ignored.\n";
constexpr const char *verze =
    "kartoteka " KARTOTEKA_VERSION "\n"
    "Copyright (c) 2026 The kartoteka authors\n"
    "License MIT: <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The answer to the command line, or null for a run.
const char *odpoved(int argc, char *argv[]) {
  if (argc != 2) {
    return nullptr;
  }
  const std::string_view volba = std::span(argv, 2)[1];
  if (volba == "--help") {
    return napoveda;
  }
  if (volba == "--version") {
    return verze;
  }
  return nullptr;
}

// The reason of the first failure to write standard output, 0 while none
// has failed: errno, read right after the call that found the failure,
// before any other call can change it.
void zaznamenej(int &chyba, bool selhalo) {
  if (selhalo && chyba == 0) {
    chyba = errno;
  }
}

// Where the C library writes at each printf (standard output unbuffered,
// or a run-time that does so whatever buffer it is given), the printf is the
// call that fails, and its reason lasts only until the next call that
// sets errno: a failed allocation would leave ENOMEM. So the stream is
// looked at after each step that prints, before anything else runs.
void po_vypisu(int &chyba) { zaznamenej(chyba, std::ferror(stdout) != 0); }

// Prints os, puts it in front of the list and lists the whole list; false,
// after the record's line alone, when no node could be had.
bool zarad(Ppolozka &start, const Tosoba &os, int &chyba) {
  vypis(os);
  po_vypisu(chyba);
  Ppolozka nova = vloz(start, os);
  if (nova == nullptr) {
    return false;
  }
  start = nova;
  std::printf("Vypis seznamu:\n");
  vypis_seznam(start);
  std::printf("---\n");
  po_vypisu(chyba);
  return true;
}

// The demonstration: two people, one after the other in the same record
// variable; false when a node could not be had.
bool predved(Ppolozka &start, int &chyba) {
  Tosoba os1 = {.jmeno = "Ota",
                .prijmeni = "Kolomaz",
                .prumer = 4.5F,
                .datum = "01/01/1990",
                .typ = STUDENT};
  if (!zarad(start, os1, chyba)) {
    return false;
  }
  // The list keeps its own copy of the first person, so overwriting the
  // variable does not change what the next listing shows for it.
  os1 = {.jmeno = "Emil",
         .prijmeni = "Tykev",
         .prumer = 3.5F,
         .datum = "02/02/2000",
         .typ = UCITEL};
  return zarad(start, os1, chyba);
}

// Every message, one line on standard error: "kartoteka: CO", then the
// C library's words for the error DUVOD unless it is 0. Standard error is
// the last resort: a failure there has no one to tell.
void ohlas(const char *co, int duvod) {
  (void)std::fprintf(stderr, "kartoteka: %s%s%s\n", co, duvod != 0 ? ": " : "",
                     duvod != 0 ? std::strerror(duvod) : "");
}

} // namespace

int main(int argc, char *argv[]) {
  // Fully buffered, even on a terminal, in a buffer that holds the whole
  // run: the lines go out in one write, at the end. Whether they went out
  // is decided from the stream itself, its error flag and the close, so
  // it does not depend on how much the buffer holds.
  char vyrovnavac[BUFSIZ];
  (void)std::setvbuf(stdout, vyrovnavac, _IOFBF, sizeof vyrovnavac);

  int chyba = 0;
  Ppolozka start = nullptr;
  bool pameti_dost = true;
  if (const char *text = odpoved(argc, argv)) {
    std::printf("%s", text);
    po_vypisu(chyba);
  } else {
    pameti_dost = predved(start, chyba);
  }
  if (!pameti_dost) {
    // The lines printed so far go out first, so that with both streams on
    // one file the message follows them.
    zaznamenej(chyba, std::fflush(stdout) != 0);
    ohlas("nedostatek pameti", 0);
  }
  uvolni_seznam(start);
  // The buffer goes out here, before the close, so that a failed write
  // gives its own reason even when the close then fails too; some file
  // systems report a failed write only when the file is closed.
  zaznamenej(chyba, std::fflush(stdout) != 0);
  zaznamenej(chyba, std::fclose(stdout) != 0);
  if (chyba != 0) {
    ohlas("chyba zapisu", chyba);
  }
  return chyba != 0 || !pameti_dost ? 1 : 0;
}
