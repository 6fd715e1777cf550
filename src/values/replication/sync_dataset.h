// GPSyncDataset: one layer of a sync replica: which dataset and layer, its sync direction, the layer's
// generation numbers, the filter that picks its rows and the attachment flags. Its identifiers, direction,
// generations and attachment flags do not mark it changed.
#pragma once

#include <type_traits>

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
#include "varnholt/replication.h"

namespace tald {

class GPSyncDataset : public ValueRoot<GPSyncDataset>,
                      public IGPSyncDataset,
                      public DocumentVersionSupport<taldMorvelVersion101>,
                      public XmlVersionSupport<c_xml_ns_tald_101>,
                      public FSLayerInfo {
 public:
  static constexpr const CLSID& kClsid = CLSID_GPSyncDataset;
  static constexpr const char16_t* kClassName = u"GPSyncDataset";
  using Interfaces = Answers<IGPValue, IGPSyncDataset, IXMLSerialize, IPersist, IPersistStream, IDocumentVersionSupport,
                             IXMLVersionSupport, IReplicaFSLayerInfoImpl>;
  // The server's sibling generation from stream version 2 (document version 8) on.
  static constexpr int16_t kSaveVersions[] = {-1, -1, -1, -1, -1, 1, 1, 1, 2};

  HRESULT STDMETHODCALLTYPE put_DatasetID(LONG v) override { return Store(v, dataset_id_); }
  HRESULT STDMETHODCALLTYPE get_DatasetID(LONG* v) override { return HandOut(dataset_id_, v); }
  HRESULT STDMETHODCALLTYPE put_DatasetName(BSTR v) override { return Store(v, dataset_name_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_DatasetName(BSTR* v) override { return HandOut(dataset_name_, v); }
  HRESULT STDMETHODCALLTYPE put_DatasetType(taldDatasetType v) override { return Store(v, type_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_DatasetType(taldDatasetType* v) override { return HandOut(type_, v); }
  HRESULT STDMETHODCALLTYPE put_Direction(taldSyncDirection v) override { return Store(v, direction_); }
  HRESULT STDMETHODCALLTYPE get_Direction(taldSyncDirection* v) override { return HandOut(direction_, v); }
  HRESULT STDMETHODCALLTYPE put_LayerID(LONG v) override { return Store(v, layer_id_); }
  HRESULT STDMETHODCALLTYPE get_LayerID(LONG* v) override { return HandOut(layer_id_, v); }
  HRESULT STDMETHODCALLTYPE put_LayerName(BSTR v) override { return Store(v, layer_name_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_LayerName(BSTR* v) override { return HandOut(layer_name_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaServerGen(LONGLONG v) override { return Store(v, server_gen_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaServerGen(LONGLONG* v) override { return HandOut(server_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaServerSibGen(LONGLONG v) override { return Store(v, server_sib_gen_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaServerSibGen(LONGLONG* v) override { return HandOut(server_sib_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaClientDownloadGen(LONGLONG v) override { return Store(v, download_gen_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaClientDownloadGen(LONGLONG* v) override { return HandOut(download_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaClientUploadGen(LONGLONG v) override { return Store(v, upload_gen_); }
  HRESULT STDMETHODCALLTYPE get_ReplicaClientUploadGen(LONGLONG* v) override { return HandOut(upload_gen_, v); }
  HRESULT STDMETHODCALLTYPE put_ReplicaClientAcknowledgeUploadGen(LONGLONG v) override {
    return Store(v, acknowledge_gen_);
  }
  HRESULT STDMETHODCALLTYPE get_ReplicaClientAcknowledgeUploadGen(LONGLONG* v) override {
    return HandOut(acknowledge_gen_, v);
  }
  HRESULT STDMETHODCALLTYPE put_UseGeometry(VARIANT_BOOL v) override { return Store(v, use_geometry_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_UseGeometry(VARIANT_BOOL* v) override { return HandOut(use_geometry_, v); }
  HRESULT STDMETHODCALLTYPE put_Where(BSTR v) override { return Store(v, where_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_Where(BSTR* v) override { return HandOut(where_, v); }
  HRESULT STDMETHODCALLTYPE put_RelExtractDirection(taldRelExtractDirection v) override {
    return Store(v, rel_direction_, dirty_);
  }
  HRESULT STDMETHODCALLTYPE get_RelExtractDirection(taldRelExtractDirection* v) override {
    return HandOut(rel_direction_, v);
  }
  HRESULT STDMETHODCALLTYPE put_IncludeRelated(VARIANT_BOOL v) override { return Store(v, include_related_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_IncludeRelated(VARIANT_BOOL* v) override { return HandOut(include_related_, v); }
  HRESULT STDMETHODCALLTYPE put_QueryOption(taldRowsType v) override { return Store(v, query_option_, dirty_); }
  HRESULT STDMETHODCALLTYPE get_QueryOption(taldRowsType* v) override { return HandOut(query_option_, v); }
  HRESULT STDMETHODCALLTYPE put_HasAttachments(VARIANT_BOOL v) override { return Store(v, has_attachments_); }
  HRESULT STDMETHODCALLTYPE get_HasAttachments(VARIANT_BOOL* v) override { return HandOut(has_attachments_, v); }
  HRESULT STDMETHODCALLTYPE put_IsAttachment(VARIANT_BOOL v) override { return Store(v, is_attachment_); }
  HRESULT STDMETHODCALLTYPE get_IsAttachment(VARIANT_BOOL* v) override { return HandOut(is_attachment_, v); }

  // The sibling generation is written only for documents of version 8 on, and only when it is set.
  HRESULT STDMETHODCALLTYPE Serialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] {
      const BString document_namespace = XmlNamespaceUtil::GetDocumentNamespace(data);
      const taldMorvelVersion version = XmlNamespaceUtil::MapNamespaceToVersion(document_namespace.view());
      XmlWriter xml(data, u"GPSyncDataset"_bstr, document_namespace.get());
      RETURN_IF_FAILED(Elements(xml));
      return xml
          .When(version >= taldMorvelVersion104 && server_sib_gen_ >= 0, kSibGen, XmlInt64Variant{server_sib_gen_})
          .Result();
    });
  }
  // A document without the sibling generation leaves it unset.
  HRESULT STDMETHODCALLTYPE Deserialize(IXMLSerializeData* data) override {
    RETURN_IF_NULL(data, E_POINTER);
    return Barrier([&] {
      XmlReader xml(data);
      RETURN_IF_FAILED(Elements(xml));
      server_sib_gen_ = -1;
      return xml.Optional(kSibGen, XmlInt64Variant{server_sib_gen_}).Result();
    });
  }

  // The relationship direction stands only in a relationship class's stream; a stream without the sibling
  // generation leaves it unset.
  HRESULT Fields(auto&& stream) {
    stream.Field(dataset_id_).Field(dataset_name_).Field(type_).Field(layer_id_).Field(layer_name_).Field(direction_);
    stream.Field(server_gen_).Field(download_gen_).Field(upload_gen_).Field(acknowledge_gen_);
    stream.Field(use_geometry_).Field(where_);
    if (IsRelationshipClass()) stream.Field(rel_direction_);
    stream.Field(include_related_).Field(query_option_).Field(has_attachments_).Field(is_attachment_);
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(stream)>, StreamReader>) {
      if (SUCCEEDED(stream.Result())) server_sib_gen_ = -1;
    }
    return stream.Since(2).Field(server_sib_gen_).Result();
  }

 private:
  static inline const BSTR kSibGen = u"ReplicaServerSibGen"_bstr;

  bool IsRelationshipClass() const { return type_ == taldDTRelationshipClass; }

  HRESULT Elements(auto& xml) {
    namespace texts = replication_texts;
    const bool has_generations = server_gen_ > 0;
    return xml.Optional(u"DatasetID"_bstr, dataset_id_)
        .Optional(u"DatasetName"_bstr, dataset_name_)
        .Optional(u"DatasetType"_bstr, XmlEnum{type_, texts::kDatasetType, kLenient})
        .When(layer_id_ >= 0, u"LayerID"_bstr, layer_id_)
        .WhenSet(u"LayerName"_bstr, layer_name_)
        .Optional(u"Direction"_bstr, XmlEnum{direction_, texts::kSyncDirection})
        .When(has_generations, u"ReplicaServerGen"_bstr, XmlInt64Variant{server_gen_})
        .When(has_generations, u"ReplicaClientDownloadGen"_bstr, XmlInt64Variant{download_gen_})
        .When(has_generations, u"ReplicaClientUploadGen"_bstr, XmlInt64Variant{upload_gen_})
        .When(has_generations, u"ReplicaClientAcknowledgeUploadGen"_bstr, XmlInt64Variant{acknowledge_gen_})
        .Optional(u"UseGeometry"_bstr, use_geometry_)
        .WhenSet(u"Where"_bstr, where_)
        .When(IsRelationshipClass(), u"RelExtractDirection"_bstr,
              XmlEnum{rel_direction_, texts::kRelExtractDirection, kLenient})
        .Optional(u"IncludeRelated"_bstr, include_related_)
        .Optional(u"QueryOption"_bstr, XmlEnum{query_option_, texts::kRowsType, kLenient})
        .WhenSet(u"HasAttachments"_bstr, has_attachments_)
        .WhenSet(u"IsAttachment"_bstr, is_attachment_)
        .Result();
  }

  LONG dataset_id_ = -1;
  BString dataset_name_;
  taldDatasetType type_ = taldDTAny;
  taldSyncDirection direction_ = taldSyncDirectionBidirectional;
  LONG layer_id_ = -1;
  BString layer_name_;
  LONGLONG server_gen_ = 0;
  LONGLONG server_sib_gen_ = -1;
  LONGLONG download_gen_ = 0;
  LONGLONG upload_gen_ = 0;
  LONGLONG acknowledge_gen_ = 0;
  VARIANT_BOOL use_geometry_ = VARIANT_TRUE;
  BString where_;
  taldRelExtractDirection rel_direction_ = taldRelExtractNone;
  VARIANT_BOOL include_related_ = VARIANT_FALSE;
  taldRowsType query_option_ = taldRowsTypeAll;
  VARIANT_BOOL has_attachments_ = VARIANT_FALSE;
  VARIANT_BOOL is_attachment_ = VARIANT_FALSE;
};

}  // namespace tald
