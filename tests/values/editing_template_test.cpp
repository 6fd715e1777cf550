// EditingTemplate as a host uses it: the properties it records as set, its validation against a workspace
// of the test's own, and the clone it can't fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com_client.h"
#include "kvcore/variant.h"
#include "varnholt/gp.h"
#include "varnholt/classes.h"
#include "varnholt/error_codes.h"
#include "varnholt/geodatabase.h"
#include "varnholt/persistence.h"
#include "varnholt/schema.h"

namespace tald::test {
namespace {

// Drives an editing template through two interfaces of one object: template_ carries the
// properties, while impl_ validates and tells which properties were set. Validation needs a
// workspace, so stubs supply one in three steps: Workspace finds a dataset by its id, ObjectClass
// says whether it has subtypes, and Subtypes lists their codes. The codes given to NewWorkspace
// travel down that chain, and kDataset is the one id the workspace knows.
constexpr GUID kDataset = "{5B0D4C51-2E1A-4F45-9C1B-7A3E4F1D2C10}"_guid;

// Walks the codes once from the front. With {1, 5} it gives 1, then 5, then S_FALSE for every
// further call until Reset.
class Subtypes final : public Stub<GdbEnumSubtype> {
 public:
  explicit Subtypes(std::vector<LONG> codes) : codes_(std::move(codes)) {}
  // At the end the out parameters stay untouched, so a caller must look at the result before using
  // them. Detach gives the name's string to the caller, who has to free it.
  HRESULT STDMETHODCALLTYPE Next(LONG* code, BSTR* name) override {
    if (next_ >= codes_.size()) return S_FALSE;
    *code = codes_[next_++];
    *name = BString(u"subtype").Detach();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }

