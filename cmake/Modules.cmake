# A folder with only headers makes an interface library. Outside libraries that no header of
# the folder includes go after PRIVATE, so they stay out of the users' compile lines.
function(add_layer_library name sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# engine_library(NAME DEPS...): one library per engine folder, built from the folder's sources.
function(engine_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_layer_library(${name} "${sources}" ${ARGN})
endfunction()

# module_library(NAME DEPS...): a module or game subsystem, built from every source below its folder
# (sub-folders group its classes).
function(module_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_layer_library(${name} "${sources}" ${ARGN})
endfunction()

# test_suite(NAME DEPS...): one GoogleTest executable from every source below the folder,
# registered with ctest. Tests run with a time zone that has daylight saving.
function(test_suite name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  # Test names stay as gtest gives them (parameter values would put raw bytes in them).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES NO_PRETTY_TYPES
                       PROPERTIES ENVIRONMENT "TZ=Europe/Berlin")
endfunction()
