# Builds tst_mainwindow with AddressSanitizer in ${BINARY} and runs its quit case.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -DTARN_ASAN=ON -DCMAKE_BUILD_TYPE=Debug
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "configuring the sanitized build failed")
endif()
# Generators built with the sanitizer run during the build; Qt's own leaks must not stop them.
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                        ${CMAKE_COMMAND} --build ${BINARY} --target tst_mainwindow -j 8 RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "building the sanitized test failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen TZ=Asia/Shanghai ASAN_OPTIONS=detect_leaks=0
                        ${BINARY}/tests/app/tst_mainwindow quitWithViewsOpen threeViewsCloseMiddle stalePositionsIgnored
                RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "the sanitized quit test failed")
endif()
