# The program's icon in the hicolor theme: always the drawing itself, and
# pixel sizes for menus and docks that do not scale SVG, when rsvg-convert
# (librsvg2-bin) is there to render them.
set(zeitfuchs_symbol ${PROJECT_SOURCE_DIR}/bilder/zeitfuchs.svg)
set(zeitfuchs_symbolthema ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES ${zeitfuchs_symbol}
        DESTINATION ${zeitfuchs_symbolthema}/scalable/apps)

find_program(ZEITFUCHS_RSVG_CONVERT rsvg-convert)
if(NOT ZEITFUCHS_RSVG_CONVERT)
    message(STATUS "rsvg-convert not found: only the SVG icon is installed")
    return()
endif()

set(zeitfuchs_pngs)
foreach(kante 16 32 48 64 128 256)
    set(groesse ${kante}x${kante})
    set(png ${CMAKE_CURRENT_BINARY_DIR}/symbole/${groesse}/zeitfuchs.png)
    # rsvg-convert draws the vectors at the size itself, writes only its
    # output file and puts no time into it.
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/symbole/${groesse}
        COMMAND ${ZEITFUCHS_RSVG_CONVERT} --width ${kante} --height ${kante} --format png
                --output ${png} ${zeitfuchs_symbol}
        DEPENDS ${zeitfuchs_symbol}
        VERBATIM)
    install(FILES ${png} DESTINATION ${zeitfuchs_symbolthema}/${groesse}/apps)
    list(APPEND zeitfuchs_pngs ${png})
endforeach()
add_custom_target(zeitfuchs_symbole DEPENDS ${zeitfuchs_pngs})
# Installing needs the PNGs, also when only the program was built.
add_dependencies(zeitfuchs zeitfuchs_symbole)
