/*
 * Points standard error at /dev/null while keeping a duplicate of the real one, which the
 * destructor restores; if the duplicate cannot be made, both leave it untouched.
 */
#include "engine/audio/stderr_silencer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

StderrSilencer::StderrSilencer() {
#ifndef __EMSCRIPTEN__
    std::fflush(stderr);
    int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (sink < 0) return;
    saved_ = dup(STDERR_FILENO);
    if (saved_ >= 0) dup2(sink, STDERR_FILENO);
    close(sink);
#endif
}

StderrSilencer::~StderrSilencer() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace engine
