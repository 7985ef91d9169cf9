# Pictures kept as text (one character a pixel, see tools/pixmap.py) and turned into what the
# build needs at build time: no binary image is kept in the repository.
#
# sumora_add_pixmap(<target> <picture.txt>
#                   HEADER <include path of the header declaring the function>
#                   NAMESPACE <namespace> FUNCTION <function>
#                   [RESOURCE_ID <id>] [ICO] [CUR] [PNG_SCALES <factor>...])
#
# Writes the C++ that defines the picture as static toolkit data into pixmaps/<stem>.inc of the
# current build folder, for <stem>.cpp beside the picture to include, and adds both to <target>.
# The compiled file is thus in the source tree, where its name is the same in every build folder
# (AddressSanitizer writes it into the executable). The data carries RESOURCE_ID, the Windows
# resource that holds the same picture in the executable (the resource script takes the id from
# here), or 0. With ICO or CUR it also writes the Windows .ico or .cur file; with ICO also the
# bare image that an icon resource holds (.dib). With PNG_SCALES, one PNG per integer scale
# factor. These files belong to a custom target named pixmap_<stem of the picture file>, whose
# properties name them:
#   SUMORA_ICO, SUMORA_DIB           with ICO
#   SUMORA_CUR                       with CUR
#   SUMORA_PNGS, SUMORA_PNG_SCALES   the PNG files and their scale factors, in the same order
#   SUMORA_RESOURCE_ID               the resource id, 0 without RESOURCE_ID
# A consumer in another folder reads them with get_target_property() and adds a dependency on
# that target.

set(SUMORA_PIXMAP_TOOL ${PROJECT_SOURCE_DIR}/tools/pixmap.py)

function(sumora_add_pixmap target picture)
    cmake_parse_arguments(PARSE_ARGV 2 arg "ICO;CUR" "HEADER;NAMESPACE;FUNCTION;RESOURCE_ID"
                          "PNG_SCALES")
    if(NOT arg_HEADER OR NOT arg_NAMESPACE OR NOT arg_FUNCTION)
        message(FATAL_ERROR "sumora_add_pixmap(${target}): HEADER, NAMESPACE and FUNCTION are needed")
    endif()
    get_filename_component(source ${picture} ABSOLUTE)
    get_filename_component(stem ${picture} NAME_WE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/pixmaps)
    set(cpp ${out}/${stem}.inc)
    set(outputs ${cpp})
    if(NOT arg_RESOURCE_ID)
        set(arg_RESOURCE_ID 0)
    endif()
    file(RELATIVE_PATH line_name ${PROJECT_BINARY_DIR} ${cpp})
    set(options --cpp ${cpp} --line-name ./${line_name} --header ${arg_HEADER}
                --namespace ${arg_NAMESPACE}
                --function ${arg_FUNCTION} --resource-id ${arg_RESOURCE_ID})
    set(files)
    if(arg_ICO)
        list(APPEND options --ico ${out}/${stem}.ico --dib ${out}/${stem}.dib)
        list(APPEND files ${out}/${stem}.ico ${out}/${stem}.dib)
    endif()
    if(arg_CUR)
        list(APPEND options --cur ${out}/${stem}.cur)
        list(APPEND files ${out}/${stem}.cur)
    endif()
    set(pngs)
    foreach(scale IN LISTS arg_PNG_SCALES)
        set(png ${out}/${stem}_x${scale}.png)
        list(APPEND options --png ${png}:${scale})
        list(APPEND pngs ${png})
    endforeach()
    list(APPEND outputs ${files} ${pngs})

    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
        COMMAND Python3::Interpreter ${SUMORA_PIXMAP_TOOL} ${source} ${options}
        DEPENDS ${source} ${SUMORA_PIXMAP_TOOL}
        COMMENT "Drawing ${stem} from its text picture"
        VERBATIM)
    get_filename_component(folder ${source} DIRECTORY)
    target_sources(${target} PRIVATE ${picture} ${cpp} ${folder}/${stem}.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})

    add_custom_target(pixmap_${stem} DEPENDS ${outputs})
    add_dependencies(${target} pixmap_${stem})
    if(arg_ICO)
        set_property(TARGET pixmap_${stem} PROPERTY SUMORA_ICO ${out}/${stem}.ico)
        set_property(TARGET pixmap_${stem} PROPERTY SUMORA_DIB ${out}/${stem}.dib)
    endif()
    if(arg_CUR)
        set_property(TARGET pixmap_${stem} PROPERTY SUMORA_CUR ${out}/${stem}.cur)
    endif()
    set_property(TARGET pixmap_${stem} PROPERTY SUMORA_PNGS ${pngs})
    set_property(TARGET pixmap_${stem} PROPERTY SUMORA_PNG_SCALES ${arg_PNG_SCALES})
    set_property(TARGET pixmap_${stem} PROPERTY SUMORA_RESOURCE_ID ${arg_RESOURCE_ID})
endfunction()
