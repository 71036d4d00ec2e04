// The wardrobe table: what the categories may share, and a copied controller that follows every
// category's references into the copy.
#include <set>

#include "game/studio/WardrobeFixture.h"

namespace qv::test {
namespace {

using C = WardrobeCategory;

// The shrug and the mangalsutra share one slot and one picture array; nothing else is shared, and
// every operation name is bound once.
TEST(WardrobeCategories, OnlyTheShrugAndTheMangalsutraShareASlotAndPictures) {
  std::set<std::string_view> names, operations;
  for (const WardrobeCategoryRow& row : wardrobeCategories()) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    for (std::string_view op : {row.select.name, row.remove.name, row.resetMarkers.name}) {
      EXPECT_TRUE(operations.insert(op).second) << op;
    }
  }
  auto sharing = [](C a, C b) {
    return (a == C::Shrug && b == C::Mangalsutra) || (a == C::Mangalsutra && b == C::Shrug);
  };
  for (const WardrobeCategoryRow& a : wardrobeCategories()) {
    for (const WardrobeCategoryRow& b : wardrobeCategories()) {
      if (a.category == b.category) continue;
      SCOPED_TRACE(std::string(a.name) + " and " + std::string(b.name));
      EXPECT_EQ(a.slot == b.slot, sharing(a.category, b.category));
      if (a.pictures) {
        EXPECT_EQ(a.pictures == b.pictures, sharing(a.category, b.category));
      }
      EXPECT_NE(a.markers, b.markers);
      if (a.worn) {
        EXPECT_NE(a.worn, b.worn);
      }
    }
  }
}

// A controller copied together with its slots and marker buttons refers to the copies.
TEST_F(WardrobeTest, ACopiedControllerRefersToItsOwnSlotsAndMarkers) {
  World& world = h().world();
  GameObject& original = world.create("Wardrobe");
  DressUp& d = original.addComponent<DressUp>();
  for (const WardrobeCategoryRow& row : wardrobeCategories()) {
    const std::string name(row.name);
    d.slots.*row.slot = world.create(name + "Slot", &original);
    GameObject& button = world.create(name + "Item1", &original);
    (d.markers.*row.markers).emplace_back(button.addComponent<ui::Image>());
  }

  GameObject& copy = world.instantiate(original);
  const DressUp& c = *copy.getComponent<DressUp>();
  for (const WardrobeCategoryRow& row : wardrobeCategories()) {
    SCOPED_TRACE(std::string(row.name));
    const GameObject* slot = (c.slots.*row.slot).get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(&slot->transform().parent()->gameObject(), &copy);
    const auto& marks = c.markers.*row.markers;
    ASSERT_EQ(marks.size(), 1u);
    ASSERT_NE(marks[0].get(), nullptr);
    EXPECT_EQ(&marks[0]->transform().parent()->gameObject(), &copy);
  }
}

}  // namespace
}  // namespace qv::test
