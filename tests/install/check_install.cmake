# Installs BUILD into SCRATCH and checks what lands there.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${SCRATCH}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
    bin/brelune
    share/applications/${APP_ID}.desktop
    share/doc/${PACKAGE}/changelog.Debian.gz
    share/doc/${PACKAGE}/copyright
    share/icons/hicolor/16x16/apps/${APP_ID}.png
    share/icons/hicolor/32x32/apps/${APP_ID}.png
    share/man/man1/brelune.1.gz
    share/metainfo/${APP_ID}.metainfo.xml)
foreach(name img0 img1 img2 img3 img4 img5 img6 b r a v o !)
    list(APPEND expected share/${PACKAGE}/pictures/${name}.gif)
endforeach()
file(GLOB_RECURSE installed RELATIVE ${SCRATCH} ${SCRATCH}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# The icons are PNG pictures of their theme size (width and height stand in
# the IHDR chunk, from byte 16).
foreach(size 16 32)
    file(READ ${SCRATCH}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header
         LIMIT 24 HEX)
    string(SUBSTRING "${header}" 32 16 dimensions)
    math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" hex_size "${hex_size}")
    string(LENGTH "${hex_size}" digits)
    math(EXPR padding "8 - ${digits}")
    string(REPEAT "0" ${padding} zeros)
    if(NOT header MATCHES "^89504e47" OR NOT dimensions STREQUAL "${zeros}${hex_size}${zeros}${hex_size}")
        message(FATAL_ERROR "the ${size}x${size} icon is not a ${size}x${size} PNG: ${header}")
    endif()
endforeach()

# The menu starts the program in the folder of its pictures.
file(STRINGS ${SCRATCH}/share/applications/${APP_ID}.desktop path REGEX "^Path=")
if(NOT path MATCHES "/share/${PACKAGE}/pictures$")
    message(FATAL_ERROR "the desktop entry does not start in the pictures folder: ${path}")
endif()

foreach(check
        "desktop-file-validate;${SCRATCH}/share/applications/${APP_ID}.desktop"
        "appstreamcli;validate;--no-net;${SCRATCH}/share/metainfo/${APP_ID}.metainfo.xml")
    execute_process(COMMAND ${check} RESULT_VARIABLE failed OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(failed)
        message(FATAL_ERROR "${check} failed:\n${output}")
    endif()
endforeach()
