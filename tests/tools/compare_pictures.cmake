# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the pictures afresh into SCRATCH and compares them with COMMITTED.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${TOOL} ${SCRATCH} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "make_pictures failed: ${result}")
endif()

file(GLOB drawn RELATIVE ${SCRATCH} ${SCRATCH}/*.gif)
list(LENGTH drawn count)
if(NOT count EQUAL 13)
    message(FATAL_ERROR "make_pictures drew ${count} pictures, not 13")
endif()
foreach(name IN LISTS drawn)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${name} ${COMMITTED}/${name}
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "pictures/${name} differs from what make_pictures draws; run `make pictures`")
    endif()
endforeach()
