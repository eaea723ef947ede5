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

} // namespace

int main(int argc, char *argv[]) {
  // Fully buffered, even on a terminal, in a buffer that holds the whole
  // run: the lines go out in one write, at the end. Whether
  // they went out is decided from the stream itself, its error flag and
  // the close, so it does not depend on how much the buffer holds.
  char vyrovnavac[BUFSIZ];
  (void)std::setvbuf(stdout, vyrovnavac, _IOFBF, sizeof vyrovnavac);

  // The reason of the first failed write, 0 while none has failed. It is
  // read from errno right after the call that found the failure, before
  // any other call can change it.
  int chyba = 0;
  const auto zaznamenej_selhani = [&chyba](bool selhalo) {
    if (selhalo && chyba == 0) {
      chyba = errno;
    }
  };
  // Where the C library writes at each printf (standard output unbuffered,
  // or Windows' run-time, whatever buffer it is given), the printf is the
  // call that fails, and its reason lasts only until the next call that
  // sets errno: a failed allocation would leave ENOMEM. So the stream is
  // looked at after each step that prints, before anything else runs.
  const auto po_vypisu = [&zaznamenej_selhani] {
    zaznamenej_selhani(std::ferror(stdout) != 0);
  };

  Ppolozka start = nullptr;
  // Prints os, puts it in front of the list and lists the whole list;
  // false, after the record's line alone, when no node could be had.
  const auto zarad = [&start, &po_vypisu](const Tosoba &os) {
    vypis(os);
    po_vypisu();
    Ppolozka nova = vloz(start, os);
    if (nova == nullptr) {
      return false;
    }
    start = nova;
    std::printf("Vypis seznamu:\n");
    vypis_seznam(start);
    std::printf("---\n");
    po_vypisu();
    return true;
  };

  bool pameti_dost = true;
  if (const char *text = odpoved(argc, argv)) {
    std::printf("%s", text);
    po_vypisu();
  } else {
    Tosoba os1 = {.jmeno = "Ota",
                  .prijmeni = "Kolomaz",
                  .prumer = 4.5F,
                  .datum = "01/01/1990",
                  .typ = STUDENT};
    pameti_dost = zarad(os1);
    if (pameti_dost) {
      // The list keeps its own copy of the first person, so overwriting
      // the variable does not change what the next listing shows for it.
      os1 = {.jmeno = "Emil",
             .prijmeni = "Tykev",
             .prumer = 3.5F,
             .datum = "02/02/2000",
             .typ = UCITEL};
      pameti_dost = zarad(os1);
    }
  }
  int status = 0;
  if (!pameti_dost) {
    // The lines printed so far go out first, so that with both streams on
    // one file the message follows them.
    zaznamenej_selhani(std::fflush(stdout) != 0);
    // Standard error is the last resort: a failure there has no one to tell.
    (void)std::fprintf(stderr, "kartoteka: nedostatek pameti\n");
    status = 1;
  }
  uvolni_seznam(start);

  // The buffer goes out here, before the close, so that a failed write
  // gives its own reason even when the close then fails too; some file
  // systems report a failed write only when the file is closed.
  zaznamenej_selhani(std::fflush(stdout) != 0);
  zaznamenej_selhani(std::fclose(stdout) != 0);
  if (chyba != 0) {
    (void)std::fprintf(stderr, "kartoteka: chyba zapisu: %s\n",
                       std::strerror(chyba));
    return 1;
  }
  return status;
}
