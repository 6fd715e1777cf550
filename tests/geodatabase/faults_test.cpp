// A test can make the workspace's objects withhold an interface or fail a call, and count what was called.
#include <gtest/gtest.h>

#include "gdb_client.h"
#include "varnholt/host_classes.h"

namespace tald::test {
namespace {

// Plants faults in the model of a small town and watches them through the COM interfaces of the
// open workspace. A plan can withhold an interface, fail a named call or fail the n-th call of
// whatever kind, and it counts and logs calls. The plan belongs to the model, so changes made
// after Open take effect on objects already handed out, and Clear takes the faults away.
TEST(FaultPlan, WithholdsAnInterfaceFromOneObjectOrFromAll) {
  gdb::WorkspaceBuilder town = SmallTown();
  town.model().faults.Withhold(iid_of<GdbFeatureClass>, u"mains");
  ComPtr<IUnknown> workspace = town.Open();
  ComPtr<IUnknown> answered;
  EXPECT_EQ(OpenDataset(workspace, u"mains")->QueryInterface(iid_of<GdbFeatureClass>, answered.put_void()),
            E_NOINTERFACE);
  EXPECT_FALSE(answered);
  EXPECT_TRUE(As<GdbFeatureClass>(OpenDataset(workspace, u"valves")));

  // Without a dataset name the interface is withheld from all objects, here also from the
  // workspace itself.
  town.model().faults.Withhold(iid_of<GdbSQLSyntax>);
  EXPECT_FALSE(As<GdbSQLSyntax>(workspace));
  EXPECT_FALSE(As<GdbDataset>(OpenDataset(workspace, u"valves")).get() == nullptr);
  town.model().faults.Clear();
  EXPECT_TRUE(As<GdbSQLSyntax>(workspace));
  EXPECT_TRUE(As<GdbFeatureClass>(OpenDataset(workspace, u"mains")));
}

TEST(FaultPlan, FailsANamedCallEveryTimeOrOnlyItsNthTime) {
  gdb::WorkspaceBuilder town = SmallTown();
  auto& faults = town.model().faults;
  // The count runs over all objects: mains makes the first get_Name call, valves the second, which
  // fails, and mains the third, which works again.
  faults.FailCall(u"GdbDataset.get_Name", E_ACCESSDENIED, 2);
  // Zero means every time, and the name limits the fault to valves, so get_Type on mains still
  // succeeds.
  faults.FailCall(u"GdbDataset.get_Type", E_OUTOFMEMORY, 0, u"valves");
  ComPtr<IUnknown> workspace = town.Open();
  auto mains = As<GdbDataset>(OpenDataset(workspace, u"mains"));
  auto valves = As<GdbDataset>(OpenDataset(workspace, u"valves"));
  BString name;
  EXPECT_EQ(mains->get_Name(&name), S_OK);
  EXPECT_EQ(valves->get_Name(&name), E_ACCESSDENIED);
  EXPECT_EQ(mains->get_Name(&name), S_OK);
  taldDatasetType type{};
  EXPECT_EQ(mains->get_Type(&type), S_OK);
  EXPECT_EQ(valves->get_Type(&type), E_OUTOFMEMORY);
  EXPECT_EQ(valves->get_Type(&type), E_OUTOFMEMORY);
}

TEST(FaultPlan, FailsTheNthCallWhateverItIsAndLogsEveryCall) {
  gdb::WorkspaceBuilder town = SmallTown();
  auto& faults = town.model().faults;
  ComPtr<IUnknown> workspace = town.Open();
  auto gdb = As<GdbWorkspace>(workspace);
  BString path;
  taldWorkspaceType type{};
  ASSERT_EQ(gdb->get_PathName(&path), S_OK);
  ASSERT_EQ(gdb->get_Type(&type), S_OK);
  // Opening the workspace and querying its interface came before these two calls and are not
  // counted.
  EXPECT_EQ(faults.CallCount(), 2);
  EXPECT_EQ(faults.Calls(), (std::vector<std::u16string>{u"GdbWorkspace.get_PathName", u"GdbWorkspace.get_Type"}));

  faults.Clear();
  // Counting starts anew at Clear, so get_Type is call 1 and the first get_PathName is call 2. The
  // failed call is counted too, which makes 3 in the end.
  faults.FailNth(2, E_UNEXPECTED);
  EXPECT_EQ(gdb->get_Type(&type), S_OK);
  EXPECT_EQ(gdb->get_PathName(&path), E_UNEXPECTED);
  EXPECT_EQ(gdb->get_PathName(&path), S_OK);
  EXPECT_EQ(faults.CallCount(), 3);
}

// A failed call leaves the objects fit for the next one, and nothing is left alive after the last release.
TEST(FaultPlan, EnumerationsFailAndGoOn) {
  gdb::WorkspaceBuilder town = SmallTown();
  town.model().faults.FailCall(u"GdbEnumDataset.Next", E_FAIL, 2);
  ComPtr<IUnknown> workspace = town.Open();
  ComPtr<GdbEnumDataset> subsets;
  ASSERT_EQ(As<GdbDataset>(workspace)->get_Subsets(subsets.put()), S_OK);
  ComPtr<GdbDataset> item;
  EXPECT_EQ(subsets->Next(item.put()), S_OK);
  EXPECT_EQ(NameOf(item.get()), "water");
  EXPECT_EQ(subsets->Next(item.put()), E_FAIL);
  // The pointer held the first dataset before the failing call and must not keep it.
  EXPECT_FALSE(item);
  EXPECT_EQ(subsets->Next(item.put()), S_OK);
  // The dataset after water is inspections, so the failed call did not move the enumeration
  // forward.
  EXPECT_EQ(NameOf(item.get()), "inspections");
}

// Walks every dataset and name of the workspace through COM; the first failure is the answer.
HRESULT WalkEverything(GdbDataset* dataset) {
  BString name;
  taldDatasetType type{};
  ComPtr<IName> full;
  ComPtr<GdbEnumDataset> subsets;
  HRESULT hr = S_OK;
  // The calls run in a fixed order and stop at the first failure, which keeps the position of each
  // call the same from one walk to the next.
  if (FAILED(hr = dataset->get_Name(&name)) || FAILED(hr = dataset->get_Type(&type)) ||
      FAILED(hr = dataset->get_FullName(full.put())) || FAILED(hr = dataset->get_Subsets(subsets.put()))) {
    return hr;
  }
  ComPtr<GdbDataset> child;
  while ((hr = subsets->Next(child.put())) == S_OK) {
    if (FAILED(hr = WalkEverything(child.get()))) return hr;
  }
  // The loop ends on S_FALSE when the subsets run out, which becomes S_OK here; an error from Next
  // is passed on.
  return FAILED(hr) ? hr : S_OK;
}

// Every call of a walk can be made to fail, and its failure is what the walk answers.
TEST(FaultPlan, AnyOneFailingCallOfAWalkIsItsAnswer) {
  gdb::WorkspaceBuilder town = SmallTown();
  auto& faults = town.model().faults;
  ComPtr<IUnknown> workspace = town.Open();
  ASSERT_EQ(WalkEverything(As<GdbDataset>(workspace).get()), S_OK);
  // The clean walk measures how many calls there are to break, so the loop below covers the first
  // to the last.
  const int64_t calls = faults.CallCount();
  // Guards against a walk so short that the loop would prove little.
  ASSERT_GT(calls, 40);
  for (int64_t n = 1; n <= calls; ++n) {
    // Resets the count as well as the fault, so n is the position within the coming walk.
    faults.Clear();
    faults.FailNth(n, E_ABORT);
    EXPECT_EQ(WalkEverything(As<GdbDataset>(workspace).get()), E_ABORT) << "call " << n;
  }
  faults.Clear();
  EXPECT_EQ(WalkEverything(As<GdbDataset>(workspace).get()), S_OK);
}

}  // namespace
}  // namespace tald::test
