// The module's own failure codes (FACILITY_ITF), and the geodatabase codes it tests for. Callers compare against
// the values, so they are part of the contract.
#pragma once

#include "com.h"

namespace tald {

constexpr HRESULT ItfError(uint32_t code) { return static_cast<HRESULT>(0x80040000u | code); }

// An identifier that can be set once was set already.
inline constexpr HRESULT kIdAlreadySet = ItfError(0x0203);
// A qualified name with no part or more than four.
inline constexpr HRESULT kBadQualifiedName = ItfError(0x022C);
// An editing template names a subtype but no dataset class.
inline constexpr HRESULT kTemplateWithoutClass = ItfError(0x0351);
// An editing template names a subtype its class does not have.
inline constexpr HRESULT kTemplateSubtypeNotFound = ItfError(0x040E);
// An object identifier of a selection does not fit in 32 bits.
inline constexpr HRESULT kObjectIdTooLarge = ItfError(0x0959);
// A required XML element is missing or cannot be read.
inline constexpr HRESULT kXmlElementMissing = ItfError(0x2102);
// A catalog item has no data element.
inline constexpr HRESULT kCatalogItemWithoutElement = ItfError(0x2603);
// A coded-value domain already has that code.
inline constexpr HRESULT kCodeAlreadyInDomain = ItfError(0x3009);
// A code's value does not suit the domain's field type.
inline constexpr HRESULT kCodeTypeMismatch = ItfError(0x3012);
// A code's value is not of the type the domain's codes have.
inline constexpr HRESULT kCodeTypeDiffers = ItfError(0x3013);
// A field type does not suit the domain's codes.
inline constexpr HRESULT kFieldTypeMismatch = ItfError(0x3014);
// A domain's enumeration text does not convert.
inline constexpr HRESULT kDomainTextUnknown = ItfError(0x3066);
// A required JSON member is missing or of the wrong kind.
inline constexpr HRESULT kJsonMemberMissing = ItfError(0x326B);
// An attribute rule's enumeration text does not convert.
inline constexpr HRESULT kAttributeRuleTextUnknown = ItfError(0x3701);
// An editing template fails validation: its type, name, description, tags, visibility or status.
inline constexpr HRESULT kTemplateBadType = ItfError(0x4201);
inline constexpr HRESULT kTemplateNameTooLong = ItfError(0x4202);
inline constexpr HRESULT kTemplateDescriptionTooLong = ItfError(0x4203);
inline constexpr HRESULT kTemplateTagsTooLong = ItfError(0x4204);
inline constexpr HRESULT kTemplateBadVisible = ItfError(0x4205);
inline constexpr HRESULT kTemplateBadStatus = ItfError(0x4206);

// Codes of the geodatabase that the mapper tests: a dataset the caller may not see, and a relationship class whose
// element cannot be made. Both skip the dataset when expanding children.
inline constexpr HRESULT kGdbNoPermission = ItfError(0x151C);
inline constexpr HRESULT kGdbRelationshipClassUnavailable = ItfError(0x285D);

}  // namespace tald
