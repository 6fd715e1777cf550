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

// The base part of the data elements.
TALD_JSON_KEY(type);
TALD_JSON_KEY(catalogPath);
TALD_JSON_KEY(children);
TALD_JSON_KEY(childrenExpanded);
TALD_JSON_KEY(metadataRetrieved);
TALD_JSON_KEY(fullPropsRetrieved);
TALD_JSON_KEY(fullName);
TALD_JSON_KEY(fullParentName);
TALD_JSON_KEY(metadata);
TALD_JSON_KEY(versioned);
TALD_JSON_KEY(dsid);
TALD_JSON_KEY(canVersion);
TALD_JSON_KEY(configurationKeyword);
TALD_JSON_KEY(changeTracked);
TALD_JSON_KEY(versioningModel);
TALD_JSON_KEY(replicaTracked);
TALD_JSON_KEY(requiredGeodatabaseVersion);
TALD_JSON_KEY(extent);
TALD_JSON_KEY(spatialReference);
TALD_JSON_KEY(hasOID);
TALD_JSON_KEY(oidFieldName);
TALD_JSON_KEY(indexes);
TALD_JSON_KEY(fields);
TALD_JSON_KEY(clsid);
TALD_JSON_KEY(extclsid);
TALD_JSON_KEY(extensionProperties);
TALD_JSON_KEY(subtypeFieldName);
TALD_JSON_KEY(defaultSubtypeCode);
TALD_JSON_KEY(subtypes);
TALD_JSON_KEY(aliasName);
TALD_JSON_KEY(modelName);
TALD_JSON_KEY(relationshipClassNames);
TALD_JSON_KEY(controllerMemberships);
TALD_JSON_KEY(hasGlobalID);
TALD_JSON_KEY(globalIDFieldName);
TALD_JSON_KEY(rasterFieldName);
TALD_JSON_KEY(versionedViewName);
TALD_JSON_KEY(attributeRules);
TALD_JSON_KEY(catalogID);
TALD_JSON_KEY(fieldGroups);
TALD_JSON_KEY(isEnhancedAttachmentsTable);
TALD_JSON_KEY(hasOID64);
TALD_JSON_KEY(activationExtensionIDs);
TALD_JSON_KEY(fieldInfos);
TALD_JSON_KEY(editorTrackingEnabled);
TALD_JSON_KEY(creatorFieldName);
TALD_JSON_KEY(createdAtFieldName);
TALD_JSON_KEY(editorFieldName);
TALD_JSON_KEY(editedAtFieldName);
TALD_JSON_KEY(isTimeInUTC);
TALD_JSON_KEY(fieldFilteringEnabled);
TALD_JSON_KEY(filteredFieldNames);
TALD_JSON_KEY(contingentValues);
TALD_JSON_KEY(indexesLoaded);
TALD_JSON_KEY(shapeType);
TALD_JSON_KEY(featureType);
TALD_JSON_KEY(shapeFieldName);
TALD_JSON_KEY(hasSpatialIndex);
TALD_JSON_KEY(hasZ);
TALD_JSON_KEY(hasM);
TALD_JSON_KEY(areaFieldName);
TALD_JSON_KEY(lengthFieldName);
TALD_JSON_KEY(isCOGOEnabled);
TALD_JSON_KEY(splitModel);
TALD_JSON_KEY(serverObjectType);
TALD_JSON_KEY(url);
TALD_JSON_KEY(workspaceType);
TALD_JSON_KEY(workspaceFactoryProgId);
TALD_JSON_KEY(connectionString);
TALD_JSON_KEY(majorVersion);
TALD_JSON_KEY(minorVersion);
TALD_JSON_KEY(bugfixVersion);
TALD_JSON_KEY(realm);
TALD_JSON_KEY(user);
TALD_JSON_KEY(maxAttributeRuleId);
TALD_JSON_KEY(domains);

}  // namespace tald

#undef TALD_JSON_KEY
