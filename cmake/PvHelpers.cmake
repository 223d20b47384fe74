# pv_library(name [QT] SOURCES ... DEPS ...)
# One library per folder; core libraries never pass QT.
function(pv_library name)
  cmake_parse_arguments(A "QT" "" "SOURCES;DEPS" ${ARGN})
  if(A_SOURCES)
    add_library(${name} STATIC ${A_SOURCES})
    target_include_directories(${name} PUBLIC ${PV_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PV_SOURCE_ROOT})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
  if(A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# pv_test(name SOURCES ... DEPS ... [QT] [CAPTURAS] [LABELS ...] [TIMEOUT s]
#         [ENTRADAS entry filter limit ...])
# A GoogleTest program registered as one CTest test. Tests run from the
# project root so they can reach ../shared and their fixtures.
# With CAPTURAS the program's picture tests (suites named Capturas...) are a
# second test, <name>_capturas, labelled "capturas" and run under
# `xvfb-run -a` on the xcb platform; the first test leaves them out.
# ENTRADAS takes triples: the tests a gtest filter takes (patterns joined by
# ':', those after a '-' left out) run as a test of their own,
# <name>_<entry>, with their own time limit; the first test leaves them out.
# Long suites so run beside the rest, and each limit keeps its margin: a
# test alone takes no more than a third of its limit.
find_program(PV_XVFB_RUN xvfb-run)
function(pv_test name)
  if(NOT PV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "QT;CAPTURAS" "TIMEOUT" "SOURCES;DEPS;LABELS;ENTRADAS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main)
  if(A_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  target_compile_definitions(${name} PRIVATE
    PV_SOURCE_DIR="${PV_SOURCE_ROOT}"
    PV_BIN_DIR="${PV_BIN_DIR}")
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 600)
  endif()
  set(fuera)
  if(A_CAPTURAS)
    list(APPEND fuera "Capturas*")
  endif()
  list(LENGTH A_ENTRADAS n)
  math(EXPR resto "${n} % 3")
  if(NOT resto EQUAL 0)
    message(FATAL_ERROR "pv_test(${name}): ENTRADAS takes entry, filter and limit")
  endif()
  set(entradas)
  while(A_ENTRADAS)
    list(POP_FRONT A_ENTRADAS entrada filtro limite)
    # The first test leaves out what the filter takes in (its patterns
    # before any '-').
    string(REGEX REPLACE "-.*$" "" tomadas "${filtro}")
    list(APPEND fuera "${tomadas}")
    list(APPEND entradas "${entrada}|${filtro}|${limite}")
  endwhile()
  set(entorno "QT_QPA_PLATFORM=offscreen;PV_SOURCE_DIR=${PV_SOURCE_ROOT};PV_BIN_DIR=${PV_BIN_DIR}")
  if(fuera)
    list(JOIN fuera ":" excluidas)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${excluidas} WORKING_DIRECTORY ${PV_SOURCE_ROOT})
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PV_SOURCE_ROOT})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${entorno}")
  if(A_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${A_LABELS}")
  endif()
  foreach(e IN LISTS entradas)
    string(REPLACE "|" ";" e "${e}")
    list(GET e 0 entrada)
    list(GET e 1 filtro)
    list(GET e 2 limite)
    add_test(NAME ${name}_${entrada} COMMAND ${name} --gtest_filter=${filtro} WORKING_DIRECTORY ${PV_SOURCE_ROOT})
    set_tests_properties(${name}_${entrada} PROPERTIES TIMEOUT ${limite} ENVIRONMENT "${entorno}")
    if(A_LABELS)
      set_tests_properties(${name}_${entrada} PROPERTIES LABELS "${A_LABELS}")
    endif()
  endforeach()
  if(A_CAPTURAS)
    # Without xvfb-run (or without a display) the platform falls back to
    # offscreen and the picture tests skip with a message.
    # The screen holds the largest window the pictures are taken at (the
    # kit keeps windows on the screen): 1600 x 1000 and 1920 x 1080.
    if(PV_XVFB_RUN)
      set(lanzador ${PV_XVFB_RUN} -a -s "-screen 0 1920x1200x24")
    else()
      set(lanzador)
    endif()
    add_test(NAME ${name}_capturas COMMAND ${lanzador} $<TARGET_FILE:${name}> --gtest_filter=Capturas*
      WORKING_DIRECTORY ${PV_SOURCE_ROOT})
    set_tests_properties(${name}_capturas PROPERTIES TIMEOUT ${A_TIMEOUT} LABELS "capturas;${A_LABELS}")
    if(NOT A_LABELS)
      set_tests_properties(${name}_capturas PROPERTIES LABELS capturas)
    endif()
    set_tests_properties(${name}_capturas PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=xcb\;offscreen;PV_SOURCE_DIR=${PV_SOURCE_ROOT};PV_BIN_DIR=${PV_BIN_DIR}")
  endif()
endfunction()

# pv_test_pantalla(name): the test program's suite UnaCajaEnPantalla (a
# real display with a window manager, which the suite starts) as a test of
# its own, <name>_una_caja, run under xvfb-run with the label "capturas", on
# a laptop's 1366 x 768 screen: the smallest the windows are used on, where
# every control must be reached and every box must fit.
function(pv_test_pantalla name)
  if(NOT PV_BUILD_TESTS OR NOT PV_XVFB_RUN OR NOT TARGET ${name})
    return()
  endif()
  cmake_parse_arguments(A "" "TIMEOUT" "" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  add_test(NAME ${name}_una_caja
    COMMAND ${PV_XVFB_RUN} -a -s "-screen 0 1366x768x24" $<TARGET_FILE:${name}> --gtest_filter=UnaCajaEnPantalla.*
    WORKING_DIRECTORY ${PV_SOURCE_ROOT})
  set_tests_properties(${name}_una_caja PROPERTIES TIMEOUT ${A_TIMEOUT} LABELS capturas
    ENVIRONMENT "QT_QPA_PLATFORM=xcb\;offscreen;PV_SOURCE_DIR=${PV_SOURCE_ROOT};PV_BIN_DIR=${PV_BIN_DIR}")
endfunction()

# pv_bench(name SOURCES ... DEPS ...): a Google Benchmark program, built, not run by the tests.
function(pv_bench name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE PV_SOURCE_DIR="${PV_SOURCE_ROOT}" PV_BIN_DIR="${PV_BIN_DIR}")
endfunction()
