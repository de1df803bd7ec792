// Converts one maker of type 0 in a data folder, as "Convert Databases" does, and stops in the
// middle of the copy: after the given number of runs of rows (up to 1,000 rows each, removed or
// copied) it says "copying" and waits on its input, its transaction open, for the test to kill
// it.
#include "data/DataFolderDatabases.h"
#include "refdata/MakerConversion.h"

#include <QCoreApplication>
#include <cstdio>

using namespace corvalith;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER MAKER RUNS\n", argv[0]);
        return 2;
    }
    DataFolderDatabases databases(QString::fromLocal8Bit(argv[1]));
    const long stopAfter = std::atol(argv[3]);
    long runs = 0;
    MakerConversion conversion(databases, [&] {
        if (++runs != stopAfter)
            return;
        std::printf("copying\n");
        std::fflush(stdout);
        std::getchar();
    });
    conversion.convert(ConversionType::AirConditionersAndHeatPumps,
                       {QString::fromLocal8Bit(argv[2])}, {});
    return 0;
}
