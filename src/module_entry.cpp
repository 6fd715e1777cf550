// Varnholt's entry points.
#include <iterator>

#include "class_table.h"
#include "frame/module.h"
#include "varnholt/classes.h"

namespace {
tald::Module& TheModule() {
  static tald::Module module({tald::VarnholtClasses(), u"taldGeoDatabase", &tald::LIBID_Varnholt});
  return module;
}
}  // namespace

#include "frame/entry_points.inc"