 private:
  std::vector<LONG> codes_;
  size_t next_ = 0;
};

// A class with the given subtype codes; none at all when the list is empty.
class ObjectClass final : public Stub<GdbObjectClass, GdbSubtypes> {
 public:
  explicit ObjectClass(std::vector<LONG> codes) : codes_(std::move(codes)) {}
  // The members that answer E_NOTIMPL are those these tests don't depend on. If validation comes
  // to rely on one of them, the stub needs a real answer there.
  HRESULT STDMETHODCALLTYPE get_HasOID(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_OIDFieldName(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Fields(IFields**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Indexes(IIndexes**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_CLSID(IUID**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_EXTCLSID(IUID**) override { return E_NOTIMPL; }
  // Derived from the codes, so this answer and the enumerator can't contradict each other.
  HRESULT STDMETHODCALLTYPE get_HasSubtype(VARIANT_BOOL* has) override {
    *has = codes_.empty() ? VARIANT_FALSE : VARIANT_TRUE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_DefaultSubtypeCode(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_SubtypeFieldName(BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_DefaultValue(LONG, BSTR, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Domain(LONG, BSTR, IDomain**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved9() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved10() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved11() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved12() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved13() override { return E_NOTIMPL; }
  // Each call makes a new enumerator that starts at the first code, so one validation can't use up
  // the codes of the next. Detach passes the reference on to the caller.
  HRESULT STDMETHODCALLTYPE get_Subtypes(GdbEnumSubtype** subtypes) override {
    *subtypes = MakeStub<Subtypes, GdbEnumSubtype>(codes_).Detach();
    return S_OK;
  }

 private:
  std::vector<LONG> codes_;
};

// A workspace whose one dataset, found by kDataset, is a class with the given subtype codes.
class Workspace final : public Stub<GdbDatasetsByID> {
 public:
  // lookup is the result that opening a dataset should have; a failure there takes precedence over
  // the id.
  explicit Workspace(std::vector<LONG> codes, HRESULT lookup = S_OK) : codes_(std::move(codes)), lookup_(lookup) {}
  HRESULT STDMETHODCALLTYPE OpenDatasetByID(const GUID* id, IUnknown** dataset) override {
    *dataset = nullptr;
    // Comes before the id is compared, so a failing lookup gives the same error for known and
    // unknown ids alike.
    if (FAILED(lookup_)) return lookup_;
    // An unknown id is a success code with a null dataset, not an error, and the template has to
    // tell the two apart.
    if (!IsEqualGUID(*id, kDataset)) return S_FALSE;
    *dataset = MakeStub<ObjectClass, GdbObjectClass>(codes_).Detach();
    return S_OK;
  }

 private:
  std::vector<LONG> codes_;
  HRESULT lookup_;
};

// Passing {} means an empty list and so a class without subtypes; it doesn't fall back to the
// default codes 1 and 2.
ComPtr<IUnknown> NewWorkspace(std::vector<LONG> codes = {1, 2}, HRESULT lookup = S_OK) {
  // Handed out as plain IUnknown, the type ValidateTemplate takes, so the template has to ask for
  // the dataset interface itself.
  return MakeStub<Workspace, IUnknown>(std::move(codes), lookup);
}

// gtest builds this fixture anew for each test, so every test starts with a fresh template in
// which no property has been put.
class EditingTemplates : public ::testing::Test {
 protected:
  HRESULT Validate(IUnknown* workspace) { return impl_->ValidateTemplate(workspace); }
  bool IsSet(const char16_t* name) {
    VARIANT_BOOL set = VARIANT_FALSE;
    EXPECT_EQ(impl_->IsPropertySet(BString(name).get(), &set), S_OK);
    return set == VARIANT_TRUE;
  }

  ComPtr<IEditingTemplate> template_ = Create<IEditingTemplate>(CLSID_EditingTemplate);
  // Must stay below template_: members are initialized in the order of their declaration, and this
  // one queries the other.
  ComPtr<IEditingTemplateImpl> impl_ = template_.Query<IEditingTemplateImpl>();
};

TEST_F(EditingTemplates, RecordsThePropertiesPutWithoutRegardToCase) {
  ASSERT_TRUE(template_ && impl_);
  LONGLONG id = 0;
  EXPECT_EQ(template_->get_ID(&id), S_OK);
  // A new template has the id -1 and the status 1, and 1 is also a status that validation accepts.
  EXPECT_EQ(id, -1);
  ULONG status = 0;
  EXPECT_EQ(template_->get_Status(&status), S_OK);
  EXPECT_EQ(status, 1u);

  EXPECT_FALSE(IsSet(u"Name"));
  EXPECT_EQ(template_->put_Name(BString(u"Hydrant").get()), S_OK);
  EXPECT_TRUE(IsSet(u"name"));
  EXPECT_TRUE(IsSet(u"NAME"));
  EXPECT_FALSE(IsSet(u"Description"));
  // Putting null counts as setting the property: it is the call that gets recorded, not whether
  // there is a value.
  EXPECT_EQ(template_->put_Description(nullptr), S_OK);
  EXPECT_TRUE(IsSet(u"Description"));
  EXPECT_EQ(template_->put_Thumbnail(nullptr), S_OK);  // also a value left as it was
  EXPECT_TRUE(IsSet(u"thumbnail"));

  // The id and the GUID are put through the other interface. The id is stored, as the later get_ID
  // shows, but neither is recorded as set.
  EXPECT_EQ(impl_->put_ID(12), S_OK);
  EXPECT_EQ(impl_->put_GUID(kDataset), S_OK);
  EXPECT_FALSE(IsSet(u"ID"));
  EXPECT_FALSE(IsSet(u"GUID"));
  EXPECT_EQ(template_->get_ID(&id), S_OK);
  EXPECT_EQ(id, 12);

  // Starts as true so that the check below can tell that the call with a null name reset it. The
  // call before that one passes no out parameter and can't have done so.
  VARIANT_BOOL set = VARIANT_TRUE;
  EXPECT_EQ(impl_->IsPropertySet(BString(u"Name").get(), nullptr), E_INVALIDARG);
  EXPECT_EQ(impl_->IsPropertySet(nullptr, &set), E_INVALIDARG);
  EXPECT_EQ(set, VARIANT_FALSE);
  EXPECT_EQ(template_->get_Name(nullptr), E_POINTER);
  EXPECT_EQ(template_->get_DefaultTool(nullptr), E_POINTER);
}

TEST_F(EditingTemplates, ValidatesInOrderAgainstAWorkspace) {
  auto workspace = NewWorkspace();
  // No subtype has been put, so the template passes without naming a dataset.
  EXPECT_EQ(Validate(workspace.get()), S_OK);  // a fresh template
  EXPECT_EQ(Validate(MakeStub<Workspace, IUnknown>(std::vector<LONG>{}).get()), S_OK);
  EXPECT_EQ(Validate(nullptr), E_INVALIDARG);

  // The first check that fails decides, also when later ones fail too.
  template_->put_Type(3);
  // Type and status are both bad now. The type is reported first, and the status shows up once the
  // type is repaired. The setters' results aren't looked at, as it is Validate that judges the
  // values.
  template_->put_Status(2);
  EXPECT_EQ(Validate(workspace.get()), kTemplateBadType);
  template_->put_Type(2);
  EXPECT_EQ(Validate(workspace.get()), kTemplateBadStatus);
  template_->put_Status(1);

  // 255 characters are the longest name allowed; the 256 below are one too many.
  template_->put_Name(BString(std::u16string(255, u'n')).get());
  EXPECT_EQ(Validate(workspace.get()), S_OK);
  template_->put_Name(BString(std::u16string(256, u'n')).get());
  EXPECT_EQ(Validate(workspace.get()), kTemplateNameTooLong);
  // Each bad value is taken back before the next is put, so that one check at a time can be the
  // cause of the result.
  template_->put_Name(nullptr);
  template_->put_Description(BString(std::u16string(1025, u'd')).get());
  EXPECT_EQ(Validate(workspace.get()), kTemplateDescriptionTooLong);
  template_->put_Description(nullptr);
  template_->put_Tags(BString(std::u16string(1025, u't')).get());
  EXPECT_EQ(Validate(workspace.get()), kTemplateTagsTooLong);
  template_->put_Tags(nullptr);
  // 1 is neither VARIANT_TRUE, which is -1, nor VARIANT_FALSE, which is 0, and validation takes no
  // other values.
  template_->put_Visible(1);
  EXPECT_EQ(Validate(workspace.get()), kTemplateBadVisible);
  template_->put_Visible(VARIANT_FALSE);
  EXPECT_EQ(Validate(workspace.get()), S_OK);
}

TEST_F(EditingTemplates, SubtypeMustBeOneOfItsDatasets) {
  template_->put_Subtype(5);
  EXPECT_EQ(Validate(NewWorkspace().get()), kTemplateWithoutClass);  // no dataset named
  template_->put_DatasetGUID(kDataset);
  // The class offers 1 and 2 but not 5. A class with no subtypes at all gets the same answer in
  // the next check.
  EXPECT_EQ(Validate(NewWorkspace({1, 2}).get()), kTemplateSubtypeNotFound);
  EXPECT_EQ(Validate(NewWorkspace({}).get()), kTemplateSubtypeNotFound);
  EXPECT_EQ(Validate(NewWorkspace({1, 5}).get()), S_OK);
  // The subtype 5 is found here, yet the overlong tags are still reported. They stay in place for
  // the rest of the test, so the results below also show that the dataset is checked before the
  // tags.
  template_->put_Tags(BString(std::u16string(1025, u't')).get());
  EXPECT_EQ(Validate(NewWorkspace({1, 5}).get()), kTemplateTagsTooLong);  // on to the checks after it

  // The lookup's failure is the answer; a dataset the workspace doesn't have is no class.
  EXPECT_EQ(Validate(NewWorkspace({5}, E_ACCESSDENIED).get()), E_ACCESSDENIED);
  template_->put_DatasetGUID("{00000000-0000-0000-0000-000000000001}"_guid);
  EXPECT_EQ(Validate(NewWorkspace({5}).get()), kTemplateWithoutClass);
  // This object isn't a workspace. The failed query for the interface is returned as it is and not
  // turned into one of the template's own codes.
  EXPECT_EQ(Validate(Create<IUnknown>(CLSID_GPSequence).get()), E_NOINTERFACE);
}

TEST_F(EditingTemplates, CloneCannotFillTheCopy) {
  auto clone = template_.Query<IClone>();
  // An address that is never dereferenced, used to see whether Clone writes to its out parameter.
  // It has to be a raw pointer, because a smart pointer would try to release it.
  IClone* out = reinterpret_cast<IClone*>(0x10);
  EXPECT_EQ(clone->Clone(&out), E_NOTIMPL);
  EXPECT_EQ(out, reinterpret_cast<IClone*>(0x10));
  // The null check comes before the refusal, so the two errors stay distinct.
  EXPECT_EQ(clone->Clone(nullptr), E_POINTER);
  VARIANT_BOOL same = VARIANT_FALSE;
  EXPECT_EQ(clone->IsEqual(clone.get(), &same), E_NOTIMPL);
  EXPECT_EQ(clone->IsIdentical(clone.get(), &same), E_NOTIMPL);
  EXPECT_EQ(clone->Assign(clone.get()), E_NOTIMPL);
  Variant value;
  EXPECT_EQ(template_.Query<IGPDescribe>()->Describe(BString(u"Name").get(), value.Out()), E_NOTIMPL);
}

}  // namespace
}  // namespace tald::test
