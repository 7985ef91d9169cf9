/*
 * Joins the program's name, the caller's words and the system's text for the error into one
 * message, reports it twice and exits. The error code comes in as an argument, so the system calls
 * made on the way cannot overwrite it.
 */
#include "ui/toolkit/win32/failure.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/toolkit/win32/wide_text.h"

namespace sumora::toolkit::win32 {

namespace {

// The executable's name without its folder and extension, to say who reports.
std::wstring programName() {
    std::array<wchar_t, MAX_PATH> path{};
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    std::wstring name(path.data(), length);
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole name stays.
    // C:\bin\app.exe becomes app.exe here and app below.
    name = name.substr(name.find_last_of(L"\\/") + 1);
    return name.substr(0, name.rfind(L'.'));
}

std::wstring systemReason(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring reason =
        length > 0 ? std::wstring(buffer, length) : L"system error " + std::to_wstring(error);
    // Still null when the lookup failed, which LocalFree accepts.
    LocalFree(buffer);
    // Without the line break and full stop that the system ends it with.
    reason.erase(reason.find_last_not_of(L"\r\n .") + 1);
    return reason;
}

}  // namespace

void fail(std::string_view what, DWORD error) {
    const std::wstring program = programName();
    std::wstring message = program + L": " + widen(what);
    if (error != 0) {
        message += L": " + systemReason(error);
    }
    // Written and flushed before the message box, which blocks until someone closes it.
    std::fputs((narrow(message) + "\n").c_str(), stderr);
    std::fflush(stderr);
    MessageBoxW(nullptr, message.c_str(), program.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
    std::exit(1);
}

}  // namespace sumora::toolkit::win32
