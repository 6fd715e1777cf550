#include "host/class_table.h"

#include <array>

namespace tald::host {

namespace {
// Each class joins by its row here.
constexpr std::array<ClassEntry, 0> kClasses{};
}  // namespace

std::span<const ClassEntry> HostClasses() { return kClasses; }

}  // namespace tald::host
