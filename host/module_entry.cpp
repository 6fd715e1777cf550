// VarnholtHost's entry points.
#include <iterator>

#include "frame/module.h"
#include "host/class_table.h"

namespace {
tald::Module& TheModule() {
  static tald::Module module({tald::host::HostClasses(), u"taldHost", nullptr});
  return module;
}
}  // namespace

#include "frame/entry_points.inc"
