#include "class_table.h"

#include "elements/element_helper.h"
#include "support/gdb_utilities.h"
#include "values/replication/preplanned_map_area_infos.h"
#include "values/schema/sequence.h"

namespace tald {

namespace {
constexpr ClassEntry kClasses[] = {
    Plain<DataElementHelper>(u"DataElementHelper"),
    Singleton<DEGdbUtilities>(u"DEGdbUtilities"),
    Plain<GPPreplannedMapAreaInfo>(u"GPPreplannedMapAreaInfo"),
    Plain<GPPreplannedMapAreaUpdateInfo>(u"GPPreplannedMapAreaUpdateInfo"),
    Plain<GPSequence>(u"GPSequence"),
};
}  // namespace

std::span<const ClassEntry> VarnholtClasses() { return kClasses; }

}  // namespace tald
