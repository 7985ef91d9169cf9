#pragma once

// What the backend does when it cannot go on: a window that cannot be registered or created, a
// layout that cannot be built. Nothing is thrown out of a window procedure, so the program says
// what failed and ends right where the failure is found.

#include <windows.h>

#include <string_view>

namespace sumora::toolkit::win32 {

// Writes "<program>: <what>: <the system's reason>" (the reason only when `error` is not 0) to
// standard error, shows it in a message box and ends the process with exit status 1.
[[noreturn]] void fail(std::string_view what, DWORD error);

// fail() with the calling thread's last error.
[[noreturn]] inline void failWithLastError(std::string_view what) {
    fail(what, GetLastError());
}

// What a system call returned, unless it failed (a null handle, FALSE, 0): then failWithLastError.
template <typename Result>
Result orFail(Result result, std::string_view what) {
    if (!result) {
        failWithLastError(what);
    }
    return result;
}

}  // namespace sumora::toolkit::win32
