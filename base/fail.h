#pragma once

// A programming error (a layout that fails its checks, a form that the project lacks, a value
// outside its enumeration) is reported the same way everywhere: thrown where the build has C++
// exceptions, so that the desktop's tests catch it; where it has none (the browser's build),
// written to the standard error stream and the program stopped, since nothing could catch it.

#include <cstdio>
#include <cstdlib>

namespace sumora {

template <typename Error>
[[noreturn]] void fail(const Error& error) {
#if defined(__cpp_exceptions)
    throw error;
#else
    std::fputs("Sumora stopped: ", stderr);
    std::fputs(error.what(), stderr);
    std::fputs("\n", stderr);
    std::abort();
#endif
}

}  // namespace sumora
