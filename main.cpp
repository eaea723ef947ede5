// The demonstration run: two people, each printed, inserted at the head of
// the list and followed by a listing of the whole list.
#include "kartoteka.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

int main([[maybe_unused]] int argc, [[maybe_unused]] char *argv[]) {
  // Fully buffered, even on a terminal, in a buffer that holds the whole
  // run: no line is written while it is printed, only at the flush after a
  // failed allocation and at the close at the end. Those two calls are the
  // only ones whose failure has a reason to keep.
  char vyrovnavac[BUFSIZ];
  (void)std::setvbuf(stdout, vyrovnavac, _IOFBF, sizeof vyrovnavac);

  // The reason of the first failed write, read from errno at once, before
  // any other call can change it.
  bool selhalo = false;
  int chyba = 0;
  const auto zapis = [&selhalo, &chyba](bool selhal) {
    if (selhal && !selhalo) {
      selhalo = true;
      chyba = errno;
    }
  };

  Ppolozka start = nullptr;
  int status = 0;
  try {
    Tosoba os1 = {.jmeno = "Ota",
                  .prijmeni = "Kolomaz",
                  .prumer = 4.5F,
                  .datum = "01/01/1990",
                  .typ = STUDENT};
    vypis(os1);
    start = vloz(start, os1);
    std::printf("Vypis seznamu:\n");
    vypis_seznam(start);
    std::printf("---\n");

    // The list keeps its own copy of the first person, so overwriting the
    // variable does not change what the next listing shows for it.
    os1 = {.jmeno = "Emil",
           .prijmeni = "Tykev",
           .prumer = 3.5F,
           .datum = "02/02/2000",
           .typ = UCITEL};
    vypis(os1);
    start = vloz(start, os1);
    std::printf("Vypis seznamu:\n");
    vypis_seznam(start);
    std::printf("---\n");
  } catch (const std::bad_alloc &) {
    // The lines printed so far go out first, so that with both streams on
    // one file the message follows them.
    zapis(std::fflush(stdout) != 0);
    // Standard error is the last resort: a failure there has no one to tell.
    (void)std::fprintf(stderr, "kartoteka: nedostatek pameti\n");
    status = 1;
  }
  uvolni_seznam(start);

  // Some file systems report a failed write only when the file is closed.
  zapis(std::fclose(stdout) != 0);
  if (selhalo) {
    (void)std::fprintf(stderr, "kartoteka: chyba zapisu: %s\n",
                       std::strerror(chyba));
    return 1;
  }
  return status;
}
