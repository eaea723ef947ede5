/* The least a run can cost: a process that writes the nine lines of the
 * demonstration with one write(2) and does nothing else. */
#include "../tests/nine_lines.h"

#include <unistd.h>

static const char lines[] = NINE_LINES;

int main(void) {
  return write(STDOUT_FILENO, lines, sizeof lines - 1) ==
                 (ssize_t)(sizeof lines - 1)
             ? 0
             : 1;
}
