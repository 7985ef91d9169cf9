# The browser's build as one folder, site/ in the build folder, that any static web server serves
# as it is: index.html, the program's module, the page's script and style, and the program's icon
# as the page's icon. The page fetches nothing from anywhere else.
# sumora_add_web_page(<target>)
# Makes the folder from the module that <target> links. Adds the target web_page, built by
# default.
function(sumora_add_web_page target)
    set(site ${PROJECT_BINARY_DIR}/site)
    set(page ${PROJECT_SOURCE_DIR}/ui/toolkit/web/page)
    set(SUMORA_WEB_MODULE sumora.wasm)
    configure_file(${page}/index.html.in ${site}/index.html @ONLY)
    get_target_property(icon pixmap_window_icon SUMORA_ICO)
    # The page's script, one ES module per part: page.js starts the program and imports the rest.
    set(scripts desktop.js elements.js events.js menus.js page.js program.js wasi.js windows.js)
    list(TRANSFORM scripts PREPEND ${page}/ OUTPUT_VARIABLE sources)
    list(TRANSFORM scripts PREPEND ${site}/ OUTPUT_VARIABLE copies)
    set(files ${site}/${SUMORA_WEB_MODULE} ${copies} ${site}/page.css ${site}/favicon.ico)
    add_custom_command(
        OUTPUT ${files}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> ${site}/${SUMORA_WEB_MODULE}
        COMMAND ${CMAKE_COMMAND} -E copy ${sources} ${page}/page.css ${site}
        COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${site}/favicon.ico
        DEPENDS ${target} ${sources} ${page}/page.css ${icon} pixmap_window_icon
        COMMENT "Making the web page in ${site}"
        VERBATIM)
    add_custom_target(web_page ALL DEPENDS ${files})
    set_property(TARGET web_page PROPERTY SUMORA_SITE ${site})
endfunction()
