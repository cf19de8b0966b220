include(GoogleTest)

function(zovu_link_folder folder link)
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(RELATIVE_PATH relative ${parent} ${folder})
    file(CREATE_LINK ${relative} ${link} SYMBOLIC)
endfunction()

# Makes one folder, and nothing else of the tree, includable by its path from the root. A target therefore sees
# only the layers that it links, and an include that points the wrong way fails to build.
function(zovu_expose_folder target folder)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${folder})
    zovu_link_folder(${folder} ${PROJECT_BINARY_DIR}/include/${target}/${path})
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/include/${target})
endfunction()

# Makes these files, and no others of their folders, includable by their paths from the root.
function(zovu_expose_files target)
    foreach(file ${ARGN})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${file})
        zovu_link_folder(${file} ${PROJECT_BINARY_DIR}/include/${target}/${path})
    endforeach()
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/include/${target})
endfunction()

# QML files become plain resources under their path from the root, so editing one recompiles no C++.
function(zovu_embed_qml target folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.qml)
    if(files)
        string(MAKE_C_IDENTIFIER ${target}_qml name)
        qt_add_resources(${target} ${name} PREFIX /qml BASE ${PROJECT_SOURCE_DIR} FILES ${files})
    endif()
endfunction()

# The options that every kind of target below takes:
#   FOLDER  where its sources lie, with all subfolders (default: the current folder)
#   LINKS   the layers and libraries that it may use
#   PCH     headers to precompile
#   QT      run moc and embed the QML files; a source ends with `#include "moc_Name.cpp"`, which spares a translation unit
#   HOT     code that runs on every tick, and is optimised fully
#   ONLY    the files of the folder to take, by their path without extension; only these are exposed
#   EXCEPT  files of the folder to leave out, as ONLY names them; they stay includable
macro(zovu_configure_target target)
    cmake_parse_arguments(arg "QT;HOT" "FOLDER" "LINKS;PCH;ONLY;EXCEPT" ${ARGN})
    set(folder "${arg_FOLDER}")
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    string(REGEX REPLACE "/$" "" folder ${folder})
    if(arg_ONLY)
        set(sources)
        foreach(stem ${arg_ONLY})
            file(GLOB files CONFIGURE_DEPENDS ${folder}/${stem}.cpp ${folder}/${stem}.h)
            list(APPEND sources ${files})
        endforeach()
        zovu_expose_files(${target} ${sources})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        foreach(stem ${arg_EXCEPT})
            list(REMOVE_ITEM sources ${folder}/${stem}.cpp ${folder}/${stem}.h)
        endforeach()
        zovu_expose_folder(${target} ${folder})
    endif()
    list(FILTER sources EXCLUDE REGEX "(/main|Fuzzer)\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    if(arg_PCH)
        target_precompile_headers(${target} PRIVATE ${arg_PCH})
    endif()
    set_target_properties(${target} PROPERTIES AUTOMOC ${arg_QT})
    if(arg_QT)
        zovu_embed_qml(${target} ${folder})
        # CMake reruns moc only when a file that it already knows has changed, and would miss a newly found one.
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    if(arg_HOT)
        target_compile_options(${target} PRIVATE ${ZOVU_HOT_FLAGS})
    endif()
endmacro()

function(zovu_add_library target)
    add_library(${target} STATIC)
    zovu_configure_target(${target} ${ARGN})
endfunction()

# A program is the main.cpp of the current folder on top of the given libraries.
function(zovu_add_program target)
    add_executable(${target} main.cpp)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# The links must supply main(): GTest::gmock_main, or a support library that has its own.
function(zovu_add_tests target)
    add_executable(${target})
    zovu_configure_target(${target} ${ARGN})
    # Tests spend their time in the code under test, so they themselves are built for a quick compile.
    target_compile_options(${target} PRIVATE -O0)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 600)
endfunction()

# A libFuzzer program, built and briefly run by the sanitize preset.
function(zovu_add_fuzzer target source)
    if(ZOVU_SANITIZE)
        add_executable(${target} ${source})
        target_link_libraries(${target} PRIVATE ${ARGN})
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        # A fixed seed makes a failure in CI come back the same way here.
        add_test(NAME ${target} COMMAND ${target} -seed=1 -max_total_time=15 -artifact_prefix=${PROJECT_BINARY_DIR}/)
    endif()
endfunction()
