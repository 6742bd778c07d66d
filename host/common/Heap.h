#pragma once

namespace host {

/// Has the allocator keep freed memory in one pool, for whichever thread needs it next. By default it hands large
/// blocks back to the system, and faulting them in again is most of what it costs to open a scene, and much of what a
/// software renderer spends on a busy frame. To be called before any thread is started.
void poolFreedMemory();

}  // namespace host
