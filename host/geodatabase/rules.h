// The rules of relationship classes, networks and topologies, and a network's weights and their associations:
// value objects that the data elements hold, stored through their member lists (see members.h for the forms).
// Every stream form is version 1 and holds the members below in their order; texts as texts, the rest as
// integers except the flags. XML elements carry the member names, JSON keys the same with a small first letter.
//
// RelationshipRule ("RelationshipRule"): OriginClassID, OriginSubtypeCode, DestinationClassID,
//   DestinationSubtypeCode, OriginMinimumCardinality, OriginMaximumCardinality, DestinationMinimumCardinality,
//   DestinationMaximumCardinality.
// ConnectivityRule ("ConnectivityRule"): Kind, FromClassID, FromSubtypeCode, ToClassID, ToSubtypeCode,
//   JunctionClassID, JunctionSubtypeCode, IsDefaultJunction (flag).
// NetworkWeight ("NetWeight"): Name, WeightID, WeightType, BitGateSize.
// WeightAssociation ("NetWeightAssociation"): TableName, FieldName, WeightID.
// TopologyRule ("TopologyRule"): Name, RuleType, OriginClassID, OriginSubtype, DestinationClassID,
//   DestinationSubtype, AllOriginSubtypes, AllDestinationSubtypes (flags).
#pragma once

#include "host/geodatabase/members.h"
#include "varnholt/geodatabase.h"
#include "varnholt/host_classes.h"

