// Saves the options file given as the only argument over and over, with two
// option sets by turns, until it is killed.
#include "CrashWriterVariants.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: options_crash_writer FILE\n");
        return 2;
    }
    const QString fileName = QString::fromLocal8Bit(argv[1]);
    TStopWatchOptions options;
    for (int variant = 0;; ++variant) {
        ApplyCrashWriterVariant(options, variant);
        options.SaveToFile(fileName);
    }
}
