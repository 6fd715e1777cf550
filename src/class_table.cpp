#include "class_table.h"

#include "elements/browse_options.h"
#include "elements/element_helper.h"
#include "support/gdb_utilities.h"
#include "support/names.h"
#include "support/qualifier.h"
#include "values/replication/preplanned_map_area_infos.h"
#include "values/schema/attribute_rule.h"
#include "values/schema/editing_template.h"
#include "values/schema/field_group.h"
#include "values/schema/relationship_class_key.h"
#include "values/schema/result_portion_info.h"
#include "values/schema/sequence.h"
#include "values/schema/version_info.h"
#include "values/schema/workspace_definition.h"

namespace tald {

namespace {
constexpr ClassEntry kClasses[] = {
    Plain<GPAttributeRule>(u"GPAttributeRule"),
    Plain<GPRelationshipClassKey>(u"GPRelationshipClassKey"),
    Plain<Names>(u"Names"),
    Plain<EditingTemplate>(u"EditingTemplate"),
    Plain<DataElementHelper>(u"DataElementHelper"),
    Plain<DEBrowseOptions>(u"DEBrowseOptions"),
    Singleton<DEGdbUtilities>(u"DEGdbUtilities"),
    Plain<WorkspaceDefinition>(u"WorkspaceDefinition"),
    Plain<DEQualifier>(u"DEQualifier"),
    Plain<GPVersionInfo>(u"GPVersionInfo"),
    Plain<ResultPortionInfo>(u"ResultPortionInfo"),
    Plain<GPPreplannedMapAreaInfo>(u"GPPreplannedMapAreaInfo"),
    Plain<GPPreplannedMapAreaUpdateInfo>(u"GPPreplannedMapAreaUpdateInfo"),
    Plain<GPFieldGroup>(u"GPFieldGroup"),
    Plain<GPSequence>(u"GPSequence"),
};
}  // namespace

std::span<const ClassEntry> VarnholtClasses() { return kClasses; }

}  // namespace tald
