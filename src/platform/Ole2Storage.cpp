// libgsf comes before any Qt header: GLib uses names that Qt defines as macros.
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include "platform/Ole2Storage.h"

#include "core/Error.h"

#include <memory>
#include <mutex>

namespace corvalith {

namespace {
// Drops the one reference a pointer holds. GObject instances are reference counted, so plain
// delete would be wrong here.
struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T> using Owned = std::unique_ptr<T, Unref>;

Error storageFailure() {
    return Error(ErrorNumber::OutOfMemory,
                 QStringLiteral("The Excel file could not be built in memory"));
}
} // namespace

QByteArray Ole2Storage::withStream(const QString& name, const QByteArray& stream) {
    // libgsf must be initialised before its first use; call_once keeps this to one run even when
    // several threads build storages.
    static std::once_flag initialised;
    std::call_once(initialised, [] { gsf_init(); });

    // Declared first, so it is released last, after the storage and the child that write into it.
    Owned<GsfOutput> sink(gsf_output_memory_new());
    Owned<GsfOutfile> storage(gsf_outfile_msole_new(sink.get()));
    if (!storage)
        throw storageFailure();
    const QByteArray streamName = name.toUtf8();
    Owned<GsfOutput> child(gsf_outfile_new_child(storage.get(), streamName.constData(), FALSE));
    if (!child)
        throw storageFailure();
    const bool written = gsf_output_write(child.get(), gsize(stream.size()),
                                          reinterpret_cast<const guint8*>(stream.constData()));
    // The child closes before its storage, whose own close writes the directory and allocation
    // tables. Both closes run even after a failed write, since each result is kept and tested
    // afterwards.
    const bool childClosed = gsf_output_close(child.get());
    const bool storageClosed = gsf_output_close(GSF_OUTPUT(storage.get()));
    if (!written || !childClosed || !storageClosed)
        throw storageFailure();
    const gsf_off_t size = gsf_output_size(sink.get());
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    // Copies the bytes, because the buffer belongs to the sink and goes with it on return.
    return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size));
}

} // namespace corvalith