namespace tald::host::gdb {

// Holds the two ends of a relationship, each as a class identifier with a subtype code, and a
// minimum and a maximum cardinality for each end. The getters and setters work on one set of
// fields, whichever interface a client holds. Each setter takes its value alone: a minimum is not
// compared with its maximum, nor a subtype with its class, so they can be set in any order and
// agreement between them is up to the caller.
class RelationshipRule : public GdbRelationshipRule,
                         public GdbRelationshipRuleDefinition,
                         public Persisted<RelationshipRule> {
 public:
  static constexpr CLSID kClsid = CLSID_RelationshipRule;
  static constexpr const char16_t* kClassName = u"RelationshipRule";
  static constexpr const char16_t* kTypeName = u"RelationshipRule";
  // Stands for the layout that Members lays down. Adding, dropping or moving a member there
  // changes the stream, and data stored earlier under the same number would then be read into the
  // wrong fields.
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<GdbRelationshipRule, GdbRelationshipRuleDefinition, IClone, IPersistStream, IPersist,
                             IXMLSerialize, IJSONObjectSerialize>;

  HRESULT STDMETHODCALLTYPE get_OriginClassID(LONG* value) override { return HandOut(origin_class_id_, value); }
  HRESULT STDMETHODCALLTYPE put_OriginClassID(LONG value) override { return Change(value, origin_class_id_); }
  HRESULT STDMETHODCALLTYPE get_OriginSubtypeCode(LONG* value) override { return HandOut(origin_subtype_code_, value); }
  HRESULT STDMETHODCALLTYPE put_OriginSubtypeCode(LONG value) override { return Change(value, origin_subtype_code_); }
  HRESULT STDMETHODCALLTYPE get_DestinationClassID(LONG* value) override {
    return HandOut(destination_class_id_, value);
  }
  HRESULT STDMETHODCALLTYPE put_DestinationClassID(LONG value) override { return Change(value, destination_class_id_); }
  HRESULT STDMETHODCALLTYPE get_DestinationSubtypeCode(LONG* value) override {
    return HandOut(destination_subtype_code_, value);
  }
  HRESULT STDMETHODCALLTYPE put_DestinationSubtypeCode(LONG value) override {
    return Change(value, destination_subtype_code_);
  }
  HRESULT STDMETHODCALLTYPE get_OriginMinimumCardinality(LONG* value) override {
    return HandOut(origin_minimum_cardinality_, value);
  }
  HRESULT STDMETHODCALLTYPE put_OriginMinimumCardinality(LONG value) override {
    return Change(value, origin_minimum_cardinality_);
  }
  HRESULT STDMETHODCALLTYPE get_OriginMaximumCardinality(LONG* value) override {
    return HandOut(origin_maximum_cardinality_, value);
  }
  HRESULT STDMETHODCALLTYPE put_OriginMaximumCardinality(LONG value) override {
    return Change(value, origin_maximum_cardinality_);
  }
  HRESULT STDMETHODCALLTYPE get_DestinationMinimumCardinality(LONG* value) override {
    return HandOut(destination_minimum_cardinality_, value);
  }
  HRESULT STDMETHODCALLTYPE put_DestinationMinimumCardinality(LONG value) override {
    return Change(value, destination_minimum_cardinality_);
  }
  HRESULT STDMETHODCALLTYPE get_DestinationMaximumCardinality(LONG* value) override {
    return HandOut(destination_maximum_cardinality_, value);
  }
  HRESULT STDMETHODCALLTYPE put_DestinationMaximumCardinality(LONG value) override {
    return Change(value, destination_maximum_cardinality_);
  }

  // The order of these calls is the order in the stream, so it must stay as it is. A rule from
  // class 3, subtype 1, to class 5, subtype 2, with cardinalities 1 to 1 and 0 to 4, stores 3, 1,
  // 5, 2, 1, 1, 0, 4. In each pair of names the first is the XML element and the second the JSON
  // key.
  void Members(MemberVisitor& v) {
    v.Integer({u"OriginClassID"_bstr, u"originClassID"_bstr}, origin_class_id_);
    v.Integer({u"OriginSubtypeCode"_bstr, u"originSubtypeCode"_bstr}, origin_subtype_code_);
    v.Integer({u"DestinationClassID"_bstr, u"destinationClassID"_bstr}, destination_class_id_);
    v.Integer({u"DestinationSubtypeCode"_bstr, u"destinationSubtypeCode"_bstr}, destination_subtype_code_);
    v.Integer({u"OriginMinimumCardinality"_bstr, u"originMinimumCardinality"_bstr}, origin_minimum_cardinality_);
    v.Integer({u"OriginMaximumCardinality"_bstr, u"originMaximumCardinality"_bstr}, origin_maximum_cardinality_);
    v.Integer({u"DestinationMinimumCardinality"_bstr, u"destinationMinimumCardinality"_bstr},
              destination_minimum_cardinality_);
    v.Integer({u"DestinationMaximumCardinality"_bstr, u"destinationMaximumCardinality"_bstr},
              destination_maximum_cardinality_);
  }

 private:
  LONG origin_class_id_ = 0;
  LONG origin_subtype_code_ = 0;
  LONG destination_class_id_ = 0;
  LONG destination_subtype_code_ = 0;
  LONG origin_minimum_cardinality_ = 0;
  LONG origin_maximum_cardinality_ = 0;
  LONG destination_minimum_cardinality_ = 0;
  LONG destination_maximum_cardinality_ = 0;
};

// Holds a kind, a from end, a to end and a junction, the last three each as a class identifier
// with a subtype code, plus a flag for the default junction. The two halves of an end have
// separate setters, so between the two calls the rule joins the new class with the old subtype:
// moving an end from class 2, subtype 1, to class 7, subtype 3, can pass through class 7 with
// subtype 1.
class ConnectivityRule : public GdbConnectivityRule,
                         public GdbConnectivityRuleDefinition,
                         public Persisted<ConnectivityRule> {
 public:
  static constexpr CLSID kClsid = CLSID_ConnectivityRule;
  static constexpr const char16_t* kClassName = u"ConnectivityRule";
  static constexpr const char16_t* kTypeName = u"ConnectivityRule";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<GdbConnectivityRule, GdbConnectivityRuleDefinition, IClone, IPersistStream, IPersist,
                             IXMLSerialize, IJSONObjectSerialize>;

  HRESULT STDMETHODCALLTYPE get_Kind(LONG* value) override { return HandOut(kind_, value); }
  HRESULT STDMETHODCALLTYPE put_Kind(LONG value) override { return Change(value, kind_); }
  HRESULT STDMETHODCALLTYPE get_FromClassID(LONG* value) override { return HandOut(from_class_id_, value); }
  HRESULT STDMETHODCALLTYPE put_FromClassID(LONG value) override { return Change(value, from_class_id_); }
  HRESULT STDMETHODCALLTYPE get_FromSubtypeCode(LONG* value) override { return HandOut(from_subtype_code_, value); }
  HRESULT STDMETHODCALLTYPE put_FromSubtypeCode(LONG value) override { return Change(value, from_subtype_code_); }
  HRESULT STDMETHODCALLTYPE get_ToClassID(LONG* value) override { return HandOut(to_class_id_, value); }
  HRESULT STDMETHODCALLTYPE put_ToClassID(LONG value) override { return Change(value, to_class_id_); }
  HRESULT STDMETHODCALLTYPE get_ToSubtypeCode(LONG* value) override { return HandOut(to_subtype_code_, value); }
  HRESULT STDMETHODCALLTYPE put_ToSubtypeCode(LONG value) override { return Change(value, to_subtype_code_); }
  HRESULT STDMETHODCALLTYPE get_JunctionClassID(LONG* value) override { return HandOut(junction_class_id_, value); }
  HRESULT STDMETHODCALLTYPE put_JunctionClassID(LONG value) override { return Change(value, junction_class_id_); }
  HRESULT STDMETHODCALLTYPE get_JunctionSubtypeCode(LONG* value) override {
    return HandOut(junction_subtype_code_, value);
  }
  HRESULT STDMETHODCALLTYPE put_JunctionSubtypeCode(LONG value) override {
    return Change(value, junction_subtype_code_);
  }
  HRESULT STDMETHODCALLTYPE get_IsDefaultJunction(VARIANT_BOOL* value) override {
    return HandOut(is_default_junction_, value);
  }
  HRESULT STDMETHODCALLTYPE put_IsDefaultJunction(VARIANT_BOOL value) override {
    return Change(value, is_default_junction_);
  }

  // Kind goes first, then the from, to and junction pairs, then the flag; streams of version 1
  // depend on that order. A fresh rule gives 1, six zeros and a false flag.
  void Members(MemberVisitor& v) {
    v.Integer({u"Kind"_bstr, u"kind"_bstr}, kind_);
    v.Integer({u"FromClassID"_bstr, u"fromClassID"_bstr}, from_class_id_);
    v.Integer({u"FromSubtypeCode"_bstr, u"fromSubtypeCode"_bstr}, from_subtype_code_);
    v.Integer({u"ToClassID"_bstr, u"toClassID"_bstr}, to_class_id_);
    v.Integer({u"ToSubtypeCode"_bstr, u"toSubtypeCode"_bstr}, to_subtype_code_);
    v.Integer({u"JunctionClassID"_bstr, u"junctionClassID"_bstr}, junction_class_id_);
    v.Integer({u"JunctionSubtypeCode"_bstr, u"junctionSubtypeCode"_bstr}, junction_subtype_code_);
    v.Flag({u"IsDefaultJunction"_bstr, u"isDefaultJunction"_bstr}, is_default_junction_);
  }

 private:
  // The one number here that does not start at zero: a rule whose kind was never set reports and
  // stores 1.
  LONG kind_ = 1;
  LONG from_class_id_ = 0;
  LONG from_subtype_code_ = 0;
  LONG to_class_id_ = 0;
  LONG to_subtype_code_ = 0;
  LONG junction_class_id_ = 0;
  LONG junction_subtype_code_ = 0;
  VARIANT_BOOL is_default_junction_ = VARIANT_FALSE;
};

// Describes one weight of a network by a name, an identifier, a type and a bit gate size, each set
// on its own. Associations refer to a weight by its number and not by a pointer, so this object
// does not know which ones use it.
class NetworkWeight : public GdbNetworkWeight, public GdbNetworkWeightDefinition, public Persisted<NetworkWeight> {
 public:
  static constexpr CLSID kClsid = CLSID_NetworkWeight;
  static constexpr const char16_t* kClassName = u"NetworkWeight";
  // The stored type name is shorter than the class name. Written data is known by this one, so the
  // two must not be made alike.
  static constexpr const char16_t* kTypeName = u"NetWeight";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<GdbNetworkWeight, GdbNetworkWeightDefinition, IClone, IPersistStream, IPersist,
                             IXMLSerialize, IJSONObjectSerialize>;

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* value) override { return HandOut(name_, value); }
  // By the COM rules for strings the caller keeps the one it passes in, so the field needs a copy
  // of its own; the string that get_Name hands out is the caller's to free.
  HRESULT STDMETHODCALLTYPE put_Name(BSTR value) override { return Change(value, name_); }
  HRESULT STDMETHODCALLTYPE get_WeightID(LONG* value) override { return HandOut(weight_id_, value); }
  // Renumbering a weight does not reach its associations: if weight 2 becomes 3, a
  // WeightAssociation that holds 2 goes on holding 2 until its own put_WeightID is called.
  HRESULT STDMETHODCALLTYPE put_WeightID(LONG value) override { return Change(value, weight_id_); }
  HRESULT STDMETHODCALLTYPE get_WeightType(LONG* value) override { return HandOut(weight_type_, value); }
  HRESULT STDMETHODCALLTYPE put_WeightType(LONG value) override { return Change(value, weight_type_); }
  HRESULT STDMETHODCALLTYPE get_BitGateSize(LONG* value) override { return HandOut(bit_gate_size_, value); }
  HRESULT STDMETHODCALLTYPE put_BitGateSize(LONG value) override { return Change(value, bit_gate_size_); }

