// The keys of the module's JSON objects. A key's text is its constant's name without "c_".
#pragma once

#include "kvcore/bstring.h"

#define TALD_JSON_KEY(key) inline const BSTR c_##key = u"" #key##_bstr

namespace tald {

TALD_JSON_KEY(name);
TALD_JSON_KEY(names);
TALD_JSON_KEY(currentValueSequence);
TALD_JSON_KEY(incrementValueSequence);
TALD_JSON_KEY(datasetType);
TALD_JSON_KEY(objectKeyName);
TALD_JSON_KEY(classKeyName);
TALD_JSON_KEY(keyRole);

// Domains, subtypes, field infos and controller memberships.
TALD_JSON_KEY(domainName);
TALD_JSON_KEY(fieldType);
TALD_JSON_KEY(mergePolicy);
TALD_JSON_KEY(splitPolicy);
TALD_JSON_KEY(description);
TALD_JSON_KEY(owner);
TALD_JSON_KEY(maxValue);
TALD_JSON_KEY(minValue);
TALD_JSON_KEY(codedValues);
TALD_JSON_KEY(subtypeName);
TALD_JSON_KEY(subtypeCode);
TALD_JSON_KEY(fieldInfos);
TALD_JSON_KEY(fieldName);
TALD_JSON_KEY(defaultValue);
TALD_JSON_KEY(aliasName);
TALD_JSON_KEY(modelName);
TALD_JSON_KEY(defaultValueNumeric);
TALD_JSON_KEY(defaultValueString);
TALD_JSON_KEY(defaultValueXML);
TALD_JSON_KEY(defaultValueTimestampOffset);
TALD_JSON_KEY(defaultValueInteger);
TALD_JSON_KEY(isNullable);
TALD_JSON_KEY(domainFixed);
TALD_JSON_KEY(isRequired);
TALD_JSON_KEY(isEditable);
TALD_JSON_KEY(isHighPrecision);
TALD_JSON_KEY(geometricNetworkName);
TALD_JSON_KEY(enabledFieldName);
TALD_JSON_KEY(ancillaryRoleFieldName);
TALD_JSON_KEY(networkClassAncillaryRole);
TALD_JSON_KEY(topologyName);
TALD_JSON_KEY(weight);
TALD_JSON_KEY(xyRank);
TALD_JSON_KEY(zRank);
TALD_JSON_KEY(eventNotificationOnValidate);

}  // namespace tald

#undef TALD_JSON_KEY
