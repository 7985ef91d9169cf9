# The browser's build as one folder, site/ in the build folder, that any static web server serves
# as it is: index.html, the program's module, the page's script and style, the program's icon as
# the page's icon and, for the page as an installed app, its manifest, the icon at 192 and 512
# pixels and the service worker that keeps the folder for a start without the network. The page
# fetches nothing from anywhere else. Beside them, the headers that the page should be served
# with, in the forms that static hosts and servers read.
# index.html holds the start-up window as the program builds it, written at build time by running
# the program and the page's script in Node on jsdom (tools/page_markup.mjs), with its style in
# written.css: the browser paints it before any script has run.

# The Content-Security-Policy that the page runs under: nothing but the folder's own files, no
# inline script or style, the program compiled from its module.
set(SUMORA_WEB_POLICY "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self' data:; connect-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; frame-ancestors 'none'")
# The page's background, which an installed app's title bar and splash screen take.
set(SUMORA_WEB_THEME_COLOUR "#3f6173")

# sumora_add_web_page(<target>)
# Makes the folder from the module that <target> links. Adds the target web_page, built by
# default.
function(sumora_add_web_page target)
    set(site ${PROJECT_BINARY_DIR}/site)
    set(page ${PROJECT_SOURCE_DIR}/ui/toolkit/web/page)
    set(deploy ${PROJECT_SOURCE_DIR}/ui/toolkit/web/deploy)
    set(SUMORA_WEB_MODULE sumora.wasm)
    set(template ${CMAKE_CURRENT_BINARY_DIR}/index.template.html)
    configure_file(${page}/index.html.in ${template} @ONLY)
    configure_file(${page}/manifest.webmanifest.in ${site}/manifest.webmanifest @ONLY)
    configure_file(${deploy}/_headers.in ${site}/_headers @ONLY)
    configure_file(${deploy}/htaccess.in ${site}/.htaccess @ONLY)
    configure_file(${deploy}/nginx.conf.in ${site}/nginx.conf @ONLY)
    get_target_property(icon pixmap_window_icon SUMORA_ICO)
    # The app's icons: the window's 32-pixel picture scaled 6 and 16 times without smoothing.
    set(picture ${PROJECT_SOURCE_DIR}/ui/main_window/window_icon.txt)
    # The page's script, one ES module per part: start.js starts the program through page.js,
    # which imports the rest; and capture.js, a classic script that keeps what the user does on the
    # start-up window before the program runs. Copied without their comment lines
    # (tools/page_scripts.py).
    set(scripts capture.js desktop.js elements.js events.js menus.js page.js program.js start.js
                takeover.js wasi.js windows.js)
    list(TRANSFORM scripts PREPEND ${page}/ OUTPUT_VARIABLE sources)
    # And page_numbering.js, the numbers that the program and the script hand each other, written
    # from the program's header (tools/page_numbering.py).
    set(numbering_header ${PROJECT_SOURCE_DIR}/ui/toolkit/web/page_numbering.h)
    set(numbering_tool ${PROJECT_SOURCE_DIR}/tools/page_numbering.py)
    set(numbering ${CMAKE_CURRENT_BINARY_DIR}/page_numbering.js)
    add_custom_command(
        OUTPUT ${numbering}
        COMMAND Python3::Interpreter ${numbering_tool} ${numbering_header} ${numbering}
        DEPENDS ${numbering_tool} ${numbering_header}
        COMMENT "Writing the page's numbering from page_numbering.h"
        VERBATIM)
    list(APPEND scripts page_numbering.js)
    list(APPEND sources ${numbering})
    set(scripts_tool ${PROJECT_SOURCE_DIR}/tools/page_scripts.py)
    set(copied ${SUMORA_WEB_MODULE} ${scripts} page.css favicon.ico icon-192.png icon-512.png)
    list(TRANSFORM copied PREPEND ${site}/ OUTPUT_VARIABLE files)
    add_custom_command(
        OUTPUT ${files}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${site}/${SUMORA_WEB_MODULE}
        COMMAND Python3::Interpreter ${scripts_tool} ${site} ${sources}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${site}/page.css
                "-DINPUTS=${page}/page.css|${page}/touch_layouts.css"
                -P ${PROJECT_SOURCE_DIR}/cmake/join_files.cmake
        COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${site}/favicon.ico
        COMMAND Python3::Interpreter ${SUMORA_PIXMAP_TOOL} ${picture}
                --png ${site}/icon-192.png:6 --png ${site}/icon-512.png:16
        DEPENDS ${target} ${sources} ${scripts_tool} ${page}/page.css ${page}/touch_layouts.css
                ${PROJECT_SOURCE_DIR}/cmake/join_files.cmake ${icon} pixmap_window_icon
                ${picture} ${SUMORA_PIXMAP_TOOL}
        COMMENT "Making the web page in ${site}"
        VERBATIM)
    find_program(SUMORA_NODE node REQUIRED)
    # The document that the page's script runs on at build time: Debian's jsdom, in the folder
    # of Node's modules beside Node, which a Node built elsewhere does not look in by itself.
    cmake_path(GET SUMORA_NODE PARENT_PATH node_bin)
    cmake_path(GET node_bin PARENT_PATH node_prefix)
    find_path(SUMORA_JSDOM_MODULES jsdom/package.json PATHS ${node_prefix}
              PATH_SUFFIXES share/nodejs lib/nodejs NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT SUMORA_JSDOM_MODULES)
        message(FATAL_ERROR "The web page needs jsdom, on which the build runs the page's script "
                            "to write the start-up window into it: install Debian's package "
                            "node-jsdom (scripts/deps.sh web installs it).")
    endif()
    get_target_property(icon_pngs pixmap_window_icon SUMORA_PNGS)
    get_target_property(icon_scales pixmap_window_icon SUMORA_PNG_SCALES)
    list(FIND icon_scales 1 unscaled)
    if(unscaled EQUAL -1)
        message(FATAL_ERROR "The title bar's icon in the web page needs the window icon's PNG at "
                            "scale 1 (PNG_SCALES of window_icon.txt)")
    endif()
    list(GET icon_pngs ${unscaled} icon_png)
    # The page's scripts as the folder serves them, so that the build runs what the browser will.
    list(TRANSFORM scripts PREPEND ${site}/ OUTPUT_VARIABLE served_scripts)
    add_custom_command(
        OUTPUT ${site}/index.html ${site}/written.css
        COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${SUMORA_JSDOM_MODULES}
                ${SUMORA_NODE} ${PROJECT_SOURCE_DIR}/tools/page_markup.mjs
                $<TARGET_FILE:${target}> ${template} ${icon_png} ${site} ${served_scripts}
        DEPENDS ${target} ${files} ${template} ${PROJECT_SOURCE_DIR}/tools/page_markup.mjs
                ${icon_png} pixmap_window_icon
        COMMENT "Writing the start-up window into the web page"
        VERBATIM)
    # Every file that the page loads, which the service worker keeps and checks by digest (the
    # web test of a start without the network fails on a file left out).
    set(kept ${copied} index.html written.css manifest.webmanifest)
    list(TRANSFORM kept PREPEND ${site}/ OUTPUT_VARIABLE kept_files)
    set(worker_tool ${PROJECT_SOURCE_DIR}/tools/service_worker.py)
    add_custom_command(
        OUTPUT ${site}/service_worker.js
        COMMAND Python3::Interpreter ${worker_tool} ${page}/service_worker.js.in ${site}
                ${site}/service_worker.js ${kept}
        DEPENDS ${worker_tool} ${page}/service_worker.js.in ${kept_files}
        COMMENT "Writing the web page's service worker for this build"
        VERBATIM)
    add_custom_target(web_page ALL DEPENDS ${files} ${site}/index.html ${site}/written.css
                                           ${site}/service_worker.js)
    set_property(TARGET web_page PROPERTY SUMORA_SITE ${site})
endfunction()
