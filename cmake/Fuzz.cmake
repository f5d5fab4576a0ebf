# libFuzzer targets for the file decoders: one executable per tests/fuzz/<Name>_fuzz.cpp, run by
# tools/fuzz.sh on a copy of tests/fuzz/corpus/<Name>. Needs clang.

foreach(library rolva_core rolva_minizip)
  # Coverage feedback from the core and the zip reader too, not only from the fuzz entry points.
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
endforeach()

file(GLOB ROLVA_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
set(ROLVA_FUZZ_TARGETS)
foreach(source IN LISTS ROLVA_FUZZ_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE rolva_core)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  list(APPEND ROLVA_FUZZ_TARGETS ${name})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${ROLVA_FUZZ_TARGETS})
