// The controller memberships of a feature class: in a geometric network or in a topology. Both answer the
// marker IGPControllerMembership, so that a feature class keeps them in one list.
#pragma once

#include <type_traits>

#include "frame/accessors.h"
#include "frame/object.h"
#include "storekit/json_keys.h"
#include "support/enum_texts.h"
#include "support/json_members.h"
#include "support/qualified_names.h"
#include "support/persist_stream.h"
#include "support/property_clone.h"
#include "support/xml_elements.h"
#include "varnholt/classes.h"
#include "varnholt/error_codes.h"
#include "varnholt/gp.h"
#include "varnholt/schema.h"

namespace tald {

// What the two share: a clone is filled through its puts and so starts marked changed, while Assign copies
// without touching the mark. The JSON readers need the name member; the writers give the name unqualified.
template <class T, class I>
class ControllerMembership : public IGPControllerMembership,
                             public I,
                             public XmlSerializable<T>,
                             public PropertyClone<T, I>,
                             public PersistStream<T>,
                             public IJSONObjectSerialize {
 public:
  using Interfaces =
      Answers<IGPControllerMembership, I, IXMLSerialize, IClone, IPersist, IPersistStream, IJSONObjectSerialize>;
  static constexpr uint16_t kStreamVersion = 1;
  static constexpr CloneAnswers kCloneAnswers{.not_created = E_UNEXPECTED,
                                              .not_equal = S_OK,
                                              .null_other_is_equal_error = true,
                                              .not_identical = S_OK,
                                              .null_other_is_identical_error = true};

  HRESULT STDMETHODCALLTYPE Clone(IClone** clone) override {
    RETURN_IF_NULL(clone, E_POINTER);
    *clone = nullptr;
    ComPtr<I> copy;
    if (FAILED(KvCreateInstance(T::kClsid, copy)) || !copy) return E_UNEXPECTED;
    RETURN_IF_FAILED(this->CopyProperties(static_cast<I*>(this), copy.get()));
    return copy.QueryTo(clone);
  }
  HRESULT STDMETHODCALLTYPE Assign(IClone* source) override {
    const bool dirty = this->dirty_;
    const HRESULT hr = PropertyClone<T, I>::Assign(source);
    this->dirty_ = dirty;
    return hr;
  }

  HRESULT STDMETHODCALLTYPE SerializeJSONObject(IPropertySet*, IJSONObjectEx* json) override {
    RETURN_IF_NULL(json, E_POINTER);
    return Barrier([&] {
      const BString& name = Self().name_;
      const BString unqualified(UnqualifiedPart(name.view()).value_or(name.view()));
      return Self().Members(JsonWriter(json).Member(T::kJsonName, unqualified));
    });
  }
  HRESULT STDMETHODCALLTYPE DeserializeJSONObject(IPropertySet*, IJSONObjectEx* json) override {
    RETURN_IF_NULL(json, E_POINTER);
    return Barrier([&] {
      BString name;
      VARIANT_BOOL found = VARIANT_FALSE;
      RETURN_IF_FAILED(json->ReadString(T::kJsonName, &name, &found));
      if (!found) return kJsonMemberMissing;
      Self().name_ = std::move(name);
      return Self().Members(JsonReader(json, JsonReader::OnFailure::kStop));
    });
  }

 private:
  T& Self() { return static_cast<T&>(*this); }
};

class GPGeometricNetworkMembership
    : public ControllerMembership<GPGeometricNetworkMembership, IGPGeometricNetworkMembership> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPGeometricNetworkMembership;
  static constexpr const char16_t* kClassName = u"GPGeometricNetworkMembership";
  static inline const BSTR kXmlType = u"GeometricNetworkMembership"_bstr;
  static inline const BSTR kJsonName = c_geometricNetworkName;

  // The network name compares without regard to case, the field names exactly. The clone is filled in this order.
  static constexpr std::tuple kProperties{
      Property{&IGPGeometricNetworkMembership::get_GeometricNetworkName,
               &IGPGeometricNetworkMembership::put_GeometricNetworkName, Compare::kNoCase},
      Property{&IGPGeometricNetworkMembership::get_EnabledFieldName,
               &IGPGeometricNetworkMembership::put_EnabledFieldName},
      Property{&IGPGeometricNetworkMembership::get_AncillaryRoleFieldName,
               &IGPGeometricNetworkMembership::put_AncillaryRoleFieldName},
      Property{&IGPGeometricNetworkMembership::get_NetworkClassAncillaryRole,
               &IGPGeometricNetworkMembership::put_NetworkClassAncillaryRole},
  };

