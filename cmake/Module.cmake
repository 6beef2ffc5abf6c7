# umbrakor_module(NAME SOURCES_DIR [DEPS ...] [TESTS_DIR dir])
#
# One static library per folder of the code, so that a wrong include does not link, plus one
# test executable that takes every *_test.cpp file of the mirrored tests folder.
function(umbrakor_module name dir)
  cmake_parse_arguments(ARG "" "TESTS_DIR" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB_RECURSE cpps CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(cpps)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC umbrakor_settings ${ARG_DEPS})
  else()
    # A folder of headers only (a seam not yet implemented) is an interface library.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE umbrakor_settings ${ARG_DEPS})
  endif()
  if(UMBRAKOR_TESTS AND ARG_TESTS_DIR AND EXISTS ${ARG_TESTS_DIR})
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${ARG_TESTS_DIR}/*_test.cpp)
    file(GLOB_RECURSE helpers CONFIGURE_DEPENDS ${ARG_TESTS_DIR}/*_fixture.cpp)
    if(tests)
      add_executable(${name}_tests ${tests} ${helpers})
      target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gtest_main)
      target_compile_definitions(${name}_tests PRIVATE
        UMBRAKOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "UMBRAKOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    endif()
  endif()
endfunction()
