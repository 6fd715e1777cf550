// The catalog-path moniker: "/", an optional "V=" version component, an optional "FD=" or "RD=" parent
// component, then the kind prefix and the dataset name, as in /V=main/FD=transport/FC=roads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "com.h"
#include "varnholt/enums.h"

struct IPropertySet;

namespace tald::mapping {

// Appends "V=<version>/" when the connection holds a "Version", or else a "Branch", property. A value that is
// not text is converted to text, or left out when it cannot be.
void AppendVersionComponent(IPropertySet* connection, std::u16string& path);

// Both builders append to `path`, which the caller starts empty, and answer S_FALSE for kinds without a moniker
// (the path then stays "/" plus the version component).
HRESULT BuildMonikerFromName(IUnknown* name, std::u16string& path);
HRESULT BuildMonikerFromDataset(IUnknown* dataset, std::u16string& path);

// The value after the first occurrence of `key` anywhere in the path, up to the next "/" or the end.
std::optional<std::u16string> MonikerComponent(std::u16string_view path, std::u16string_view key);

// The feature dataset a catalog path places an element in: its "FD=" component, else the last component of the
// path's parent when that is a plain name. A moniker component (one holding "=") is never taken for a feature
// dataset, so /V=main/FC=roads lies in none.
std::u16string FeatureDatasetOfPath(std::u16string_view path);

}  // namespace tald::mapping