  // The name comes first, ahead of the three integers. A text has no fixed length, so in the
  // stream the integers can be found only by reading the name before them.
  void Members(MemberVisitor& v) {
    v.Text({u"Name"_bstr, u"name"_bstr}, name_);
    v.Integer({u"WeightID"_bstr, u"weightID"_bstr}, weight_id_);
    v.Integer({u"WeightType"_bstr, u"weightType"_bstr}, weight_type_);
    v.Integer({u"BitGateSize"_bstr, u"bitGateSize"_bstr}, bit_gate_size_);
  }

 private:
  BString name_;
  LONG weight_id_ = 0;
  LONG weight_type_ = 0;
  LONG bit_gate_size_ = 0;
};

// Ties a field of a table to a network weight, with the table and field given by name and the
// weight by its identifier. The setters do not check that the table, the field or the weight
// exists, so an association can be filled in before the weight it points to.
class WeightAssociation : public GdbWeightAssociation,
                          public GdbWeightAssociationNames,
                          public GdbWeightAssociationDefinition,
                          public Persisted<WeightAssociation> {
 public:
  static constexpr CLSID kClsid = CLSID_WeightAssociation;
  static constexpr const char16_t* kClassName = u"WeightAssociation";
  static constexpr const char16_t* kTypeName = u"NetWeightAssociation";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<GdbWeightAssociation, GdbWeightAssociationNames, GdbWeightAssociationDefinition, IClone,
                             IPersistStream, IPersist, IXMLSerialize, IJSONObjectSerialize>;
  // Fills a place in an interface's method table, so that callers find the other methods at the
  // right offsets; calling it gives E_NOTIMPL.
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_TableName(BSTR* value) override { return HandOut(table_name_, value); }
  HRESULT STDMETHODCALLTYPE put_TableName(BSTR value) override { return Change(value, table_name_); }
  HRESULT STDMETHODCALLTYPE get_FieldName(BSTR* value) override { return HandOut(field_name_, value); }
  HRESULT STDMETHODCALLTYPE put_FieldName(BSTR value) override { return Change(value, field_name_); }
  HRESULT STDMETHODCALLTYPE get_WeightID(LONG* value) override { return HandOut(weight_id_, value); }
  HRESULT STDMETHODCALLTYPE put_WeightID(LONG value) override { return Change(value, weight_id_); }

  // Two texts come before the identifier: an association of field Diameter in table Mains with
  // weight 2 stores Mains, Diameter, 2. Both texts have the same form, so exchanging their lines
  // would still compile and would mix up table and field in stored data.
  void Members(MemberVisitor& v) {
    v.Text({u"TableName"_bstr, u"tableName"_bstr}, table_name_);
    v.Text({u"FieldName"_bstr, u"fieldName"_bstr}, field_name_);
    v.Integer({u"WeightID"_bstr, u"weightID"_bstr}, weight_id_);
  }

 private:
  BString table_name_;
  BString field_name_;
  LONG weight_id_ = 0;
};

