// Where the Windows program starts: wmain, linked with -municode. Windows
// keeps a command line in UTF-16, and the C run-time makes main's arguments
// from it through the ANSI code page, by best fit, which turns characters
// that only look like ASCII (a fullwidth hyphen, a minus sign, an l with a
// stroke) into the ASCII they resemble: an argument that is no option would
// pass for one. Here main gets the arguments as they were given, in UTF-8,
// in which only what was ASCII is ASCII.
//
// C, not C++: C lets a program call its own main.
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

int main(int argc, char *argv[]);

// The bytes of argument in UTF-8, its NUL included (an unpaired
// surrogate, which UTF-8 cannot hold, becomes U+FFFD); at least the NUL,
// should Windows fail to say.
static size_t utf8_size(const wchar_t *argument) {
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, argument, -1, NULL, 0, NULL, NULL);
  return size > 0 ? (size_t)size : 1;
}

int wmain(int argc, wchar_t *argv[]) {
  // The pointers main gets, then the texts they point to, in one block,
  // zero, so that each text ends even where a conversion failed.
  const size_t count = (size_t)argc;
  size_t size = (count + 1) * sizeof(char *);
  for (size_t i = 0; i < count; ++i) {
    size += utf8_size(argv[i]);
  }
  char **utf8 = calloc(1, size);
  if (utf8 == NULL) {
    // main has not run, so its own report of memory running out is made
    // here, in its words.
    (void)fputs("kartoteka: nedostatek pameti\n", stderr);
    return 1;
  }
  char *text = (char *)(utf8 + count + 1);
  for (size_t i = 0; i < count; ++i) {
    const size_t length = utf8_size(argv[i]);
    (void)WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, text, (int)length, NULL,
                              NULL);
    utf8[i] = text;
    text += length;
  }
  utf8[count] = NULL;
  const int status = main(argc, utf8);
  free(utf8);
  return status;
}
