# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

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
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/man/man1/brelune.1
    share/metainfo/${APP_ID}.metainfo.xml)
# The picture files of the one list, pictures/names.txt.
file(STRINGS ${PICTURE_LIST} pictures)
foreach(name IN LISTS pictures)
    list(APPEND expected share/${PACKAGE}/pictures/${name})
endforeach()
# Icons at every size that menus, docks and software centres ask for.
set(icon_sizes 16 22 24 32 48 64 128 256)
foreach(size IN LISTS icon_sizes)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
file(GLOB_RECURSE installed RELATIVE ${SCRATCH} ${SCRATCH}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# The icons are PNG pictures of their theme size (width and height stand in
# the IHDR chunk, from byte 16).
foreach(size IN LISTS icon_sizes)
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

file(READ ${SCRATCH}/share/icons/hicolor/scalable/apps/${APP_ID}.svg svg LIMIT 200)
if(NOT svg MATCHES "^<svg xmlns=\"http://www.w3.org/2000/svg\"")
    message(FATAL_ERROR "the scalable icon is not an SVG picture: ${svg}")
endif()

# The AppStream file names the sizes installed, no more, no less.
file(STRINGS ${SCRATCH}/share/metainfo/${APP_ID}.metainfo.xml icon_lines REGEX "<icon ")
set(named_sizes)
foreach(line IN LISTS icon_lines)
    if(line MATCHES "<icon type=\"stock\" width=\"([0-9]+)\" height=\"([0-9]+)\">${APP_ID}</icon>")
        if(NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
            message(FATAL_ERROR "a non-square icon size in the AppStream file: ${line}")
        endif()
        list(APPEND named_sizes ${CMAKE_MATCH_1})
    elseif(NOT line MATCHES "<icon type=\"stock\">${APP_ID}</icon>")
        message(FATAL_ERROR "an unexpected icon in the AppStream file: ${line}")
    endif()
endforeach()
if(NOT named_sizes STREQUAL icon_sizes)
    message(FATAL_ERROR "the AppStream file names the icon sizes ${named_sizes}, not ${icon_sizes}")
endif()
file(STRINGS ${SCRATCH}/share/metainfo/${APP_ID}.metainfo.xml screenshot REGEX "<image>.*screenshot.png</image>")
if(NOT screenshot)
    message(FATAL_ERROR "the AppStream file has lost its screenshot")
endif()

# The task bar matches the window to its entry by the window's class.
file(STRINGS ${SCRATCH}/share/applications/${APP_ID}.desktop wm_class REGEX "^StartupWMClass=")
if(NOT wm_class STREQUAL "StartupWMClass=${APP_ID}")
    message(FATAL_ERROR "the desktop entry's window class is not ${APP_ID}: ${wm_class}")
endif()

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
