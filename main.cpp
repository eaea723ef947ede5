// The demonstration run: two people, each printed, inserted at the head of
// the list and followed by a listing of the whole list.
#include "kartoteka.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[]) {
  // Fully buffered, even on a terminal, in a buffer that holds the whole
  // run: the lines go out in one write, at the close at the end. Whether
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

  Ppolozka start = nullptr;
  // Prints os, puts it in front of the list and lists the whole list;
  // false, after the record's line alone, when no node could be had.
  const auto zarad = [&start](const Tosoba &os) {
    vypis(os);
    Ppolozka nova = vloz(start, os);
    if (nova == nullptr) {
      return false;
    }
    start = nova;
    std::printf("Vypis seznamu:\n");
    vypis_seznam(start);
    std::printf("---\n");
    return true;
  };

  Tosoba os1 = {.jmeno = "Ota",
                .prijmeni = "Kolomaz",
                .prumer = 4.5F,
                .datum = "01/01/1990",
                .typ = STUDENT};
  bool pameti_dost = zarad(os1);
  if (pameti_dost) {
    // The list keeps its own copy of the first person, so overwriting the
    // variable does not change what the next listing shows for it.
    os1 = {.jmeno = "Emil",
           .prijmeni = "Tykev",
           .prumer = 3.5F,
           .datum = "02/02/2000",
           .typ = UCITEL};
    pameti_dost = zarad(os1);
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

  // A write that failed on the way (the buffer could not hold everything)
  // left the error flag set and its reason in errno; some file systems
  // report a failed write only when the file is closed.
  zaznamenej_selhani(std::ferror(stdout) != 0);
  zaznamenej_selhani(std::fclose(stdout) != 0);
  if (chyba != 0) {
    (void)std::fprintf(stderr, "kartoteka: chyba zapisu: %s\n",
                       std::strerror(chyba));
    return 1;
  }
  return status;
}
