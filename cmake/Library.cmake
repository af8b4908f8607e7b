# quorlen_library(<name> [QT] SOURCES <file>... [USES <library>...])
#
# Makes the current folder the static library <name>. Its headers are included as
# "<name>/Header.h" and are found only by targets that link it, so an include that goes against
# the layering does not compile. QT runs moc over the sources.
function(quorlen_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "QT" "" "SOURCES;USES")
    set(includeRoot ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includeRoot})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${includeRoot}/${name} SYMBOLIC)

    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${includeRoot})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    set_target_properties(${name} PROPERTIES AUTOMOC ${ARG_QT} POSITION_INDEPENDENT_CODE ON)
endfunction()
