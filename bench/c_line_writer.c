/* The baseline of the command line's speed: a plain C program that writes the lines of
 * 'pic<c:1|N,1[+,1,1,8]>.jpg' (pic00000001.jpg, ...) through a 64 KiB buffer.
 * Usage: c_line_writer N */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char buffer[1 << 16];
static size_t used;

static void writeOut(void) {
    size_t done = 0;
    while (done < used) {
        ssize_t written = write(1, buffer + done, used - done);
        if (written < 0) {
            perror("c_line_writer");
            exit(1);
        }
        done += (size_t)written;
    }
    used = 0;
}

int main(int argc, char **argv) {
    long count = argc > 1 ? atol(argv[1]) : 10000000;
    for (long i = 1; i <= count; ++i) {
        if (sizeof buffer - used < 32)
            writeOut();
        char *out = buffer + used;
        memcpy(out, "pic", 3);
        long value = i;
        for (int digit = 10; digit >= 3; --digit) {
            out[digit] = (char)('0' + value % 10);
            value /= 10;
        }
        memcpy(out + 11, ".jpg\n", 5);
        used += 16;
    }
    writeOut();
    return 0;
}
