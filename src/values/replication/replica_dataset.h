// GPReplicaDataset: one dataset of a replica: which dataset, which of its rows travel, how a relationship class
// is followed, the name it takes in the target, and the attachment flags. The properties added after the first
// release and the attachment flags do not mark it changed; neither do the values it only carries while a
// replica is made.
#pragma once

#include "frame/accessors.h"
#include "frame/barrier.h"
#include "frame/object.h"
#include "kvcore/xml_namespace.h"
#include "storekit/replication_texts.h"
#include "support/version_support.h"
#include "support/xml_elements.h"
#include "values/replication/layer_info.h"
#include "values/replication/value_root.h"
#include "varnholt/classes.h"
#include "varnholt/collections.h"
#include "varnholt/replication.h"

namespace tald {

class GPReplicaDataset : public ValueRoot<GPReplicaDataset>,
                         public IGPReplicaDataset2,
                         public DocumentVersionSupport<taldMorvelVersion92>,
                         public XmlVersionSupport<c_xml_ns_tald_92>,
                         public FSLayerInfo,
                         public IGPReplicaDatasetImpl {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPReplicaDataset;
  static constexpr const char16_t* kClassName = u"GPReplicaDataset";
  using Interfaces =
      Answers<IGPValue, IGPReplicaDataset, IGPReplicaDataset2, IXMLSerialize, IPersistStream, IPersist,
              IDocumentVersionSupport, IXMLVersionSupport, IReplicaFSLayerInfoImpl, IGPReplicaDatasetImpl>;
  // The relationship classes' names from stream version 2 on, the target and parent from 3 on.
  static constexpr int16_t kSaveVersions[] = {-1, -1, 2, 2, 3};

  HRESULT STDMETHODCALLTYPE put_Name(BSTR v) override { return Store(v, name_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* v) override { return HandOut(name_, v); }
  HRESULT STDMETHODCALLTYPE put_DatasetType(taldDatasetType v) override { return Store(v, type_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_DatasetType(taldDatasetType* v) override { return HandOut(type_, v); }
  HRESULT STDMETHODCALLTYPE put_RowsType(taldRowsType v) override { return Store(v, rows_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_RowsType(taldRowsType* v) override { return HandOut(rows_, v); }
  HRESULT STDMETHODCALLTYPE put_IsPrivate(VARIANT_BOOL v) override { return Store(v, is_private_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_IsPrivate(VARIANT_BOOL* v) override { return HandOut(is_private_, v); }
  HRESULT STDMETHODCALLTYPE put_UseGeometry(VARIANT_BOOL v) override { return Store(v, use_geometry_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_UseGeometry(VARIANT_BOOL* v) override { return HandOut(use_geometry_, v); }
  HRESULT STDMETHODCALLTYPE put_DefQuery(BSTR v) override { return Store(v, def_query_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_DefQuery(BSTR* v) override { return HandOut(def_query_, v); }
  HRESULT STDMETHODCALLTYPE putref_SelectionIDs(ILongArray* v) override { return Store(v, selection_ids_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_SelectionIDs(ILongArray** v) override { return HandOut(selection_ids_, v); }
  HRESULT STDMETHODCALLTYPE put_RelExtractDirection(taldRelExtractDirection v) override {
    return Store(v, rel_direction_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_RelExtractDirection(taldRelExtractDirection* v) override {
    return HandOut(rel_direction_, v);
  }
  HRESULT STDMETHODCALLTYPE put_RelOriginClass(BSTR v) override { return Store(v, rel_origin_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_RelOriginClass(BSTR* v) override { return HandOut(rel_origin_, v); }
  HRESULT STDMETHODCALLTYPE put_RelDestinationClass(BSTR v) override { return Store(v, rel_destination_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_RelDestinationClass(BSTR* v) override { return HandOut(rel_destination_, v); }
  HRESULT STDMETHODCALLTYPE put_TargetName(BSTR v) override { return Store(v, target_name_); }
  HRESULT STDMETHODCALLTYPE get_TargetName(BSTR* v) override { return HandOut(target_name_, v); }
  HRESULT STDMETHODCALLTYPE put_ParentOwner(BSTR v) override { return Store(v, parent_owner_); }
  HRESULT STDMETHODCALLTYPE get_ParentOwner(BSTR* v) override { return HandOut(parent_owner_, v); }
  HRESULT STDMETHODCALLTYPE put_ParentDBase(BSTR v) override { return Store(v, parent_database_); }
  HRESULT STDMETHODCALLTYPE get_ParentDBase(BSTR* v) override { return HandOut(parent_database_, v); }
  HRESULT STDMETHODCALLTYPE put_DatasetID(LONG v) override { return Store(v, dataset_id_); }
  HRESULT STDMETHODCALLTYPE get_DatasetID(LONG* v) override { return HandOut(dataset_id_, v); }
  HRESULT STDMETHODCALLTYPE put_LayerID(LONG v) override { return Store(v, layer_id_); }
  HRESULT STDMETHODCALLTYPE get_LayerID(LONG* v) override { return HandOut(layer_id_, v); }

  HRESULT STDMETHODCALLTYPE put_HasAttachments(VARIANT_BOOL v) override { return Store(v, has_attachments_); }
  HRESULT STDMETHODCALLTYPE get_HasAttachments(VARIANT_BOOL* v) override { return HandOut(has_attachments_, v); }
  HRESULT STDMETHODCALLTYPE put_IsAttachment(VARIANT_BOOL v) override { return Store(v, is_attachment_); }
  HRESULT STDMETHODCALLTYPE get_IsAttachment(VARIANT_BOOL* v) override { return HandOut(is_attachment_, v); }
  HRESULT STDMETHODCALLTYPE putref_RuntimeObject(IUnknown* v) override { return Store(v, runtime_object_); }
  HRESULT STDMETHODCALLTYPE get_RuntimeObject(IUnknown** v) override { return HandOut(runtime_object_, v); }
  HRESULT STDMETHODCALLTYPE put_RuntimeText(BSTR v) override { return Store(v, runtime_text_); }
  // These two refuse a null out with E_INVALIDARG, as callers expect.
  HRESULT STDMETHODCALLTYPE get_RuntimeText(BSTR* v) override {
    RETURN_IF_NULL(v, E_INVALIDARG);
    return HandOut(runtime_text_, v);
  }
  HRESULT STDMETHODCALLTYPE get_RuntimeObject2(IUnknown** v) override {
    RETURN_IF_NULL(v, E_INVALIDARG);
    return HandOut(runtime_object2_, v);
  }
  HRESULT STDMETHODCALLTYPE putref_RuntimeObject2(IUnknown* v) override { return Store(v, runtime_object2_); }

  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] { return Elements(XmlWriter::InDocumentNamespace(data, u"GPReplicaDataset"_bstr)); });
  }
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] { return Elements(XmlReader(data)); });
  }

  // The relationship fields stand only in a relationship class's stream.
  HRESULT Fields(auto&& stream) {
    stream.Field(name_).Field(type_).Field(rows_).Field(is_private_).Field(use_geometry_).Field(def_query_);
    if (IsRelationshipClass()) stream.Field(rel_direction_).Since(2).Field(rel_origin_).Field(rel_destination_);
    return stream.Since(0)
        .Field(selection_ids_)
        .Since(3)
        .Field(target_name_)
        .Field(dataset_id_)
        .Field(parent_owner_)
        .Field(parent_database_)
        .Field(layer_id_)
        .Result();
  }

 private:
  bool IsRelationshipClass() const { return type_ == taldDTRelationshipClass; }
  bool HasSelection() const {
    LONG count = 0;
    return selection_ids_ && SUCCEEDED(selection_ids_->get_Count(&count)) && count > 0;
  }

  HRESULT Elements(auto&& xml) {
    namespace texts = replication_texts;
    return xml.Optional(u"DatasetName"_bstr, name_)
        .Optional(u"DatasetType"_bstr, XmlEnum{type_, texts::kDatasetType, kLenient})
        .Optional(u"RowsType"_bstr, XmlEnum{rows_, texts::kRowsType, kLenient})
        .Optional(u"IsPrivate"_bstr, is_private_)
        .Optional(u"UseGeometry"_bstr, use_geometry_)
        .WhenSet(u"DefQuery"_bstr, def_query_)
        .When(IsRelationshipClass(), u"RelExtractDirection"_bstr,
              XmlEnum{rel_direction_, texts::kRelExtractDirection, kLenient})
        .When(IsRelationshipClass(), u"RelOriginClass"_bstr, rel_origin_)
        .When(IsRelationshipClass(), u"RelDestinationClass"_bstr, rel_destination_)
        .When(HasSelection(), u"SelectionIDs"_bstr, XmlObject<ILongArray>{selection_ids_, nullptr, nullptr})
        .WhenSet(u"TargetName"_bstr, target_name_)
        .Optional(u"DatasetID"_bstr, dataset_id_)
        .WhenSet(u"ParentOwner"_bstr, parent_owner_)
        .WhenSet(u"ParentDBase"_bstr, parent_database_)
        .When(layer_id_ >= 0, u"LayerID"_bstr, layer_id_)
        .WhenSet(u"HasAttachments"_bstr, has_attachments_)
        .WhenSet(u"IsAttachment"_bstr, is_attachment_)
        .Result();
  }

  BString name_;
  taldDatasetType type_ = taldDTAny;
  taldRowsType rows_ = taldRowsTypeAll;
  VARIANT_BOOL is_private_ = VARIANT_FALSE;
  VARIANT_BOOL use_geometry_ = VARIANT_TRUE;
  BString def_query_;
  ComPtr<ILongArray> selection_ids_;
  taldRelExtractDirection rel_direction_ = taldRelExtractNone;
  BString rel_origin_;
  BString rel_destination_;
  BString target_name_;
  BString parent_owner_;
  BString parent_database_;
  LONG dataset_id_ = -1;
  LONG layer_id_ = -1;

  VARIANT_BOOL has_attachments_ = VARIANT_FALSE;
  VARIANT_BOOL is_attachment_ = VARIANT_FALSE;
  ComPtr<IUnknown> runtime_object_;
  BString runtime_text_;
  ComPtr<IUnknown> runtime_object2_;
};

}  // namespace tald
