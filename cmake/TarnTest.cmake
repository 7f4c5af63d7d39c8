# tarn_add_test(<name> SOURCES a.cpp ... LIBS lib ...)
# Builds tst_<name> from the sources and registers it with CTest under the
# offscreen platform and a fixed time zone.
function(tarn_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    set(T_SOURCES tst_${name}.cpp)
  endif()
  add_executable(tst_${name} ${T_SOURCES})
  target_link_libraries(tst_${name} PRIVATE Qt5::Test tarn_test_support ${T_LIBS})
  add_test(NAME ${name} COMMAND tst_${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Asia/Shanghai;LC_ALL=C.UTF-8"
    TIMEOUT 600)
endfunction()

# tarn_add_options_form_test(<name> <table.py> <form.ui>)
# Checks that a committed options form is what views/common/forms/make_options_ui.py
# writes from its table.
function(tarn_add_options_form_test name table ui)
  add_test(NAME ${name}
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/views/common/forms/make_options_ui.py --check ${table} ${ui})
endfunction()
