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

// Attribute rules and field groups.
TALD_JSON_KEY(id);
TALD_JSON_KEY(type);
TALD_JSON_KEY(evaluationOrder);
TALD_JSON_KEY(fieldName);
TALD_JSON_KEY(subtypeCode);
TALD_JSON_KEY(description);
TALD_JSON_KEY(errorNumber);
TALD_JSON_KEY(errorMessage);
TALD_JSON_KEY(userEditable);
TALD_JSON_KEY(isEnabled);
TALD_JSON_KEY(referencesExternalService);
TALD_JSON_KEY(excludeFromClientEvaluation);
TALD_JSON_KEY(scriptExpression);
TALD_JSON_KEY(triggeringEvents);
TALD_JSON_KEY(checkParameters);
TALD_JSON_KEY(category);
TALD_JSON_KEY(severity);
TALD_JSON_KEY(tags);
TALD_JSON_KEY(batch);
TALD_JSON_KEY(requiredGdbVersion);
TALD_JSON_KEY(creationTime);
TALD_JSON_KEY(triggeringFields);
TALD_JSON_KEY(fieldNames);
TALD_JSON_KEY(isEditingRestrictive);
// The serialisation option that says what a JSON document is for, and its value for a schema report.
TALD_JSON_KEY(serializationObjective);
TALD_JSON_KEY(schemaReport);

}  // namespace tald

#undef TALD_JSON_KEY
