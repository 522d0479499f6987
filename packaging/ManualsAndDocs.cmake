# The manual pages of both programs and the package's documentation folder as Debian's policy
# wants it: the copyright file in the machine-readable form and the changelog. Manual pages and
# the changelog are compressed as dpkg-dev would: gzip -9n, without name or time stamp, so the
# same sources give the same bytes.
find_program(GZIP gzip REQUIRED)

set(docdir ${CMAKE_INSTALL_DATADIR}/doc/flonix-tarvox)
set(gzipped)
foreach(source IN ITEMS man/Flonix.1 man/Tarvox.1 debian/changelog)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${source}.gz)
    get_filename_component(output_dir ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND ${GZIP} -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/${source} > ${output}
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${source}
        COMMENT "Compressing ${source}"
        VERBATIM)
    list(APPEND gzipped ${output})
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${gzipped})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/Flonix.1.gz ${CMAKE_CURRENT_BINARY_DIR}/man/Tarvox.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz
    DESTINATION ${docdir})
