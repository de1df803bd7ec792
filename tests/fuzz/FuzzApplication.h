#pragma once

#include "FuzzCheck.h"

#include <QGuiApplication>

namespace corvalith {

// The one application of a fuzz target, offscreen; the documents' fonts need it.
inline void startFuzzApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

} // namespace corvalith

// Each document target starts the application before its first input; a header included by
// the one source of each target.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    corvalith::startFuzzApplication();
    return 0;
}
