# Sets JNI_FOUND if there is a JDK. Its headers are sought beside its compiler, since CMake knows only a few places.
find_package(Java COMPONENTS Development)
if(Java_FOUND)
    file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
    cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
    find_package(JNI COMPONENTS JVM)
    include(UseJava)
endif()
