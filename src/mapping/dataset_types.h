// Which data element class belongs to a dataset-type code, and where the full properties of a code come from.
#pragma once

#include <string_view>

#include "com.h"
#include "varnholt/enums.h"

struct IDataElement;

namespace tald::mapping {

// A new empty element for the code: S_FALSE and null for taldDTAny, E_FAIL for a code without a class.
HRESULT CreateElementForType(taldDatasetType type, IDataElement** element);

// The provider class (its identifier as text) that fills the full properties of a code; null when none does.
const char16_t* FullPropertiesProvider(taldDatasetType type);

// taldDTText for a table whose name ends in .txt, .tab, .csv or .asc (any case), else taldDTTable.
taldDatasetType DatasetTypeForTableFile(std::u16string_view name);

// Codes whose datasets build their own element.
bool BuildsOwnElement(taldDatasetType type);

}  // namespace tald::mapping