// Holds a name, a rule type and two ends. Each end has a class, a subtype and a flag for all
// subtypes, and the three are set and stored separately. An end's subtype stays in place while its
// flag is true, so clearing the flag brings the earlier code back into use.
class TopologyRule : public GdbTopologyRule, public GdbTopologyRuleDefinition, public Persisted<TopologyRule> {
 public:
  static constexpr CLSID kClsid = CLSID_TopologyRule;
  static constexpr const char16_t* kClassName = u"TopologyRule";
  static constexpr const char16_t* kTypeName = u"TopologyRule";
  static constexpr uint16_t kVersion = 1;
  using Interfaces = Answers<GdbTopologyRule, GdbTopologyRuleDefinition, IClone, IPersistStream, IPersist,
                             IXMLSerialize, IJSONObjectSerialize>;

  HRESULT STDMETHODCALLTYPE get_Name(BSTR* value) override { return HandOut(name_, value); }
  HRESULT STDMETHODCALLTYPE put_Name(BSTR value) override { return Change(value, name_); }
  HRESULT STDMETHODCALLTYPE get_RuleType(LONG* value) override { return HandOut(rule_type_, value); }
  HRESULT STDMETHODCALLTYPE put_RuleType(LONG value) override { return Change(value, rule_type_); }
  HRESULT STDMETHODCALLTYPE get_OriginClassID(LONG* value) override { return HandOut(origin_class_id_, value); }
  HRESULT STDMETHODCALLTYPE put_OriginClassID(LONG value) override { return Change(value, origin_class_id_); }
  HRESULT STDMETHODCALLTYPE get_OriginSubtype(LONG* value) override { return HandOut(origin_subtype_, value); }
  // Does not touch the matching flag: on a new rule, setting subtype 4 leaves AllOriginSubtypes
  // true. A caller that means one subtype must also pass VARIANT_FALSE to put_AllOriginSubtypes.
  HRESULT STDMETHODCALLTYPE put_OriginSubtype(LONG value) override { return Change(value, origin_subtype_); }
  HRESULT STDMETHODCALLTYPE get_DestinationClassID(LONG* value) override {
    return HandOut(destination_class_id_, value);
  }
  HRESULT STDMETHODCALLTYPE put_DestinationClassID(LONG value) override { return Change(value, destination_class_id_); }
  HRESULT STDMETHODCALLTYPE get_DestinationSubtype(LONG* value) override {
    return HandOut(destination_subtype_, value);
  }
  HRESULT STDMETHODCALLTYPE put_DestinationSubtype(LONG value) override { return Change(value, destination_subtype_); }
  HRESULT STDMETHODCALLTYPE get_AllOriginSubtypes(VARIANT_BOOL* value) override {
    return HandOut(all_origin_subtypes_, value);
  }
  HRESULT STDMETHODCALLTYPE put_AllOriginSubtypes(VARIANT_BOOL value) override {
    return Change(value, all_origin_subtypes_);
  }
  HRESULT STDMETHODCALLTYPE get_AllDestinationSubtypes(VARIANT_BOOL* value) override {
    return HandOut(all_destination_subtypes_, value);
  }
  HRESULT STDMETHODCALLTYPE put_AllDestinationSubtypes(VARIANT_BOOL value) override {
    return Change(value, all_destination_subtypes_);
  }

