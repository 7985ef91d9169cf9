# The names the program carries outside its windows: in the Windows resources, the desktop
# files and the packages. The version comes from cmake/version.cmake.
set(SUMORA_PRODUCT_NAME "Sumora")
set(SUMORA_COMPANY_NAME "Orvel Software")
set(SUMORA_COPYRIGHT "Copyright (C) Orvel Software")
# The licence of LICENSE: its SPDX identifier, and the name Debian's copyright files give it.
set(SUMORA_LICENSE "MIT")
set(SUMORA_DEBIAN_LICENSE "Expat")
# The Debian package's name, and who answers for it.
set(SUMORA_PACKAGE_NAME "sumora")
set(SUMORA_PACKAGE_CONTACT "${SUMORA_COMPANY_NAME} <packages@orvel.example>")
# The desktop's id for the program (reverse domain name), also the name of its icon there.
set(SUMORA_APP_ID "com.orvelsoftware.sumora")
set(SUMORA_SUMMARY "Arithmetic drill on a grid of exercises in four operations")
set(SUMORA_COMMENT "Practise the four operations on a grid of exercises")
# Windows Installer's mark for the program in every version: a package carrying it replaces an
# installed earlier version. It never changes.
set(SUMORA_UPGRADE_CODE "5EE89F2B-F07F-4083-80DF-6648D0E94F64")

# sumora_resource_script(<out_var>)
# Writes the program's resource script (app/sumora.rc.in with the version, the names and the
# generated pictures filled in) and sets <out_var> to its path. Needs the pixmap targets of the
# window icon and the hand pointer, so call it after their folders.
function(sumora_resource_script out_var)
    get_target_property(SUMORA_ICON_DIB pixmap_window_icon SUMORA_DIB)
    get_target_property(SUMORA_POINTER_CUR pixmap_hand_pointer SUMORA_CUR)
    get_target_property(SUMORA_PROGRAM_ICON pixmap_window_icon SUMORA_RESOURCE_ID)
    get_target_property(SUMORA_HAND_POINTER pixmap_hand_pointer SUMORA_RESOURCE_ID)
    set(rc ${PROJECT_BINARY_DIR}/app/sumora.rc)
    configure_file(${PROJECT_SOURCE_DIR}/app/sumora.rc.in ${rc} @ONLY)
    set(${out_var} ${rc} PARENT_SCOPE)
endfunction()

# The files the resource script reads, and the targets that make them.
set(SUMORA_RESOURCE_TARGETS pixmap_window_icon pixmap_hand_pointer)
function(sumora_resource_inputs out_var)
    get_target_property(dib pixmap_window_icon SUMORA_DIB)
    get_target_property(cur pixmap_hand_pointer SUMORA_CUR)
    set(${out_var} ${dib} ${cur} ${PROJECT_SOURCE_DIR}/app/resource_ids.h PARENT_SCOPE)
endfunction()

# sumora_add_windows_resources(<target>)
# Compiles the resource script into a Windows executable (the RC language must be enabled).
function(sumora_add_windows_resources target)
    sumora_resource_script(rc)
    sumora_resource_inputs(inputs)
    target_sources(${target} PRIVATE ${rc})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${inputs}")
    add_dependencies(${target} ${SUMORA_RESOURCE_TARGETS})
endfunction()

# sumora_executable_name(<target> <out_var>)
# Sets <out_var> to the file name the target's executable has, without a suffix.
function(sumora_executable_name target out_var)
    get_target_property(name ${target} OUTPUT_NAME)
    if(NOT name)
        set(name ${target})
    endif()
    set(${out_var} ${name} PARENT_SCOPE)
endfunction()

# sumora_install_desktop_integration(<target>)
# Installs the executable and what a Linux desktop needs to show and start it: the .desktop
# entry, the AppStream metainfo and the icon in the hicolor theme at every size drawn (the
# 32x32 picture and its nearest-neighbour enlargements).
function(sumora_install_desktop_integration target)
    include(GNUInstallDirs)
    sumora_executable_name(${target} SUMORA_EXECUTABLE)
    set(desktop ${PROJECT_BINARY_DIR}/app/${SUMORA_APP_ID}.desktop)
    set(metainfo ${PROJECT_BINARY_DIR}/app/${SUMORA_APP_ID}.metainfo.xml)
    configure_file(${PROJECT_SOURCE_DIR}/app/sumora.desktop.in ${desktop} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/app/sumora.metainfo.xml.in ${metainfo} @ONLY)

    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    get_target_property(pngs pixmap_window_icon SUMORA_PNGS)
    get_target_property(scales pixmap_window_icon SUMORA_PNG_SCALES)
    add_dependencies(${target} pixmap_window_icon)
    foreach(png scale IN ZIP_LISTS pngs scales)
        math(EXPR size "32 * ${scale}")
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${SUMORA_APP_ID}.png)
    endforeach()
endfunction()
