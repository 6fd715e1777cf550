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
TALD_JSON_KEY(fieldName);
TALD_JSON_KEY(defaultValue);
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
// Attribute rules and field groups.
TALD_JSON_KEY(id);
TALD_JSON_KEY(evaluationOrder);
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
// Its values for the documents of the map and feature services.
TALD_JSON_KEY(RestAPI);
TALD_JSON_KEY(fsRestAPI);
// Topologies.
TALD_JSON_KEY(properties);
TALD_JSON_KEY(clusterTolerance);
TALD_JSON_KEY(zClusterTolerance);
TALD_JSON_KEY(maxGeneratedErrorCount);
TALD_JSON_KEY(layers);
TALD_JSON_KEY(layerId);
TALD_JSON_KEY(topologyRules);
TALD_JSON_KEY(creatorFieldNameForTopology);
TALD_JSON_KEY(lastEditorFieldName);
// Relationship classes.
TALD_JSON_KEY(cardinality);
TALD_JSON_KEY(notification);
TALD_JSON_KEY(isAttributed);
TALD_JSON_KEY(isComposite);
TALD_JSON_KEY(originClassNames);
TALD_JSON_KEY(destinationClassNames);
TALD_JSON_KEY(keyType);
TALD_JSON_KEY(classKey);
TALD_JSON_KEY(forwardPathLabel);
TALD_JSON_KEY(backwardPathLabel);
TALD_JSON_KEY(isReflexive);
TALD_JSON_KEY(originClassKeys);
TALD_JSON_KEY(destinationClassKeys);
TALD_JSON_KEY(relationshipRules);
TALD_JSON_KEY(isAttachmentRelationship);

}  // namespace tald

#undef TALD_JSON_KEY
