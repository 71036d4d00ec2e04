#pragma once
// The objects of a loaded scene, for tests that look at every one of them, shown or not.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/harness/Harness.h"

namespace qv::test {

// Every transform below `t` (not `t` itself), parents before their children.
inline std::vector<Transform*> allBelow(Transform& t) {
  std::vector<Transform*> out;
  for (Transform* c : t.children()) {
    out.push_back(c);
    for (Transform* d : allBelow(*c)) out.push_back(d);
  }
  return out;
}

// Every object of the harness's world: each root, then everything below it.
inline std::vector<GameObject*> everyObject(Harness& h) {
  std::vector<GameObject*> out;
  h.world().forEachRoot([&](GameObject& root) {
    out.push_back(&root);
    for (Transform* t : allBelow(root.transform())) out.push_back(&t->gameObject());
  });
  return out;
}

}  // namespace qv::test
