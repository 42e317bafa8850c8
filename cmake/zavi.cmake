# Helpers shared by every subsystem's CMakeLists.

# Installation folders (GNU layout). The programs get a folder of their own: the chapter menu
# starts each topic program from its own folder, by its code.
if(NOT CMAKE_INSTALL_DOCDIR)
  set(CMAKE_INSTALL_DOCDIR "share/doc/zavi" CACHE PATH "Documentation (DATAROOTDIR/doc/zavi)" FORCE)
endif()
include(GNUInstallDirs)
set(ZAVI_PROGRAM_DIR "${CMAKE_INSTALL_LIBDIR}/zavi" CACHE STRING
  "Folder of the installed programs, relative to the prefix")

# zavi_warnings(target): the suite's warning level.
function(zavi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter)
endfunction()

# zavi_core_library(name SOURCES...): a standard C++ library (no Qt).
function(zavi_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  zavi_warnings(${name})
endfunction()

# zavi_ui_library(name SOURCES...): a Qt Widgets library.
function(zavi_ui_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
  zavi_warnings(${name})
endfunction()

# zavi_test(name SOURCES... LIBS libs...): a GoogleTest executable registered with CTest.
# Tests run on Qt's offscreen platform with a private settings folder.
function(zavi_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  if(NOT "zavi_qt_test_main" IN_LIST ARG_LIBS)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  zavi_warnings(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${name};ZAVI_TEST_DATA=${PROJECT_SOURCE_DIR}")
endfunction()

# zavi_program(code SOURCES... LIBS libs... [NO_INSTALL]): one deliverable, named by its program
# code, installed with the others into ZAVI_PROGRAM_DIR. NO_INSTALL for a developer's harness.
function(zavi_program code)
  cmake_parse_arguments(ARG "NO_INSTALL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${code} ${ARG_SOURCES})
  target_link_libraries(${code} PRIVATE ${ARG_LIBS})
  zavi_warnings(${code})
  if(NOT ARG_NO_INSTALL)
    install(TARGETS ${code} RUNTIME DESTINATION ${ZAVI_PROGRAM_DIR})
  endif()
endfunction()
