find_package(Java REQUIRED COMPONENTS Development)

add_library(java_host_glue MODULE entry/HostGlue.cpp)
target_link_libraries(java_host_glue PRIVATE pemoro_library)

add_test_folder(entry game)
add_dependencies(entry_tests java_host_glue)
target_compile_definitions(entry_tests PRIVATE
    JAVA="${Java_JAVA_EXECUTABLE}" JAVAC="${Java_JAVAC_EXECUTABLE}" HOST_SOURCE="${CMAKE_CURRENT_LIST_DIR}/Host.java"
    GAME_LIBRARY="$<TARGET_FILE:pemoro_library>" GLUE_LIBRARY="$<TARGET_FILE:java_host_glue>")
