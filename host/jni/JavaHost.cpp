/*
 * Looks up a static method without parameters or result by name, calls it, and leaves no Java
 * exception pending.
 */
#include "JavaHost.h"

namespace host {

constexpr const char* kHostClass = "org/tidytown/GameActivity";

void callJavaHost(JavaVM& machine, const std::string& method) {
    JNIEnv* java = nullptr;
    // GetEnv fails on a thread that is not attached to the virtual machine; the call is then
    // dropped.
    if (machine.GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_4) != JNI_OK) return;

    jclass activity = java->FindClass(kHostClass);
    if (jmethodID found = activity ? java->GetStaticMethodID(activity, method.c_str(), "()V") : nullptr) {
        java->CallStaticVoidMethod(activity, found);
        if (java->ExceptionCheck()) java->ExceptionDescribe();
    }
    // A failed lookup leaves an error pending too, not just a method that throws.
    java->ExceptionClear();
    java->DeleteLocalRef(activity);
}

}  // namespace host