  // A new rule of type 1 from class 3 to class 5 gives an empty name, then 1, 3, 0, 5, 0, then two
  // true flags. The subtypes are listed even when the flags are true, so the layout does not
  // depend on the values.
  void Members(MemberVisitor& v) {
    v.Text({u"Name"_bstr, u"name"_bstr}, name_);
    v.Integer({u"RuleType"_bstr, u"ruleType"_bstr}, rule_type_);
    v.Integer({u"OriginClassID"_bstr, u"originClassID"_bstr}, origin_class_id_);
    v.Integer({u"OriginSubtype"_bstr, u"originSubtype"_bstr}, origin_subtype_);
    v.Integer({u"DestinationClassID"_bstr, u"destinationClassID"_bstr}, destination_class_id_);
    v.Integer({u"DestinationSubtype"_bstr, u"destinationSubtype"_bstr}, destination_subtype_);
    v.Flag({u"AllOriginSubtypes"_bstr, u"allOriginSubtypes"_bstr}, all_origin_subtypes_);
    v.Flag({u"AllDestinationSubtypes"_bstr, u"allDestinationSubtypes"_bstr}, all_destination_subtypes_);
  }

 private:
  BString name_;
  LONG rule_type_ = 0;
  LONG origin_class_id_ = 0;
  LONG origin_subtype_ = 0;
  LONG destination_class_id_ = 0;
  LONG destination_subtype_ = 0;
  // These start true, unlike the flag of ConnectivityRule, so a new rule takes in all subtypes at
  // both ends while its subtype codes read 0. A default of false would turn that 0 into a choice
  // of subtype.
  VARIANT_BOOL all_origin_subtypes_ = VARIANT_TRUE;
  VARIANT_BOOL all_destination_subtypes_ = VARIANT_TRUE;
};

}  // namespace tald::host::gdb
