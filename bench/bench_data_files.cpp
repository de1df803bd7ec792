// Laying down a whole data folder, and a batch of 128 keys into a settings file of a full job
// summary.
#include "data/SettingsFile.h"
#include "data/install/Installer.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace corvalith;

namespace {

// Times the laying down of a data folder, each pass into a new numbered subfolder, and the writing
// of one prepared batch of entries into an existing settings file.
void BM_InstallDataFolder(benchmark::State& state) {
    QTemporaryDir root;
    int next = 0;
    for (auto _ : state)
        Installer::install(root.filePath(QStringLiteral("folder%1").arg(++next)));
}
BENCHMARK(BM_InstallDataFolder)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SettingsBatchOf128Keys(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Mirelan.ini"));
    QByteArray existing = "[Ostrevan]\nSystemI=4500\n[Summary]\ncomp1a=Existing\n[Summary2]\n";
    // These 198 lines follow the last header, so they belong to [Summary2] and not to the section
    // the batch writes to.
    for (int i = 0; i < 198; ++i)
        existing += "old" + QByteArray::number(i) + "=value " + QByteArray::number(i) + "\n";
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(existing);
    file.close();
    QList<SettingsFile::Entry> entries;
    // The starting [Summary] holds only comp1a, so none of these keys is there before the first
    // pass; key5 gets 5.25.
    for (int i = 0; i < 128; ++i)
        entries.append({"Summary", QStringLiteral("key%1").arg(i), QStringLiteral("%1.25").arg(i)});
    SettingsFile settings(path);
    for (auto _ : state)
        settings.writeBatch(entries);
}
BENCHMARK(BM_SettingsBatchOf128Keys)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
