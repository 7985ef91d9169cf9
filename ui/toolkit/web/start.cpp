// The start routine in the page. The module is a WASI reactor: the page first calls its
// _initialize, then runMain, which runs main as a WASI command's start would, with the
// arguments that the page gives. main hands the project to start(), which builds the start-up
// window and hands the running program to the page; the browser's event loop delivers the events
// from then on, through the exports.

#include <memory>

#include "ui/toolkit/project.h"
#include "ui/toolkit/web/page.h"
#include "ui/toolkit/web/session.h"

namespace sumora::toolkit {

void start(const ProjectDescription& project, int /*argc*/, char** /*argv*/) {
    auto session = std::make_unique<web::Session>(project);
    session->openStartupForm();
    // From here the session belongs to the page, which takes it down through the export
    // "finish" once the program has ended. page::run does not return, as start() must not: like
    // the desktop's exit, it leaves main's frame behind.
    web::page::run(session.release());
}

}  // namespace sumora::toolkit

// wasi-libc's own entry, which reads the arguments and calls main.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): the library's name
extern "C" int __main_void();

extern "C" __attribute__((export_name("runMain"))) int sumoraRunMain() {
    return __main_void();
}
