# The shell's built-in resources: icons rendered from resources/icons/*.svg,
# the English catalogue compiled from resources/i18n/english.ts, and Qt's own
# Chinese catalogue. Adds the sources to compile to TARN_SHELL_RESOURCE_SOURCES.
find_package(Qt5 5.15 REQUIRED COMPONENTS Svg)
set(_res ${CMAKE_SOURCE_DIR}/resources)
set(_out ${CMAKE_CURRENT_BINARY_DIR}/shellres)

add_executable(tarn_rendericons ${_res}/icons/rendericons.cpp)
target_link_libraries(tarn_rendericons PRIVATE Qt5::Gui Qt5::Svg)

file(GLOB _svgs CONFIGURE_DEPENDS ${_res}/icons/*.svg)
set(_pngs)
set(_icon_entries "")
foreach(svg ${_svgs})
  get_filename_component(_n ${svg} NAME_WE)
  list(APPEND _pngs ${_out}/images/${_n}.png)
  string(APPEND _icon_entries "    <file alias=\"${_n}.png\">${_out}/images/${_n}.png</file>\n")
endforeach()
add_custom_command(OUTPUT ${_pngs}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:tarn_rendericons> ${_out}/images 32 ${_svgs}
  DEPENDS tarn_rendericons ${_svgs}
  COMMENT "Rendering icons")

# One English catalogue from every .ts of the tree (the shell's, and those
# generated beside the forms of a layer).
file(GLOB _ts CONFIGURE_DEPENDS ${_res}/i18n/*.ts ${CMAKE_SOURCE_DIR}/*/forms/*.ts ${CMAKE_SOURCE_DIR}/views/*/*.ts)
add_custom_command(OUTPUT ${_out}/english.qm
  COMMAND Qt5::lrelease -silent ${_ts} -qm ${_out}/english.qm
  DEPENDS ${_ts}
  COMMENT "Compiling the English catalogue")

get_target_property(_qmake Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${_qmake} -query QT_INSTALL_TRANSLATIONS
  OUTPUT_VARIABLE _qt_tr OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
find_file(TARN_QT_ZH_CN_QM qtbase_zh_CN.qm PATHS ${_qt_tr} /usr/share/qt5/translations NO_DEFAULT_PATH)
if(NOT TARN_QT_ZH_CN_QM)
  message(FATAL_ERROR "qtbase_zh_CN.qm not found: install qttranslations5-l10n")
endif()

file(WRITE ${_out}/shell.qrc.in
"<RCC>\n  <qresource prefix=\"/mainwindow/images\">\n${_icon_entries}  </qresource>\n"
"  <qresource prefix=\"/\">\n    <file alias=\"english.qm\">${_out}/english.qm</file>\n"
"    <file alias=\"qt_zh_CN.qm\">${TARN_QT_ZH_CN_QM}</file>\n  </qresource>\n</RCC>\n")
configure_file(${_out}/shell.qrc.in ${_out}/shell.qrc COPYONLY)
set_source_files_properties(${_out}/shell.qrc PROPERTIES SKIP_AUTORCC ON)
qt5_add_resources(TARN_SHELL_RESOURCE_SOURCES ${_out}/shell.qrc)
set_source_files_properties(${TARN_SHELL_RESOURCE_SOURCES} PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
