# tarn_add_test(<name> SOURCES a.cpp ... LIBS lib ... [TSAN_OPTIONS opt ...])
# Builds tst_<name> from the sources and registers it with CTest under the
# offscreen platform twice: in a zone without summer time (<name>) and in one
# with it (<name>.summer), since record times are local wall-clock times.
# TSAN_OPTIONS adds ThreadSanitizer options of this test's own.
function(tarn_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;TSAN_OPTIONS" ${ARGN})
  if(NOT T_SOURCES)
    set(T_SOURCES tst_${name}.cpp)
  endif()
  add_executable(tst_${name} ${T_SOURCES})
  target_link_libraries(tst_${name} PRIVATE Qt5::Test tarn_test_support ${T_LIBS})
  # Qt's own allocations (the offscreen platform's among them) are not leaks of
  # ours; an undefined-behaviour report prints its stack.
  set(_asan "")
  if(TARN_ASAN)
    set(_asan ";ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1")
  endif()
  if(TARN_TSAN)
    list(JOIN T_TSAN_OPTIONS " " _own)
    set(_asan ";TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/tsan.supp second_deadlock_stack=1 history_size=4 ${_own}")
  endif()
  foreach(_zone "Asia/Shanghai" "Europe/Berlin")
    set(_test ${name})
    if(_zone STREQUAL "Europe/Berlin")
      set(_test ${name}.summer)
    endif()
    # Its own working folder: the program keeps files (parentPath.dat,
    # language.dat) in the current folder, and tests run in parallel.
    set(_cwd ${CMAKE_CURRENT_BINARY_DIR}/run/${_test})
    file(MAKE_DIRECTORY ${_cwd})
    add_test(NAME ${_test} COMMAND tst_${name} WORKING_DIRECTORY ${_cwd})
    set_tests_properties(${_test} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=${_zone};LC_ALL=C.UTF-8${_asan}"
      TIMEOUT 600)
    if(name IN_LIST TARN_THREAD_TESTS)
      set_tests_properties(${_test} PROPERTIES LABELS threads)
    endif()
  endforeach()
endfunction()

# tarn_add_options_form_test(<name> <table.py> <form.ui>)
# Checks that a committed options form is what views/common/forms/make_options_ui.py
# writes from its table.
function(tarn_add_options_form_test name table ui)
  add_test(NAME ${name}
    COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/views/common/forms/make_options_ui.py --check ${table} ${ui})
endfunction()
