// VarnholtHost's classes: the order of registration, unregistration and lookup.
#pragma once

#include <span>

#include "frame/object_map.h"

namespace tald::host {
std::span<const ClassEntry> HostClasses();
}
