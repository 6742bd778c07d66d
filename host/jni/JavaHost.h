#pragma once

#include <jni.h>

#include <string>

namespace host {

/// Calls a static method of the host's class on this thread. That the class or the method is missing is no error, and
/// what the method throws is only logged.
void callJavaHost(JavaVM& machine, const std::string& method);

}  // namespace host