  HRESULT STDMETHODCALLTYPE get_GeometricNetworkName(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_GeometricNetworkName(BSTR name) override { return Store(name, name_, dirty_); }
  // The role is stored as given; one without a text is written as the text of 0.
  HRESULT STDMETHODCALLTYPE get_NetworkClassAncillaryRole(taldNCAR* role) override { return HandOut(role_, role); }
  HRESULT STDMETHODCALLTYPE put_NetworkClassAncillaryRole(taldNCAR role) override { return Store(role, role_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_EnabledFieldName(BSTR* name) override { return HandOut(enabled_field_, name); }
  HRESULT STDMETHODCALLTYPE put_EnabledFieldName(BSTR name) override { return Store(name, enabled_field_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_AncillaryRoleFieldName(BSTR* name) override { return HandOut(role_field_, name); }
  HRESULT STDMETHODCALLTYPE put_AncillaryRoleFieldName(BSTR name) override { return Store(name, role_field_, dirty_); }

  HRESULT Fields(auto&& stream) {
    return stream.Field(name_).Field(enabled_field_).Field(role_field_).Field(role_).Result();
  }

  HRESULT Elements(XmlWriter&& xml) {
    return xml.Optional(u"GeometricNetworkName"_bstr, name_)
        .Optional(u"EnabledFieldName"_bstr, enabled_field_)
        .Optional(u"AncillaryRoleFieldName"_bstr, role_field_)
        .Optional(u"NetworkClassAncillaryRole"_bstr, Role())
        .Result();
  }
  // The role is read before its field name, so that a role that can't be read leaves that name as it was. The
  // role keeps its value when its element is absent or empty.
  HRESULT Elements(XmlReader&& xml) {
    return xml.Required(u"GeometricNetworkName"_bstr, EmptyWhenAbsent{name_})
        .Required(u"EnabledFieldName"_bstr, EmptyWhenAbsent{enabled_field_})
        .Optional(u"NetworkClassAncillaryRole"_bstr, Role())
        .Optional(u"AncillaryRoleFieldName"_bstr, EmptyWhenAbsent{role_field_})
        .Result();
  }

  // After the name member, which the base takes care of.
  HRESULT Members(auto&& json) {
    return json.Member(c_enabledFieldName, KeptWhenAbsent{enabled_field_})
        .Member(c_ancillaryRoleFieldName, KeptWhenAbsent{role_field_})
        .Member(c_networkClassAncillaryRole, JsonEnum{role_, enum_texts::kAncillaryRole, true})
        .Result();
  }

 private:
  friend ControllerMembership;
  XmlEnum<taldNCAR> Role() { return {role_, enum_texts::kAncillaryRole, true, true}; }

  BString name_;
  taldNCAR role_ = taldNCARNone;
  BString enabled_field_;
  BString role_field_;
};

class GPTopologyMembership : public ControllerMembership<GPTopologyMembership, IGPTopologyMembership> {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPTopologyMembership;
  static constexpr const char16_t* kClassName = u"GPTopologyMembership";
  static inline const BSTR kXmlType = u"TopologyMembership"_bstr;
  static inline const BSTR kJsonName = c_topologyName;

  // The name compares without regard to case, the weight as a double (a NaN is never equal).
  static constexpr std::tuple kProperties{
      Property{&IGPTopologyMembership::get_TopologyName, &IGPTopologyMembership::put_TopologyName, Compare::kNoCase},
      Property{&IGPTopologyMembership::get_Weight, &IGPTopologyMembership::put_Weight},
      Property{&IGPTopologyMembership::get_XYRank, &IGPTopologyMembership::put_XYRank},
      Property{&IGPTopologyMembership::get_ZRank, &IGPTopologyMembership::put_ZRank},
      Property{&IGPTopologyMembership::get_EventNotificationOnValidate,
               &IGPTopologyMembership::put_EventNotificationOnValidate},
  };

  HRESULT STDMETHODCALLTYPE get_TopologyName(BSTR* name) override { return HandOut(name_, name); }
  HRESULT STDMETHODCALLTYPE put_TopologyName(BSTR name) override { return Store(name, name_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Weight(double* weight) override { return HandOut(weight_, weight); }
  HRESULT STDMETHODCALLTYPE put_Weight(double weight) override { return Store(weight, weight_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_XYRank(LONG* rank) override { return HandOut(xy_rank_, rank); }
  HRESULT STDMETHODCALLTYPE put_XYRank(LONG rank) override { return Store(rank, xy_rank_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_ZRank(LONG* rank) override { return HandOut(z_rank_, rank); }
  HRESULT STDMETHODCALLTYPE put_ZRank(LONG rank) override { return Store(rank, z_rank_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_EventNotificationOnValidate(VARIANT_BOOL* notify) override {
    return HandOut(notify_, notify);
  }
  HRESULT STDMETHODCALLTYPE put_EventNotificationOnValidate(VARIANT_BOOL notify) override {
    return Store(notify, notify_, dirty_);
  }

  // A name that can't be read is a stream that can't be read at all.
  HRESULT Fields(auto&& stream) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(stream)>, StreamReader>) {
      if (FAILED(stream.Field(name_).Result())) return E_FAIL;
    } else {
      stream.Field(name_);
    }
    return stream.Field(weight_).Field(xy_rank_).Field(z_rank_).Field(notify_).Result();
  }

  HRESULT Elements(auto&& xml) {
    return xml.Required(u"TopologyName"_bstr, EmptyWhenAbsent{name_})
        .Required(u"Weight"_bstr, weight_)
        .Required(u"XYRank"_bstr, xy_rank_)
        .Required(u"ZRank"_bstr, z_rank_)
        .Required(u"EventNotificationOnValidate"_bstr, notify_)
        .Result();
  }

  HRESULT Members(auto&& json) {
    return json.Member(c_weight, weight_)
        .Member(c_xyRank, xy_rank_)
        .Member(c_zRank, z_rank_)
        .Member(c_eventNotificationOnValidate, notify_)
        .Result();
  }

 private:
  friend ControllerMembership;
  BString name_;
  double weight_ = 0;
  LONG xy_rank_ = -1;
  LONG z_rank_ = -1;
  VARIANT_BOOL notify_ = VARIANT_FALSE;
};

}  // namespace tald
