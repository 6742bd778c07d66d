#pragma once

// All of the engine that a game uses. A host also includes runtime/Runtime.h.

#include "action/Actions.h"
#include "action/Composites.h"
#include "core/Log.h"
#include "core/Names.h"
#include "runtime/Application.h"
#include "runtime/Services.h"
#include "scene/Canvas.h"
#include "scene/Label.h"
#include "scene/Menu.h"
#include "scene/Particles.h"
#include "scene/ProgressBar.h"
#include "scene/Scene.h"
